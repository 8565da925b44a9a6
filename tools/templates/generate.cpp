// Writes the officer-declaration templates as RTF resources from declarations.json:
//     rtftemplates <declarations.json> <output folder>
// and the contract-template deeds from their sources (contractdeeds.cpp):
//     rtftemplates --deeds <contractdeeds.json> <output folder>
// Every template has the same page set-up and layout; the table gives the texts that differ. The
// texts are escaped with the program's own TextToRTF, so the placeholders stand in the templates
// exactly as the program searches for them.

#include "contractdeeds.h"

#include "export/rtftext.h"

#include "framework/exception.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

QString rtf(const QString &text)
{
    return TextToRTF(text);
}

QString bold(const QString &text)
{
    return u"{\\b "_s + rtf(text) + u'}';
}

// The page set-up, font and footer that every template shares, up to the body.
QStringList pageSetup()
{
    return {
        u"{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1038\\deftab709"_s,
        u"{\\fonttbl{\\f0\\froman\\fcharset238 Times New Roman CE{\\*\\falt Times New Roman};}}"_s,
        u"\\paperw11907\\paperh16840\\margl1418\\margr1418\\margt1418\\margb1418"_s,
        u"{\\*\\generator Quintaro}"_s,
        // No \pard in the footer: a joined document takes its body from the first \pard.
        u"{\\footer\\qc\\f0\\fs24 "_s + rtf(u"–"_s) +
            u" {\\field{\\*\\fldinst { PAGE }}{\\fldrslt {Refresh >F9<}}} "_s + rtf(u"–"_s) +
            u"\\par}"_s};
}

// The page set-up of the founding-document declarations: one header line with the font table
// (the Symbol font as font 1 where a template has bullets), then the generator, the footer with the
// page number between en dashes and the view, on the second line.
QStringList foundingSetup(bool symbol)
{
    return {
        u"{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1038\\deflangfe1038\\deftab709{\\fonttbl"
        "{\\f0\\froman\\fprq2\\fcharset238{\\*\\fname Times New Roman;}Times New Roman CE;}"_s +
            (symbol ? u"{\\f1\\fnil\\fcharset2 Symbol;}"_s : QString()) +
            u"}\\paperw11907\\paperh16840\\margl1418\\margr1418\\margt1418\\margb1418"_s,
        u"{\\*\\generator Quintaro}{\\footer\\qc{\\endash  {\\field{\\*\\fldinst {PAGE}}{\\fldrslt "
        "{Refresh >F9<}}} \\endash}\\par}\\viewkind1\\uc1\\pard\\plain\\f0\\fs24\\lang1038"_s};
}

QString render(const QJsonObject &t)
{
    const QString kind = t.value(u"kind"_s).toString();
    const bool supervisory = kind.startsWith(u"supervisory"_s);
    const QString name = supervisory ? u"<FBtagNeve>"_s : u"<cjNeve>"_s;
    const QString mothersName = supervisory ? u"<FBtagAnyjaNeve>"_s : u"<cjAnyjaNeve>"_s;
    const QString preamble = t.value(u"preamble"_s).toString();
    const QString tail =
        kind == u"gt23"_s ? t.value(u"statement"_s).toString() : t.value(u"term"_s).toString();

    QStringList lines = pageSetup();
    lines << u"\\viewkind1\\uc1\\pard\\qc\\f0\\fs24\\lang1038\\par"_s << u"\\par"_s
          << u"{\\b NYILATKOZAT}\\par"_s << u"\\par"_s << u"\\par"_s;
    // Each blank-aware address part follows a blank of text on the same line.
    QString declaring = u"\\pard\\qj "_s + bold(name) +
                        rtf(u" (an.: "_s + mothersName +
                            u") <cjLakóhelyIrsz> <cjLakóhelyVáros>, <cjLakóhelyKözterületNeve> "
                            "<cjLakóhelyKözterületJellege> <cjLakóhelyHázszám> <cjLakóhelyÉpület> "
                            "<cjLakóhelyEmelet> <cjLakóhelyAjtó> szám alatti lakos"_s);
    if (!preamble.isEmpty())
        declaring += rtf(u", "_s + preamble + u","_s);
    declaring += rtf(u" kijelentem, hogy a(z) "_s) + bold(u"<CégTeljesNeve>"_s) +
                 rtf(u" "_s + t.value(u"office"_s).toString() + u' ' + tail) + u"\\par"_s;
    lines << declaring << u"\\par"_s;
    for (const QJsonValue &paragraph : t.value(u"paragraphs"_s).toArray())
        lines << rtf(paragraph.toString()) + u"\\par"_s << u"\\par"_s;
    lines << rtf(u"<Kelt>, <Dátum> napján"_s) + u"\\par"_s << u"\\par"_s << u"\\par"_s << u"\\par"_s
          << u"\\pard\\qc "_s + rtf(name) + u"\\par"_s
          << rtf(t.value(u"caption"_s).toString()) + u"\\par"_s << u"\\par"_s
          << u"\\pard\\qj "_s + rtf(u"Szerkesztettem és ellenjegyzem:"_s) + u"\\par"_s
          << rtf(u"<Kelt>, <Dátum> napján"_s) + u"\\par"_s << u"\\par"_s << u"\\par"_s << u"\\par"_s
          << rtf(u"<jkNeve>"_s) + u"\\par"_s << rtf(u"ügyvéd"_s) + u"\\par"_s
          << rtf(u"KASZ: <jkKASZ>"_s) + u"\\par"_s << u"}"_s;
    return lines.join(u"\r\n"_s) + u"\r\n"_s;
}

