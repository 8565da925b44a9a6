/*
 * Keeps an INI file in memory as a list of sections, each holding its raw lines, so untouched
 * lines go back as they were read. The constructor parses the file once; reads, writes and
 * erasures then work on that list, and the disk changes only when Save writes everything out.
 * Entry 0 of FSections holds the lines before the first header and has no name, so the searches by
 * name start at entry 1.
 */
#include "shell/services/inifile.h"

#include "framework/exception.h"
#include "framework/safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

constexpr qint64 MaxIniBytes = 1024 * 1024;

// The key of a "Key=Value" line; false for other lines.
bool splitLine(const QString &line, QString *key, QString *value)
{
    // Only the first '=' splits: "File1 = a=b" gives the key "File1" and the value "a=b".
    const qsizetype equals = line.indexOf(u'=');
    if (equals <= 0 || line.startsWith(u';'))
        return false;
    *key = line.left(equals).trimmed();
    *value = line.mid(equals + 1).trimmed();
    // A line such as " =x" gets past the position test above, but its key trims to nothing.
    return !key->isEmpty();
}

} // namespace

IniFile::IniFile(const QString &fileName)
    : FFileName(fileName)
{
    // Entry 0 must exist before parsing: lines are appended to the last section, and Save reads
    // the first without a check.
    FSections.append(Section());
    const QFileInfo info(fileName);
    // exists() follows links, so a link whose target is gone looks missing; it goes on to the read
    // instead of counting as an empty file.
    if (!info.exists() && !info.isSymLink())
        return;
    const QString failure = u"A fájl nem olvasható: %1"_s.arg(QDir::toNativeSeparators(fileName));
    QByteArray bytes;
    try {
        bytes = ReadRegularFile(fileName, MaxIniBytes);
    } catch (const std::exception &) {
        throw Exception(failure);
    }
    QString text = QString::fromUtf8(bytes);
    // A byte order mark left in place would keep a header on the first line from starting with
    // '['.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            FSections.append(Section{trimmed.mid(1, trimmed.size() - 2).trimmed(), {}});
            continue;
        }
        // Blank lines are dropped here, so a later Save writes the file without them. The line is
        // stored untrimmed, which keeps its indentation.
        if (!trimmed.isEmpty())
            FSections.last().lines.append(line);
    }
}

IniFile::Section *IniFile::FindSection(const QString &name)
{
    // When a header occurs twice, the first section with that name is the one found.
    for (qsizetype i = 1; i < FSections.size(); ++i)
        if (FSections[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return &FSections[i];
    return nullptr;
}

const IniFile::Section *IniFile::FindSection(const QString &name) const
{
    // The cast is harmless: the other overload only searches and changes nothing.
    return const_cast<IniFile *>(this)->FindSection(name);
}

QString IniFile::ReadString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    if (const Section *found = FindSection(section)) {
        // The first matching line decides, even with an empty value: "Key=" returns "", not
        // defaultValue.
        QString lineKey, value;
        for (const QString &line : found->lines)
            if (splitLine(line, &lineKey, &value) && lineKey.compare(key, Qt::CaseInsensitive) == 0)
                return value;
    }
    return defaultValue;
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    Section *found = FindSection(section);
    if (!found) {
        FSections.append(Section{section, {}});
        // The pointer is taken after the append, which may move the list's elements.
        found = &FSections.last();
    }
    const QString newLine = key + u'=' + value;
    QString lineKey, oldValue;
    for (QString &line : found->lines)
        if (splitLine(line, &lineKey, &oldValue) &&
            lineKey.compare(key, Qt::CaseInsensitive) == 0) {
            line = newLine;
            return;
        }
    found->lines.append(newLine);
}

void IniFile::EraseSection(const QString &section)
{
    // Runs backwards so that a removal does not shift entries still to be visited. Each section of
    // that name goes, not just the first.
    for (qsizetype i = FSections.size() - 1; i >= 1; --i)
        if (FSections[i].name.compare(section, Qt::CaseInsensitive) == 0)
            FSections.removeAt(i);
}

void IniFile::Save() const
{
    QString text;
    for (const QString &line : FSections.first().lines)
        text += line + u"\r\n"_s;
    for (qsizetype i = 1; i < FSections.size(); ++i) {
        text += u"["_s + FSections[i].name + u"]\r\n"_s;
        for (const QString &line : FSections[i].lines)
            text += line + u"\r\n"_s;
    }
    const QByteArray bytes = text.toUtf8();
    QSaveFile file(FFileName);
    // commit() may report success after a failed buffered write, so the flush is checked itself.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit())
        throw Exception(u"A fájl nem írható: %1 (%2)"_s.arg(QDir::toNativeSeparators(FFileName),
                                                            file.errorString()));
}

} // namespace shell
