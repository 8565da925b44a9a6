#pragma once

#include <QByteArray>
#include <QString>

// The Central European single-byte code page 1250, through iconv. Characters that the code page
// lacks become '?', as the platform's conversion does.
QByteArray ToCP1250(const QString &text);
QString FromCP1250(const QByteArray &bytes);
// The same text as UTF-8, in one pass through a table of the code page's 256 characters that iconv
// makes once: what FromCP1250(bytes).toUtf8() gives, without the text in UTF-16 between (a store
// of 32 MB took twice that as UTF-16, and once more for the conversion's own buffer).
QByteArray CP1250ToUtf8(const QByteArray &bytes);
// Whether every character of text has a place in code page 1250.
bool FitsCP1250(const QString &text);
