#pragma once

#include "framework/exception.h"

#include <QString>

#include <functional>

// The message of the Exception that action throws; "(no error)" when it throws none, so that a
// failed comparison says what happened.
inline QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QStringLiteral("(no error)");
}