// One paragraph of a document template: "" is an empty line; an object gives the alignment, the
// size, italics, the left indent, the tab stops and the runs.
// keep: the paragraph stays on the page of the one after it (\keepn).
QString paragraph(const QJsonValue &value, bool keep)
{
    const QString keepn = keep ? u"\\keepn"_s : QString();
    if (value.isString() && value.toString().isEmpty())
        return u"\\pard"_s + keepn + u"\\fs24\\par"_s;
    const QJsonObject p = value.toObject();
    const QString align = p.value(u"align"_s).toString(u"j"_s);
    QString out = u"\\pard"_s + keepn + u"\\q"_s +
                  (align == u"c"_s   ? u'c'
                   : align == u"l"_s ? u'l'
                                     : u'j');
    if (const int first = p.value(u"fi"_s).toInt(); first != 0)
        out += u"\\fi"_s + QString::number(first);
    if (const int indent = p.value(u"li"_s).toInt(); indent > 0)
        out += u"\\li"_s + QString::number(indent);
    if (const int after = p.value(u"sa"_s).toInt(); after > 0)
        out += u"\\sa"_s + QString::number(after);
    // A bulleted paragraph: the bullet is character B7 of the Symbol font (font 1).
    if (p.value(u"bullet"_s).toBool())
        out += u"{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}"_s;
    for (const QJsonValue &stop : p.value(u"tabs"_s).toArray())
        out += u"\\tx"_s + QString::number(stop.toInt());
    out += u"\\fs"_s + QString::number(2 * p.value(u"size"_s).toInt(12)) + u' ';
    QString runs;
    for (const QJsonValue &run : p.value(u"runs"_s).toArray()) {
        const QJsonObject r = run.toObject();
        if (run.isString())
            runs += rtf(run.toString());
        else if (r.contains(u"b"_s))
            runs += bold(r.value(u"b"_s).toString());
        else if (r.contains(u"i"_s))
            runs += u"{\\i "_s + rtf(r.value(u"i"_s).toString()) + u'}';
        else // a list placeholder, escaped as the program searches for it, in a run of its own
            runs += rtf(r.value(u"list"_s).toString());
    }
    if (p.value(u"italic"_s).toBool())
        runs = u"{\\i "_s + runs + u'}';
    // A list that ends its own paragraphs takes no paragraph end of the template.
    return out + runs + (p.value(u"par"_s).toBool(true) ? u"\\par"_s : QString());
}

// A whole document, or with "fragment" the paragraphs alone (an item block that the program
// repeats inside a document). "header": "founding" takes the founding declarations' set-up.
QString renderDocument(const QJsonObject &t)
{
    QStringList lines;
    const bool fragment = t.value(u"fragment"_s).toBool();
    if (t.value(u"header"_s).toString() == u"founding"_s) {
        lines = foundingSetup(t.value(u"symbol"_s).toBool());
    } else if (!fragment) {
        lines = pageSetup();
        lines << u"\\viewkind1\\uc1\\pard\\plain\\f0\\fs24\\lang1038"_s;
    }
    // A heading (a paragraph of bold runs alone) and the empty lines right after it stay with
    // the text they head: no page ends under a lone heading.
    bool afterHeading = false;
    for (const QJsonValue &p : t.value(u"paragraphs"_s).toArray()) {
        const bool empty = p.isString() && p.toString().isEmpty();
        bool heading = !empty && !p.toObject().value(u"runs"_s).toArray().isEmpty();
        for (const QJsonValue &run : p.toObject().value(u"runs"_s).toArray())
            heading = heading && run.toObject().contains(u"b"_s);
        const bool keep = heading || (empty && afterHeading);
        lines << paragraph(p, keep);
        afterHeading = keep;
    }
    if (!fragment)
        lines << u"}"_s;
    return lines.join(u"\r\n"_s) + u"\r\n"_s;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "rtftemplates: %s\n", qPrintable(message));
    return 1;
}

// Writes every template of one source file; documents are the templates of documents.json.
int writeAll(const QString &fileName, const QDir &target, bool documents)
{
    QFile source(fileName);
    if (!source.open(QIODevice::ReadOnly))
        return fail(source.errorString());
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(source.readAll(), &error);
    if (json.isNull())
        return fail(error.errorString());
    for (const QJsonValue &value : json.object().value(u"templates"_s).toArray()) {
        const QJsonObject t = value.toObject();
        const QString text = documents ? renderDocument(t) : render(t);
        for (const QChar c : text)
            if (c.unicode() > 127)
                return fail(u"not 7-bit: "_s + t.value(u"name"_s).toString());
        QSaveFile out(target.filePath(t.value(u"name"_s).toString().toUpper() + u".rtf"_s));
        const QByteArray bytes = text.toLatin1();
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush() ||
            !out.commit())
            return fail(out.errorString());
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--deeds") {
        try {
            WriteContractDeedTemplates(QString::fromLocal8Bit(argv[2]),
                                       QString::fromLocal8Bit(argv[3]));
            return 0;
        } catch (const Exception &e) {
            return fail(e.Message());
        }
    }
    if (argc < 3)
        return fail(
            u"usage: rtftemplates <declarations.json> <output folder> [<documents.json>...]"_s);
    const QDir target(QString::fromLocal8Bit(argv[2]));
    if (!target.mkpath(u"."_s))
        return fail(u"cannot create the output folder"_s);
    if (const int result = writeAll(QString::fromLocal8Bit(argv[1]), target, false))
        return result;
    for (int i = 3; i < argc; ++i)
        if (const int result = writeAll(QString::fromLocal8Bit(argv[i]), target, true))
            return result;
    return 0;
}
