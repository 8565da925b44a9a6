/*
 * Pins down the RTF text helpers with literal input and output: template loading, placeholder
 * replacement, escaping, body extraction, joining and saving. The early tests check string
 * functions one at a time, mostly through tables of named cases. The last one drives
 * SaveAndOpenRTF through a RecordingSink that stands in for the user, so a cancelled dialog, a
 * missing viewer and an unwritable path can be produced without any window. Expected strings are
 * spelled out byte for byte, so a changed blank or line end in a helper fails here.
 */
#include "export/rtfutils.h"

#include "export/rtfsink.h"

#include "framework/exception.h"

#include "recordingsink.h"
#include "support/recordingmessages.h"
#include "support/textprinting.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {
namespace export_rtfutils_test {

using namespace Qt::Literals::StringLiterals;

TEST(RTFEngine, TemplatesLoadByEitherCaseWithOneFinalLineEnd)
{
    const QString lower = LoadTemplate(u"02_Gt23nyil"_s);
    // The two spellings differ in letter case only and must give the same text; a name with no
    // template throws instead of returning an empty string.
    EXPECT_EQ(LoadTemplate(u"02_GT23NYIL"_s), lower);
    ASSERT_TRUE(lower.startsWith(u"{\\rtf1"_s));
    // Together these two lines demand exactly one CR LF after the closing brace: a missing line
    // end fails the first, a doubled one the second.
    EXPECT_TRUE(lower.endsWith(u"}\r\n"_s));
    EXPECT_FALSE(lower.endsWith(u"\r\n\r\n"_s));
    EXPECT_THROW(LoadTemplate(u"NincsIlyenSablon"_s), Exception);

    struct Case
    {
        const char *name;
        QString in, out;
    };
    // Lone CR, lone LF and CR LF each become one CR LF, and a last line without a break gains one.
    // Empty lines must survive: "a\n\nb" keeps two breaks between a and b.
    const Case cases[] = {
        {"no final line break", u"{a}\r\n}"_s, u"{a}\r\n}\r\n"_s},
        {"final CR LF kept", u"{a}\r\n}\r\n"_s, u"{a}\r\n}\r\n"_s},
        {"lone CR and lone LF", u"a\rb\nc"_s, u"a\r\nb\r\nc\r\n"_s},
        {"empty lines stay", u"a\n\nb\r\n"_s, u"a\r\n\r\nb\r\n"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NormalizeTemplateText(c.in), c.out);
    }
}

TEST(RTFEngine, GeneratorTagAndReplacements)
{
    // The version goes inside the existing generator group after one blank. A text without that
    // group comes back unchanged; no group is added.
    QString rtf = u"{\\rtf1{\\*\\generator Quintaro}\\pard x}"_s;
    SetGeneratorTag(rtf, u"4.25.2.0"_s);
    EXPECT_EQ(rtf, u"{\\rtf1{\\*\\generator Quintaro 4.25.2.0}\\pard x}"_s);
    QString without = u"{\\rtf1\\pard x}"_s;
    SetGeneratorTag(without, u"4.25.2.0"_s);
    EXPECT_EQ(without, u"{\\rtf1\\pard x}"_s);

    struct Case
    {
        const char *name;
        QString text, search, value, result;
    };
    // The scan runs once from the left and continues behind the inserted value. So "aXa" with a
    // replaced by aa gives "aaXaa" and ends, and "aaaaa" with aa replaced by X uses up two pairs
    // and leaves the last a. An empty search must return the text untouched.
    const Case all[] = {
        {"every occurrence", u"<a> és <a>"_s, u"<a>"_s, u"X"_s, u"X és X"_s},
        {"the inserted value is not searched again", u"aXa"_s, u"a"_s, u"aa"_s, u"aaXaa"_s},
        {"a value holding the search", u"<a>"_s, u"<a>"_s, u"<a><a>"_s, u"<a><a>"_s},
        {"an empty value deletes", u"x<a>y<a>"_s, u"<a>"_s, u""_s, u"xy"_s},
        {"case-sensitive", u"<A>"_s, u"<a>"_s, u"X"_s, u"<A>"_s},
        {"overlapping occurrences taken from the left", u"aaaaa"_s, u"aa"_s, u"X"_s, u"XXa"_s},
        {"at both ends, side by side", u"<a><a>x<a>"_s, u"<a>"_s, u"Hosszú"_s,
         u"HosszúHosszúxHosszú"_s},
        {"the whole text", u"<a>"_s, u"<a>"_s, u""_s, u""_s},
        {"nothing found", u"semmi"_s, u"<a>"_s, u"X"_s, u"semmi"_s},
        {"an empty search finds nothing", u"<a>"_s, u""_s, u"X"_s, u"<a>"_s},
    };
    for (const Case &c : all) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReplaceAll(c.text, c.search, c.value), c.result);
    }

    const QString line = u"lakos\r\n1. <H> <E> szám"_s;
    // ReplacePlaceholder works on the placeholder together with the blank before it. With a value
    // of blanks only, "1. <H> <E> szám" loses " <E>" and becomes "1. <H> szám", with no double
    // blank left. A placeholder right after a line break has no such blank and stays. The no-break
    // space must count as content, although QString::trimmed would strip it.
    const Case blankAware[] = {
        {"blanks only remove the placeholder and its blank", line, u"<E>"_s, u"   "_s,
         u"lakos\r\n1. <H> szám"_s},
        {"the value is trimmed", line, u"<H>"_s, u"  12 "_s, u"lakos\r\n1. 12 <E> szám"_s},
        {"control characters count as blanks", line, u"<H>"_s, u"\t12\r\n"_s,
         u"lakos\r\n1. 12 <E> szám"_s},
        {"a no-break space is a value", line, u"<H>"_s, u"\u00a0"_s,
         u"lakos\r\n1. \u00a0 <E> szám"_s},
        {"at a line start it is not found", u"a\r\n<H> b"_s, u"<H>"_s, u""_s, u"a\r\n<H> b"_s},
    };
    for (const Case &c : blankAware) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReplacePlaceholder(c.text, c.search, c.value), c.result);
    }
    EXPECT_EQ(UnderlineRTF(u"x"_s), u"\\ul x\\ulnone "_s);
}

