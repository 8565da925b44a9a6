#pragma once

#include <QByteArray>
#include <QString>

// The Central European single-byte code page 1250, through iconv. Characters that the code page
// lacks become '?', as the platform's conversion does.
QByteArray ToCP1250(const QString &text);
QString FromCP1250(const QByteArray &bytes);
// Whether every character of text has a place in code page 1250.
bool FitsCP1250(const QString &text);
