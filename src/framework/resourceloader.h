#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's data resources (tables, maps, templates), compiled in with Qt's resource system.
// A resource is found by its file name without extension, without regard to letter case
// ("CountryCodesAll" finds tables/COUNTRYCODESALL.txt); a file stored as "<name>.z" is zlib data
// and comes back inflated. A missing resource throws Exception.
QByteArray ReadResource(const QString &name);
bool ResourceExists(const QString &name);

// zlib inflation (raw zlib stream, no length prefix); throws Exception on damaged data and on
// data that would inflate beyond maxSize bytes (a compressed bomb in a user's file).
inline constexpr qsizetype kMaxInflatedSize = 64 * 1024 * 1024;
QByteArray InflateZlib(const QByteArray &data, qsizetype maxSize = kMaxInflatedSize);

// Text by its byte-order mark: UTF-8 or UTF-16 LE; without one, code page 1250.
QString DecodeResourceText(const QByteArray &bytes);
QString ReadResourceText(const QString &name);

// The text cut at CR LF (a lone LF also ends a line). A line end after the last line does not
// make an empty last line; each table decides what else it ignores.
QStringList SplitResourceLines(const QString &text);
// The lines of a text as a string list reads them: CR LF, a lone CR or a lone LF ends a line, and
// a line break at the very end makes no empty last line.
QStringList SplitLines(const QString &text);
