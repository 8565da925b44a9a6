// The contract-template deeds: UTF-8 RTF sources with their letters written out, turned into the
// 7-bit template resources (see README.md).

#include "contractdeeds.h"

#include "export/rtftext.h"

#include "framework/exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// What every base template shares: RTF 1 in code page 1250, Hungarian, one font (Times New Roman
// CE), default tabs of 709 twips, the generator group, a centred footer with the page number
// between en dashes, body text at 10 points.
const char16_t *const kHeading = u"\\pard\\keepn\\sb240\\sa120\\qc\\b\\fs28 ";
const char16_t *const kHeadingEnd = u"\\b0\\fs20\\par";
const char16_t *const kBody = u"\\pard\\qj\\fs20 ";

QString paperOf(const QString &page)
{
    if (page == u"a4"_s)
        return u"\\paperw11907\\paperh16840\\margl1418\\margr1418\\margt1418\\margb1418"_s;
    if (page == u"reader"_s)
        return {};
    throw Exception(u"unknown page set-up: "_s + page);
}

// A base template: its source lines under the common frame. A line starting with "=" is a
// heading (bold, 14 points, centred); the body after it is justified.
QStringList baseTemplate(const QStringList &source, const QString &page)
{
    QStringList lines{
        u"{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1038\\deftab709"_s,
        u"{\\fonttbl{\\f0\\froman\\fcharset238 Times New Roman CE{\\*\\falt Times New "
        "Roman};}}"_s};
    if (const QString paper = paperOf(page); !paper.isEmpty())
        lines << paper;
    lines << u"{\\*\\generator Quintaro}"_s
          << u"{\\footer\\qc\\f0\\fs20 – {\\field{\\*\\fldinst { PAGE }}{\\fldrslt {1}}} –\\par}"_s
          << u"\\viewkind1\\uc1\\pard\\qj\\f0\\fs20\\lang1038"_s;
    for (const QString &line : source) {
        if (line.startsWith(u'=')) {
            lines << QString::fromUtf16(kHeading) + line.mid(1).trimmed() +
                         QString::fromUtf16(kHeadingEnd)
                  << QString::fromUtf16(kBody);
        } else {
            lines << line;
        }
    }
    lines << u"}"_s;
    return lines;
}

QStringList sourceLines(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(fileName + u": "_s + file.errorString());
    QString text = QString::fromUtf8(file.readAll());
    text.replace(u"\r\n"_s, u"\n"_s);
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

void write(const QString &fileName, const QStringList &lines)
{
    const QString text = RTFSourceEscape(lines.join(u"\r\n"_s) + u"\r\n"_s);
    for (const QChar c : text)
        if (c.unicode() > 127)
            throw Exception(u"not 7-bit: "_s + fileName);
    const QByteArray bytes = text.toLatin1();
    if (bytes.count('\n') != bytes.count("\r\n"))
        throw Exception(u"line ends other than CR LF: "_s + fileName);
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush() ||
        !out.commit())
        throw Exception(fileName + u": "_s + out.errorString());
}

} // namespace

void WriteContractDeedTemplates(const QString &manifest, const QString &outputFolder)
{
    QFile file(manifest);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(manifest + u": "_s + file.errorString());
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &error);
    if (json.isNull())
        throw Exception(manifest + u": "_s + error.errorString());
    const QDir sources = QFileInfo(manifest).dir().filePath(u"contractdeeds"_s);
    const QDir target(outputFolder);
    if (!target.mkpath(u"."_s))
        throw Exception(u"cannot create the output folder"_s);
    for (const QJsonValue &value : json.object().value(u"templates"_s).toArray()) {
        const QJsonObject t = value.toObject();
        const QString name = t.value(u"name"_s).toString();
        const QStringList source = sourceLines(sources.filePath(name + u".rtf"_s));
        const QStringList lines =
            t.contains(u"page"_s) ? baseTemplate(source, t.value(u"page"_s).toString()) : source;
        write(target.filePath(name.toUpper() + u".rtf"_s), lines);
    }
}
