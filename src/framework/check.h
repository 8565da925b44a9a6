#pragma once

#include <QtGlobal>

// Checks a precondition that must never end a lawyer's session. When the condition does not
// hold, the broken condition is logged with its place and the action runs: a return with a safe
// value, or a continue or break of the enclosing loop. Use it where a fault of the program would
// otherwise dereference a null pointer or index out of range; faults of the user's data raise
// Exception instead.
//
//     KY_CHECK(view, return false);
#define KY_CHECK(condition, action)                                                                \
    if (Q_LIKELY(condition)) {                                                                     \
    } else {                                                                                       \
        qWarning("Hibás előfeltétel: %s (%s:%d)", #condition, __FILE__, __LINE__);                 \
        action;                                                                                    \
    }                                                                                              \
    static_assert(true)
