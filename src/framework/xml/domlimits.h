#pragma once

#include "framework/xml/dom.h"

namespace xml {

// A file larger than any document of the program (see valuelimits.h): more text, elements or
// attributes than one holds. Refused while it is read; its message says which.
class TooLargeError : public ParseError
{
public:
    explicit TooLargeError(const QString &message)
        : ParseError(message, 0, 0)
    {}
};

} // namespace xml
