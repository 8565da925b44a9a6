#pragma once

#include <QtGlobal>

// No field of a request, a contract template or a founding document holds more than a few
// thousand characters: a file with a longer text or attribute value is damaged, and is refused
// before any control lays the value out.
inline constexpr qsizetype MaxDocumentValueLength = 100000;
