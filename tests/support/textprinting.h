#pragma once

#include <QString>

#include <ostream>

// Failures show texts as texts. Google Test finds this by the argument's namespace, so it stays
// in the global one, where QString is.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