TEST(RTFEngine, TextToRTFEscapesInCodePage1250)
{
    struct Case
    {
        const char *name;
        QString text, rtf;
    };
    const Case cases[] = {
        {"empty", u""_s, u""_s},
        {"Cégbíróság", u"Cégbíróság"_s, u"C\\'e9gb\\'edr\\'f3s\\'e1g"_s},
        {"ő and ű", u"őű ŐŰ"_s, u"\\'f5\\'fb \\'d5\\'db"_s},
        {"braces and backslash", u"{a\\b}"_s, u"\\{a\\\\b\\}"_s},
        {"line breaks of every kind", u"a\r\nb\nc\rd"_s, u"a\\par\r\nb\\par\r\nc\\par\r\nd"_s},
        {"outside the code page", u"Жx\uff21"_s, u"\\u1046?x\\u-223?"_s},
        {"a character outside the plane", u"\U0001F600"_s, u"\\u-10179?\\u-8704?"_s},
        {"tab and control characters", u"a\tb\x01"_s, u"a\\tab b"_s},
        {"the marker text of a rich-text control is plain text", u"AaAaAaA"_s, u"AaAaAaA"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString rtf = TextToRTF(c.text);
        EXPECT_EQ(rtf, c.rtf);
        // Whatever goes in, the result must be plain ASCII, so that the encoding used when the
        // file is written cannot change it.
        EXPECT_FALSE(rtf.contains(QRegularExpression(u"[^\\x00-\\x7f]"_s)));
    }
}

TEST(RTFEngine, BodiesAndJoins)
{
    const QString a =
        u"{\\rtf1{\\*\\generator Quintaro}{\\footer\\qc x\\par}\r\n\\pard A\\par\r\n}"_s;
    const QString b = u"{\\rtf1{\\footer\\qc y\\par}\r\n\\pard B\\par\r\n}"_s;
    const QString c = u"{\\rtf1\\pard C\\par}"_s;
    // Has a closing brace but no \pard, so there is no point at which a body could start.
    const QString noBody = u"{\\rtf1{\\b B}\\par}"_s;

    struct BodyCase
    {
        QString rtf, body;
    };
    // The body runs from \pard up to the closing brace of the document, which is left out. Without
    // a \pard, without a closing brace, or with the brace before the \pard, the result is empty.
    const BodyCase bodies[] = {
        {b, u"\\pard B\\par\r\n"_s},
        {noBody, u""_s},
        {u"\\pard x"_s, u""_s},
        {u"} \\pard x"_s, u""_s},
    };
    for (const BodyCase &bc : bodies)
        EXPECT_EQ(ExtractRTFBody(bc.rtf), bc.body) << bc.rtf.toStdString();

    // A join fails as a whole: if either side cannot be taken apart the result is empty, not the
    // one usable document.
    EXPECT_EQ(JoinDocuments(a, noBody), QString());
    EXPECT_EQ(JoinDocuments(u"no brace"_s, b), QString());
    const QString ab = JoinDocuments(a, b);
    // The first document keeps its header and footer and loses only its last brace; then come
    // \page, the body of the second and a new closing brace.
    EXPECT_EQ(ab, u"{\\rtf1{\\*\\generator Quintaro}{\\footer\\qc x\\par}\r\n\\pard A\\par\r\n"
                  "\\page\\pard B\\par\r\n}"_s);
    // A joined text is itself a valid first operand, so longer chains are built by joining again.
    const QString abc = JoinDocuments(ab, c);
    EXPECT_EQ(abc, u"{\\rtf1{\\*\\generator Quintaro}{\\footer\\qc x\\par}\r\n\\pard A\\par\r\n"
                   "\\page\\pard B\\par\r\n\\page\\pard C\\par}"_s);
    EXPECT_FALSE(abc.contains(u"footer\\qc y"_s)); // B's header and footer are dropped
}

TEST(RTFEngine, SaveAndOpen)
{
    QTemporaryDir dir;
    // The writer encodes in code page 1250: ő is 0xF5 and the ellipsis 0x85.
    const QString rtf = u"{\\rtf1\r\n\\pard \\'e9\\par\nx\u0151\u2026}"_s;

    // A sink without a file name plays the user who cancels: the question is asked once, the
    // function returns false, and nothing is opened or written.
    RecordingSink cancel;
    EXPECT_FALSE(SaveAndOpenRTF(cancel, rtf));
    EXPECT_EQ(cancel.Asked, 1);
    EXPECT_TRUE(cancel.Opened.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    RecordingSink save(dir.filePath(u"nyilatkozat.rtf"_s));
    // The old content is longer than the new one, so a write that did not truncate the file would
    // leave a tail behind and fail the byte comparison below.
    QFile old(save.FileName);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older, longer file that is replaced");
    old.close();
    EXPECT_TRUE(SaveAndOpenRTF(save, rtf));
    EXPECT_EQ(save.Opened, QStringList{save.FileName});
    QFile written(save.FileName);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // CR LF after every line, no byte-order mark.
    EXPECT_EQ(written.readAll(), QByteArray("{\\rtf1\r\n\\pard \\'e9\\par\r\nx\xf5\x85}\r\n"));

    // Written, but nothing opens it: the user is told which file it is, and the file stays.
    RecordingMessages messages;
    RecordingSink unopened(dir.filePath(u"megbízás.rtf"_s));
    unopened.Opens = false;
    EXPECT_TRUE(SaveAndOpenRTF(unopened, rtf));
    EXPECT_EQ(unopened.Opened, QStringList{unopened.FileName});
    EXPECT_EQ(messages.texts(), QStringList{unopened.FileName + u" fájl megnyitása sikertelen."_s});
    EXPECT_TRUE(QFile::exists(unopened.FileName));
    // Emptied so that the check at the end sees only messages from the unwritable case.
    messages.shown.clear();

    // The parent folders do not exist, so the file cannot be created. That failure must arrive as
    // an exception, with no attempt to open the file and no message box.
    RecordingSink unwritable(dir.filePath(u"nincs/ilyen/mappa.rtf"_s));
    EXPECT_THROW(SaveAndOpenRTF(unwritable, rtf), Exception);
    EXPECT_TRUE(unwritable.Opened.isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty());
}

} // namespace export_rtfutils_test
} // namespace
