#pragma once

#include "framework/xml/dom.h"

namespace xml {

// A file larger than the caller's bounds (ParseLimits): more text, elements or attributes than
// they let it hold. Refused while it is read; its report says which bound, its message (the
// caller's) says so to the user.
class TooLargeError : public ParseError
{
public:
    using ParseError::ParseError;
    // Refused by the caller's own reader before any parse (a file of too many bytes, say).
    explicit TooLargeError(const QString &message)
        : ParseError({ParseFault::Reader, 0, 0, 0, 0, {}}, message)
    {}
};

} // namespace xml
