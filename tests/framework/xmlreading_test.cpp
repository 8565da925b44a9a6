#include "framework/xmlreading.h"

#include "framework/docutils.h"
#include "framework/usermessages.h"
#include "framework/valuelimits.h"
#include "framework/visualdoccommon.h"
#include "framework/xml/dom.h"
#include "framework/xml/domlimits.h"

#include <gtest/gtest.h>

#include "support/hangguard.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include <sys/stat.h>

// The program's reads of XML: a document's and a store's bounds, the program's own
// file-information comment and the messages of a refused file, through the DOM layer's parse.

namespace {
namespace framework_xmlreading_test {

using namespace Qt::Literals::StringLiterals;
using xml::Document;
using xml::Node;

namespace {

// ASCII text in code page 037 (EBCDIC), the characters of a small XML file only.
QByteArray toEbcdic(const QString &text)
{
    static const QHash<char, char> signs{{' ', '\x40'}, {'<', '\x4C'}, {'?', '\x6F'},
                                         {'=', '\x7E'}, {'"', '\x7F'}, {'>', '\x6E'},
                                         {'/', '\x61'}, {'.', '\x4B'}, {'-', '\x60'}};
    QByteArray bytes;
    for (const QChar ch : text) {
        const char c = ch.toLatin1();
        if (c >= 'a' && c <= 'i')
            bytes += char(0x81 + (c - 'a'));
        else if (c >= 'j' && c <= 'r')
            bytes += char(0x91 + (c - 'j'));
        else if (c >= 's' && c <= 'z')
            bytes += char(0xA2 + (c - 's'));
        else if (c >= 'A' && c <= 'I')
            bytes += char(0xC1 + (c - 'A'));
        else if (c >= 'J' && c <= 'R')
            bytes += char(0xD1 + (c - 'J'));
        else if (c >= 'S' && c <= 'Z')
            bytes += char(0xE2 + (c - 'S'));
        else if (c >= '0' && c <= '9')
            bytes += char(0xF0 + (c - '0'));
        else
            bytes += signs.value(c, '?');
    }
    return bytes;
}

// The text in UTF-16 of either byte order, with or without a byte-order mark.
QByteArray toUtf16(const QString &text, bool little, bool mark)
{
    QByteArray bytes;
    if (mark)
        bytes = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
        const char low = char(c.unicode() & 0xFF), high = char(c.unicode() >> 8);
        bytes += little ? low : high;
        bytes += little ? high : low;
    }
    return bytes;
}

} // namespace

TEST(XmlReading, HostileOrBrokenInputGivesAnError)
{
    struct Case
    {
        const char *name;
        QByteArray data;
    };
    const Case cases[] = {
        {"external entity", "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x SYSTEM "
                            "\"file:///etc/passwd\">]><a>&x;</a>"},
        {"billion laughs", "<!DOCTYPE a [<!ENTITY l \"lol\"><!ENTITY l1 \"&l;&l;&l;&l;&l;&l;\">"
                           "<!ENTITY l2 \"&l1;&l1;&l1;&l1;&l1;&l1;\">]><a>&l2;</a>"},
        {"external DTD", "<!DOCTYPE a SYSTEM \"http://127.0.0.1:1/a.dtd\"><a/>"},
        {"undefined entity", "<a>&nbsp;</a>"},
        {"truncated", "<a><b>x</b"},
        {"empty", ""},
        {"binary", QByteArray("\x00\x01\x02\xff<a>", 7)},
        {"two roots", "<a/><b/>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString message;
        try {
            Document::parse(c.data, DocumentReadOptions());
            ADD_FAILURE() << "parsed";
        } catch (const xml::ParseError &e) {
            message = e.Message();
            EXPECT_TRUE(e.Message().startsWith(u"Hibás XML fájl ("_s)) << e.what();
        }
        // The check without a tree refuses the same bytes with the same words.
        try {
            Document::checkParses(c.data, DocumentReadOptions());
            ADD_FAILURE() << "checked";
        } catch (const xml::ParseError &e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
    try {
        Document::parse(QByteArray("<a>\n<b></c></a>"), DocumentReadOptions());
        ADD_FAILURE();
    } catch (const xml::ParseError &e) {
        EXPECT_EQ(e.Line(), 2);
        EXPECT_GT(e.Column(), 0);
    }
}

TEST(XmlReading, LoadsOnlyRegularFiles)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"cső.xml"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &path : {dir.filePath(u"nincs.xml"_s), fifo, u"/dev/zero"_s, dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_THROW(LoadXmlFile(path), xml::Error);
    }
}

// No element of our files has more than a few attributes: one with more than 256 is a damaged
// file, found before the parser (whose duplicate check takes quadratic time) sees it, in any of
// the encodings we read, and at once in one we do not. Equals signs in values, texts, comments
// and CDATA do not count.
TEST(XmlReading, AnElementWithTooManyAttributesIsRefusedAtOnce)
{
    auto attributes = [](int count) {
        QString tag = u"<a"_s;
        for (int i = 0; i < count; ++i)
            tag += u" a%1=\"=>\""_s.arg(i);
        return tag + u">"_s;
    };
    const QString manyEquals = QString(5000, u'=');
    const QString fine = u"<?xml version=\"1.0\"?><r>"_s + attributes(256) + manyEquals +
                         u"<!--"_s + manyEquals + u"--><![CDATA["_s + manyEquals +
                         u"]]></a><b x='"_s + manyEquals + u"'/></r>"_s;
    EXPECT_EQ(Document::parse(fine.toUtf8(), DocumentReadOptions())
                  ->documentElement()
                  .firstChild()
                  .attributeValue(u"a255"_s),
              u"=>"_s);
    const QString hostile = u"<?xml version=\"1.0\"?><r>"_s + attributes(100000) + u"</a></r>"_s;
    const QString declared =
        u"<?xml version=\"1.0\" encoding=\"%1\"?><r>"_s + attributes(100000) + u"</a></r>"_s;
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8", hostile.toUtf8()},
        {"UTF-16LE with its mark", toUtf16(hostile, true, true)},
        {"UTF-16BE with its mark", toUtf16(hostile, false, true)},
        {"UTF-16LE without a mark", toUtf16(hostile, true, false)},
        {"UTF-16BE without a mark", toUtf16(hostile, false, false)},
        {"UTF-16 declared", toUtf16(declared.arg(u"UTF-16"_s), true, true)},
        {"EBCDIC", toEbcdic(declared.arg(u"IBM037"_s))},
        {"ISO-8859-2", declared.arg(u"ISO-8859-2"_s).toLatin1()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Refused by the scan before the parser, which would check each attribute against all
        // before it for minutes.
        const THangGuard guard(100);
        EXPECT_THROW(Document::parse(c.bytes, DocumentReadOptions()), xml::ParseError);
        EXPECT_NO_HANG(guard);
    }
}

// The attribute count reads single bytes and UTF-16 alike: a quote of either kind hides what
// it holds up to its own closing mark (a '>' or the other quote included), a tag runs to the end
// of the data when nothing closes it, each tag counts afresh, and comments, CDATA, processing
// instructions and declarations count nothing, up to their own end.
TEST(XmlReading, TheAttributeCountSeesTheMarkupAsTheParserDoes)
{
    const QString eq256 = QString(256, u'='), eq300 = QString(300, u'=');
    const struct
    {
        const char *name;
        QString text;
        bool refused;
    } cases[] = {
        {"256 signs", u"<r "_s + eq256 + u">"_s, false},
        {"257 signs", u"<r ="_s + eq256 + u">"_s, true},
        {"257 signs, the tag never closed", u"<r ="_s + eq256, true},
        {"a '>' in a value", u"<r x=\">\" "_s + eq256 + u">"_s, true},
        {"a '\"' in an apostrophe value", u"<r x='\"' "_s + eq256 + u">"_s, true},
        {"an apostrophe in a quoted value", u"<r x=\"'\" "_s + eq256 + u">"_s, true},
        {"signs in values", u"<r x='"_s + eq300 + u"' y=\""_s + eq300 + u"\">"_s, false},
        {"signs in a value never closed", u"<r "_s + eq256.mid(1) + u"x=\""_s + eq300, false},
        {"two tags of 200", u"<r "_s + eq256.left(200) + u"><s "_s + eq256.left(200) + u"/>"_s,
         false},
        {"an end tag", u"<r></r ="_s + eq256 + u">"_s, true},
        {"a comment", u"<r><!-- <s "_s + eq300 + u" > --></r>"_s, false},
        {"a tag after a comment", u"<!-- > --><r ="_s + eq256 + u">"_s, true},
        {"a comment never closed", u"<r/><!-- <s "_s + eq300 + u">"_s, false},
        {"CDATA", u"<r><![CDATA[ <s "_s + eq300 + u" > ]] > ]]></r>"_s, false},
        {"a tag after CDATA", u"<r><![CDATA[ ]]><s ="_s + eq256 + u"></r>"_s, true},
        {"a processing instruction", u"<?p > "_s + eq300 + u"?><r/>"_s, false},
        {"a declaration", u"<!x "_s + eq300 + u"><r/>"_s, false},
        {"a '<' at the very end", u"<r/><"_s, false},
        {"a '<!' at the very end", u"<r/><!"_s, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray encodings[] = {c.text.toUtf8(), toUtf16(c.text, true, true),
                                        toUtf16(c.text, false, true)};
        for (const QByteArray &bytes : encodings) {
            bool refused = false;
            try {
                (void)Document::parse(bytes, DocumentReadOptions());
            } catch (const xml::ParseError &error) {
                refused = error.Message().contains(u"attribútuma"_s);
            }
            EXPECT_EQ(refused, c.refused) << bytes.size() << " bytes";
        }
    }
}

// No document comes near the bounds of a whole file: its texts, attribute values and comments
// together in UTF-16 units, its elements and its attributes. A file at a bound reads; one past it
// is refused as too large, saying which, in UTF-8 and UTF-16 alike, and so are the bytes a save
// checks before it writes them.
TEST(XmlReading, AFileAboveTheBoundsOfAWholeDocumentIsRefusedSayingWhy)
{
    // Values of 100,000 units each (the longest a field holds) under one root, n in all, with
    // the rest of the total in one last value.
    auto valuesOf = [](qsizetype total, const QString &unit, const QString &open,
                       const QString &close) {
        QString text = u"<r>"_s;
        const qsizetype unitLength = unit.size();
        for (qsizetype left = total / unitLength; left > 0;) {
            const qsizetype n = std::min<qsizetype>(left, MaxDocumentValueLength / unitLength);
            text += open + unit.repeated(n) + close;
            left -= n;
        }
        return text + u"</r>"_s;
    };
    auto elements = [](qsizetype count, const QString &attributes) {
        // The root is one of them.
        return u"<r>"_s + (u"<e"_s + attributes + u"/>"_s).repeated(count - 1) + u"</r>"_s;
    };
    // count nodes in all, the root one of them, the others pieces of one or two nodes; an XML
    // declaration ahead of the root is none.
    auto nodes = [](qsizetype count, const QString &piece) {
        const qsizetype perPiece = piece.count(u'<');
        return u"<?xml version=\"1.0\"?><r>"_s + piece.repeated((count - 1) / perPiece) + u"</r>"_s;
    };
    const QString a100 = [] {
        QString attributes;
        for (int i = 0; i < 100; ++i)
            attributes += u" a%1=\"\""_s.arg(i);
        return attributes;
    }();
    const qsizetype text = MaxDocumentTextLength;
    const struct
    {
        const char *name;
        QString atBound;
        QString pastBound;
        QString why;
    } cases[] = {
        {"character data", valuesOf(text, u"a"_s, u"<v>"_s, u"</v>"_s),
         valuesOf(text + 1, u"a"_s, u"<v>"_s, u"</v>"_s), u"karakter"_s},
        {"letters of two bytes", valuesOf(text, u"ő"_s, u"<v>"_s, u"</v>"_s),
         valuesOf(text + 1, u"ő"_s, u"<v>"_s, u"</v>"_s), u"karakter"_s},
        {"characters of two units", valuesOf(text, u"😀"_s, u"<v>"_s, u"</v>"_s),
         valuesOf(text + 2, u"😀"_s, u"<v>"_s, u"</v>"_s), u"karakter"_s},
        {"attribute values", valuesOf(text, u"a"_s, u"<v a=\""_s, u"\"/>"_s),
         valuesOf(text + 1, u"a"_s, u"<v a=\""_s, u"\"/>"_s), u"karakter"_s},
        {"comments", valuesOf(text, u"a"_s, u"<!--"_s, u"-->"_s),
         valuesOf(text + 1, u"a"_s, u"<!--"_s, u"-->"_s), u"karakter"_s},
        {"elements", elements(MaxDocumentElements, {}), elements(MaxDocumentElements + 1, {}),
         u"elemet"_s},
        // Each comment, processing instruction and CDATA section is a node of the tree, counted
        // with the elements however empty it is.
        {"empty comments", nodes(MaxDocumentElements, u"<!---->"_s),
         nodes(MaxDocumentElements + 1, u"<!---->"_s), u"megjegyzést"_s},
        {"processing instructions", nodes(MaxDocumentElements, u"<?p?>"_s),
         nodes(MaxDocumentElements + 1, u"<?p?>"_s), u"feldolgozási utasítást"_s},
        {"CDATA sections", nodes(MaxDocumentElements, u"<![CDATA[]]>"_s),
         nodes(MaxDocumentElements + 1, u"<![CDATA[]]>"_s), u"megjegyzést"_s},
        {"elements and comments", nodes(MaxDocumentElements, u"<e/><!---->"_s),
         nodes(MaxDocumentElements + 2, u"<e/><!---->"_s), u"elemet, megjegyzést"_s},
        {"attributes", elements(MaxDocumentAttributes / 100 + 1, a100),
         u"<r x=\"\">"_s + elements(MaxDocumentAttributes / 100 + 1, a100).mid(3),
         u"attribútumot"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray atBound[] = {c.atBound.toUtf8(), toUtf16(c.atBound, true, true)};
        for (const QByteArray &bytes : atBound) {
            EXPECT_NO_THROW(Document::checkParses(bytes, DocumentReadOptions()));
            EXPECT_NO_THROW((void)Document::parse(bytes, DocumentReadOptions()));
        }
        const QByteArray pastBound[] = {c.pastBound.toUtf8(), toUtf16(c.pastBound, true, true)};
        for (const QByteArray &bytes : pastBound) {
            for (bool tree : {true, false}) {
                QString message;
                try {
                    if (tree)
                        (void)Document::parse(bytes, DocumentReadOptions());
                    else
                        Document::checkParses(bytes, DocumentReadOptions());
                } catch (const xml::TooLargeError &error) {
                    message = error.Message();
                }
                EXPECT_TRUE(message.startsWith(u"A fájl túl nagy: "_s)) << message.toStdString();
                EXPECT_TRUE(message.contains(c.why)) << message.toStdString();
            }
        }
    }
}

// Elements nested `levels` deep, the root the first of them, with `inner` in the deepest.
QByteArray nested(int levels, const QByteArray &inner = {})
{
    return QByteArray("<e>").repeated(levels) + inner + QByteArray("</e>").repeated(levels);
}

// Every read of a file is held to MaxDocumentDepth levels of elements, documents and stores alike,
// with or without a tree: a file nested deeper is refused as damaged while it is read, however
// deep (libxml2's huge-file option lifts its own bound), and one at the bound reads whole, the
// text at its bottom joined and its blanks dropped as anywhere else.
TEST(XmlReading, ElementsNestedPastTheBoundAreRefusedWhileRead)
{
    const struct
    {
        const char *name;
        int levels;
        bool refused;
    } cases[] = {
        {"ten levels", 10, false},
        {"at the bound", MaxDocumentDepth, false},
        {"one past it", MaxDocumentDepth + 1, true},
        {"1,000 levels", 1000, true},
        {"80,000 levels", 80000, true},
        {"200,000 levels", 199999, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The deepest element holds a value split by a comment, in blanks.
        const QByteArray bytes = nested(c.levels - 1, " <v>Dr. <!--c-->Példa</v> ");
        for (const xml::ParseOptions *options :
             {&DocumentReadOptions(), &DocumentReadOptions(true), &StoreReadOptions()}) {
            std::unique_ptr<Document> doc;
            QString message;
            try {
                doc = Document::parse(bytes, *options);
            } catch (const xml::TooLargeError &) {
                ADD_FAILURE() << "told as too large";
            } catch (const xml::ParseError &error) {
                message = error.Message();
            }
            EXPECT_EQ(doc == nullptr, c.refused) << message.toStdString();
            if (c.refused) {
                EXPECT_TRUE(message.startsWith(u"Hibás XML fájl (1. sor"_s))
                    << message.toStdString();
                EXPECT_TRUE(message.endsWith(
                    u"az elemek több mint 256 szint mélyen vannak egymásba ágyazva"_s))
                    << message.toStdString();
                continue;
            }
            Node deepest = doc->documentElement();
            int depth = 1;
            while (deepest.firstChild().isElement() ||
                   (deepest.firstChild() && deepest.firstChild().nextSibling().isElement())) {
                deepest = deepest.firstChild().isElement() ? deepest.firstChild()
                                                           : deepest.firstChild().nextSibling();
                ++depth;
            }
            EXPECT_EQ(depth, c.levels);
            EXPECT_EQ(deepest.text(), u"Dr. Példa"_s);
            EXPECT_EQ(deepest.parent().childCount(), options->preserveWhiteSpace ? 3 : 1);
        }
        bool checkRefused = false;
        try {
            Document::checkParses(bytes, DocumentReadOptions());
        } catch (const xml::ParseError &) {
            checkRefused = true;
        }
        EXPECT_EQ(checkRefused, c.refused);
    }
}

// A store is held to bounds of its own on its elements, comments and processing instructions, on
// its runs of text between them and on its attributes, which are what its tree costs, and to a
// text as long as its file's bound: a client base of 20,000 clients passes a document's bound of
// 200,000 elements. Each bound reads at its figure and refuses one more, in both encodings the
// scan reads (UTF-8 and UTF-16), while a document is still held to its own. White space between
// elements (a store another tool indented) is no run of text.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

TEST(XmlReading, AStoreIsHeldToItsOwnNodeBounds)
{
    const xml::ParseOptions &store = StoreReadOptions();
    const QByteArray longText = "<r><v>" + QByteArray(2 * MaxDocumentTextLength, 'a') + "</v></r>";
    EXPECT_NO_THROW((void)Document::parse(longText, store));
    const auto rooted = [](const QByteArray &inside) { return "<r>" + inside + "</r>"; };
    struct Case
    {
        const char *name;
        QByteArray atBound;
        QByteArray pastBound;
        QString told;
    };
    const Case cases[] = {
        {"elements", rooted(QByteArray("<e/>").repeated(MaxStoreNodes - 1)),
         rooted(QByteArray("<e/>").repeated(MaxStoreNodes)),
         GroupedNumber(MaxStoreNodes) + u" elemet tartalmaz"_s},
        {"comments", rooted(QByteArray("<!---->").repeated(MaxStoreNodes - 1)),
         rooted(QByteArray("<!---->").repeated(MaxStoreNodes)),
         GroupedNumber(MaxStoreNodes) + u" elemet, megjegyzést"_s},
        // Each element's text and the text after it are nodes of the tree, as its elements are.
        {"texts between markup", rooted(QByteArray("<e>a</e>b").repeated(MaxStoreTextRuns / 2)),
         rooted(QByteArray("<e>a</e>b").repeated(MaxStoreTextRuns / 2) + "<e>a</e>"),
         GroupedNumber(MaxStoreTextRuns) + u" szövegrészt"_s},
        {"texts of indented elements",
         rooted(QByteArray("\r\n  <e>a</e>").repeated(MaxStoreTextRuns)),
         rooted(QByteArray("\r\n  <e>a</e>").repeated(MaxStoreTextRuns + 1)),
         GroupedNumber(MaxStoreTextRuns) + u" szövegrészt"_s},
        {"attributes", rooted(QByteArray("<e a=\"\"/>").repeated(MaxStoreAttributes)),
         rooted(QByteArray("<e a=\"\"/>").repeated(MaxStoreAttributes + 1)),
         GroupedNumber(MaxStoreAttributes) + u" attribútumot"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool utf16 : {false, true}) {
            // The scan of UTF-16, unit by unit, of millions of nodes takes minutes under the
            // address sanitizer: there the bytes' scan alone, the other in the normal build.
            if (utf16 && kUnderAddressSanitizer)
                continue;
            SCOPED_TRACE(utf16 ? "UTF-16" : "UTF-8");
            const auto encoded = [&](const QByteArray &bytes) {
                return utf16 ? toUtf16(QString::fromLatin1(bytes), true, true) : bytes;
            };
            // A tree of millions of nodes is built the same way whatever the bound: under the
            // address sanitizer only the first case's is, every case's refusal still read.
            if (!kUnderAddressSanitizer || &c == &cases[0]) {
                EXPECT_NO_THROW((void)Document::parse(encoded(c.atBound), store));
            }
            try {
                (void)Document::parse(encoded(c.pastBound), store);
                ADD_FAILURE() << "read";
            } catch (const xml::TooLargeError &error) {
                EXPECT_TRUE(error.Message().contains(c.told)) << error.Message().toStdString();
            }
        }
    }
    // A document stays at its own bound on elements, and has none on its texts' runs.
    EXPECT_THROW((void)Document::parse(rooted(QByteArray("<e/>").repeated(MaxDocumentElements)),
                                       DocumentReadOptions()),
                 xml::TooLargeError);
    EXPECT_NO_THROW((void)Document::parse(
        rooted(QByteArray("<e>a</e>b").repeated(MaxDocumentElements / 2)), DocumentReadOptions()));
}

// The parser keeps each distinct name of an element or attribute: what the names of a file add up
// to is bounded before the parse, so a file of long names is refused at once. A document with
// names twice the longest the schemas hold, at the element bound, reads; a store's names are
// bounded by its file alone. The names repeat as a file's do, from as many distinct ones as a read
// takes.
TEST(XmlReading, WhatTheNamesAddUpToIsBoundedBeforeTheParse)
{
    const auto named = [](qsizetype count, int length, bool attribute) {
        QByteArray inside;
        for (qsizetype i = 0; i < count; ++i) {
            QByteArray name =
                QByteArray::number(i % (MaxDistinctNames - 2)).rightJustified(length, 'n');
            inside += attribute ? "<e " + name + "=\"\"/>" : "<" + name + "/>";
        }
        return "<r>" + inside + "</r>";
    };
    EXPECT_NO_THROW(
        (void)Document::parse(named(MaxDocumentElements - 1, 128, false), DocumentReadOptions()));
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"elements", named(MaxDocumentNameBytes / 256 + 1, 256, false)},
        {"attributes", named(MaxDocumentNameBytes / 256 + 1, 256, true)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool utf16 : {false, true}) {
            SCOPED_TRACE(utf16 ? "UTF-16" : "UTF-8");
            const QByteArray bytes =
                utf16 ? toUtf16(QString::fromLatin1(c.bytes), true, true) : c.bytes;
            try {
                (void)Document::parse(bytes, DocumentReadOptions());
                ADD_FAILURE() << "read";
            } catch (const xml::TooLargeError &error) {
                EXPECT_TRUE(error.Message().contains(u"nevei együtt több mint"_s))
                    << error.Message().toStdString();
            }
        }
    }
    EXPECT_NO_THROW((void)Document::parse(cases[0].bytes, StoreReadOptions()));
}

// The parser's dictionary of names slows down past some thousands of them: the distinct names
// of elements and attributes are bounded before the parse, documents and stores alike, in every
// encoding the scan reads, however the names stand in their tags. At the bound a file reads.
TEST(XmlReading, TheDistinctNamesAreBoundedBeforeTheParse)
{
    // A file of exactly `distinct` names: the root's and e's, then new ones, every eighth an
    // attribute's (a store takes a few thousand attributes), each name used twice, with and
    // without blanks around it.
    const auto named = [](qsizetype distinct) {
        QByteArray inside;
        for (qsizetype i = 0; i < distinct - 2; ++i) {
            const QByteArray name = "n" + QByteArray::number(i, 36);
            inside += i % 8 == 7 ? "<e " + name + " = 'x'/><e " + name + "=\"\"/>"
                                 : "<" + name + "/><" + name + " \r\n/>";
        }
        return "<r><e/>" + inside + "</r>";
    };
    for (const bool utf16 : {false, true}) {
        SCOPED_TRACE(utf16 ? "UTF-16" : "UTF-8");
        const auto bytes = [utf16](const QByteArray &text) {
            return utf16 ? toUtf16(QString::fromLatin1(text), true, true) : text;
        };
        const QByteArray atBound = bytes(named(MaxDistinctNames));
        const QByteArray pastBound = bytes(named(MaxDistinctNames + 1));
        for (const xml::ParseOptions *options : {&DocumentReadOptions(), &StoreReadOptions()}) {
            EXPECT_NO_THROW((void)Document::parse(atBound, *options));
            try {
                (void)Document::parse(pastBound, *options);
                ADD_FAILURE() << "read";
            } catch (const xml::TooLargeError &error) {
                EXPECT_EQ(error.Report().fault, xml::ParseFault::DistinctNames);
                EXPECT_EQ(error.Report().bound, MaxDistinctNames);
                EXPECT_EQ(error.Report().count, MaxDistinctNames + 1);
                EXPECT_TRUE(error.Message().contains(u"különböző neve van"_s))
                    << error.Message().toStdString();
            }
        }
    }
}

// libxml2 reads a comment, processing instruction, CDATA section or attribute value whole before
// the parse counts it: one whose bytes are past three times the text's bound (with the
// file-information comment's) is refused before the parser reads it. A processing instruction is
// no text (the program writes the preview's), so one of a text's length still reads.
TEST(XmlReading, MarkupTooLongForAnyDocumentIsRefusedBeforeTheParse)
{
    const qsizetype past = 3 * (2 * MaxDocumentTextLength + SavedTextAllowance) + 3;
    const QByteArray read[] = {
        "<r/><?p " + QByteArray(MaxDocumentTextLength, 'p') + "?>",
        "<r/><?p " + QByteArray(past - 100, 'p') + "?>",
    };
    for (const QByteArray &bytes : read)
        EXPECT_NO_THROW((void)Document::parse(bytes, DocumentReadOptions()));
    const QByteArray refused[] = {
        "<r/><?p " + QByteArray(past, 'p') + "?>",
        "<r/><!--" + QByteArray(past, 'c') + "-->",
        "<r a=\"" + QByteArray(past, 'v') + "\"/>",
        "<r><![CDATA[" + QByteArray(past, 'x') + "]]></r>",
    };
    for (const QByteArray &bytes : refused) {
        SCOPED_TRACE(bytes.left(8).constData());
        for (const QByteArray &encoded : {bytes, toUtf16(QString::fromLatin1(bytes), true, true)}) {
            EXPECT_THROW((void)Document::parse(encoded, DocumentReadOptions()), xml::TooLargeError);
            EXPECT_THROW(Document::checkParses(encoded, DocumentReadOptions()), xml::TooLargeError);
        }
    }
}

// The bound keeps far from what the program writes: every file the tests keep (requests of every
// kind, templates, founding documents, extracts, the files of older versions and what their
// upgrades make) reads under it, the deepest at a tenth of it or less.
TEST(XmlReading, EveryKeptFileNestsFarWithinTheBound)
{
    int files = 0;
    int deepest = 0;
    QString deepestFile;
    QDirIterator it(QStringLiteral(QUINTARO_FIXTURES_DIR), {u"*.xml"_s, u"*.golden"_s}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        std::unique_ptr<Document> doc;
        try {
            doc = Document::parse(bytes, DocumentReadOptions());
        } catch (const xml::ParseError &error) {
            // A few are damaged on purpose; none for its depth.
            EXPECT_FALSE(error.Message().contains(u"szint mélyen"_s)) << path.toStdString();
            continue;
        }
        ++files;
        // The depth of the deepest element, walked by hand: the walk keeps its own stack.
        std::vector<std::pair<Node, int>> pending{{doc->documentElement(), 1}};
        while (!pending.empty()) {
            const auto [node, depth] = pending.back();
            pending.pop_back();
            if (depth > deepest) {
                deepest = depth;
                deepestFile = path;
            }
            for (Node child = node.firstChild(); child; child = child.nextSibling())
                if (child.isElement())
                    pending.push_back({child, depth + 1});
        }
    }
    EXPECT_GT(files, 150);
    EXPECT_LE(deepest, MaxDocumentDepth / 10) << deepestFile.toStdString();
}

// A file the program wrote carries its file-information comment after the root element: its
// texts may go past the whole text's bound by what a save fills in of its own, and no further; a
// file without that comment is held to the bound itself. Only the comment the program wrote is
// its own: its shape, and the digest it holds of the bytes before it. One of the same shape that
// is forged, or that follows a text changed since, counts as text as any comment does, and so
// does one longer than a whole text. The bytes a save checks before it adds the comment are
// granted the allowance when it says so.
TEST(XmlReading, TheProgramsOwnFileMayHoldWhatItsSaveFilledIn)
{
    // A document whose texts inside the root are `length` long in all.
    auto document = [](qsizetype length) {
        QString text = u"<r>"_s;
        for (qsizetype left = length; left > 0;) {
            const qsizetype n = std::min<qsizetype>(left, MaxDocumentValueLength);
            text += u"<v>"_s + QString(n, u'a') + u"</v>"_s;
            left -= n;
        }
        return (text + u"</r>"_s).toUtf8();
    };
    // The bytes followed by the comment a save writes after them, its digest of `hashed`.
    auto withOwnComment = [](const QByteArray &bytes, const QByteArray &hashed) {
        Document scratch;
        Node comment = scratch.createComment(QString());
        WriteFileInfo(SHA1HexOfString(QString::fromUtf8(hashed)), {}, {}, comment);
        return bytes + "\r\n" + comment.xml().toUtf8();
    };
    const QByteArray forged =
        (u"<!--"_s + FileInfoMarker() + u"eJwLyM9OzVFIzs8rSc0rUcjILy5JLFZIyszL"_s +
         FileInfoMarker() + u"-->"_s)
            .toUtf8();
    const QByteArray atAllowance = document(MaxDocumentTextLength + SavedTextAllowance);
    const QByteArray pastAllowance = document(MaxDocumentTextLength + SavedTextAllowance + 1);
    const QByteArray atBound = document(MaxDocumentTextLength);
    const QByteArray small = document(10);
    const struct
    {
        const char *name;
        QByteArray bytes;
        qsizetype checkAllowance; // what the bytes a save checks are granted
        bool refused;
    } cases[] = {
        {"at the bound, without the comment", atBound, 0, false},
        {"past the bound, without the comment", document(MaxDocumentTextLength + 1), 0, true},
        {"at the bound, with its own comment", withOwnComment(atBound, atBound), 0, false},
        {"within the allowance, with its own comment", withOwnComment(atAllowance, atAllowance), 0,
         false},
        {"within the allowance, a line after its own comment",
         withOwnComment(atAllowance, atAllowance) + "\r\n", 0, false},
        {"past the allowance, with its own comment", withOwnComment(pastAllowance, pastAllowance),
         0, true},
        {"within the allowance, a forged comment", atAllowance + "\r\n" + forged, 0, true},
        {"at the bound, a forged comment", atBound + "\r\n" + forged, 0, true},
        {"within the allowance, the text changed after the comment",
         withOwnComment(atAllowance, document(MaxDocumentTextLength)), 0, true},
        {"a small file with a forged comment", small + "\r\n" + forged, 0, false},
        {"a forged comment longer than a whole text",
         small + "\r\n<!--" + FileInfoMarker().toLatin1() + QByteArray(MaxDocumentTextLength, 'A') +
             FileInfoMarker().toLatin1() + "-->",
         0, true},
        {"a save's bytes before the comment, within the allowance", atAllowance, SavedTextAllowance,
         false},
        {"a save's bytes before the comment, past the allowance", pastAllowance, SavedTextAllowance,
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto refused = [](const std::function<void()> &read) {
            try {
                read();
            } catch (const xml::TooLargeError &error) {
                EXPECT_TRUE(error.Message().startsWith(u"A fájl túl nagy: "_s));
                return true;
            }
            return false;
        };
        if (c.checkAllowance == 0) {
            EXPECT_EQ(refused([&] { (void)Document::parse(c.bytes, DocumentReadOptions()); }),
                      c.refused);
        }
        EXPECT_EQ(refused([&] {
                      Document::checkParses(c.bytes, DocumentReadOptions(), c.checkAllowance);
                  }),
                  c.refused);
    }
}

// A file the program saved in another encoding than UTF-8 holds the digest of its tree written out
// in UTF-8 (a template's with its declaration naming its encoding, a request's naming UTF-8): its
// comment is its own as well, and a forged one is not.
TEST(XmlReading, TheProgramsOwnFileInAnotherEncodingMayHoldWhatItsSaveFilledIn)
{
    QString text = u"<?xml version=\"1.0\" encoding=\"windows-1250\"?><r>"_s;
    for (qsizetype left = MaxDocumentTextLength + SavedTextAllowance; left > 0;) {
        const qsizetype n = std::min<qsizetype>(left, MaxDocumentValueLength);
        text += u"<v>"_s + QString(n, u'ő') + u"</v>"_s;
        left -= n;
    }
    text += u"</r>"_s;
    for (const bool declaredUtf8 : {false, true}) {
        SCOPED_TRACE(declaredUtf8 ? "a request's digest" : "a template's digest");
        auto output = Document::parse(text, StoreReadOptions()); // no text bound
        output->setEncoding(u"windows-1250"_s);
        QString hashed = output->toString();
        if (declaredUtf8)
            hashed.replace(u"windows-1250"_s, u"UTF-8"_s);
        Node comment = output->createComment(QString());
        WriteFileInfo(SHA1HexOfString(hashed), {}, {}, comment);
        output->documentNode().appendChild(comment);
        const QByteArray own = output->toBytes();
        ASSERT_TRUE(own.contains("\xF5\xF5"));
        EXPECT_NO_THROW((void)Document::parse(own, DocumentReadOptions()));
        comment.setText(FileInfoMarker() + u"eJwLyM9OzVFIzs8rSc0rUcjILy5JLFZIyszL"_s +
                        FileInfoMarker());
        const QByteArray forged = output->toBytes();
        EXPECT_THROW((void)Document::parse(forged, DocumentReadOptions()), xml::TooLargeError);
    }
}

// The files we read are UTF-8, ISO-8859-2, Windows-1250 or UTF-16. A file in an encoding in
// which the markup is not written in ASCII bytes (EBCDIC, UCS-4, UTF-7 with its encoded signs),
// or a UTF-16 file whose declaration would switch the parser to another encoding part way, is
// refused as damaged; the encodings whose markup is ASCII open, under any of their names.
TEST(XmlReading, AFileInAnEncodingWeDoNotReadIsRefused)
{
    const QString body = u"<r a=\"1\">x</r>"_s;
    auto declaration = [](const char *encoding) {
        return u"<?xml version=\"1.0\" encoding=\"%1\"?>"_s.arg(QLatin1StringView(encoding));
    };
    const struct
    {
        const char *name;
        QByteArray bytes;
    } refused[] = {
        {"EBCDIC", toEbcdic(declaration("IBM037") + body)},
        {"EBCDIC declared as UTF-8", toEbcdic(declaration("UTF-8") + body)},
        {"UCS-4", QByteArray("\0\0\0<\0\0\0r\0\0\0/\0\0\0>", 16)},
        {"UTF-7", (declaration("UTF-7") + u"<r a+AD0AIg-1+ACI->x</r>"_s).toLatin1()},
        {"ISO-2022-JP", (declaration("ISO-2022-JP") + body).toLatin1()},
        {"Shift_JIS after blanks",
         (u"<?xml version=\"1.0\""_s + QString(300, u' ') + u"encoding='Shift_JIS'?>"_s + body)
             .toLatin1()},
        {"UTF-16LE declared big-endian", toUtf16(declaration("UTF-16BE") + body, true, true)},
        {"UTF-16BE declared little-endian", toUtf16(declaration("UTF-16LE") + body, false, false)},
        {"UTF-16 declared Latin-2", toUtf16(declaration("ISO-8859-2") + body, true, false)},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        try {
            (void)Document::parse(c.bytes, DocumentReadOptions());
            ADD_FAILURE() << "parsed";
        } catch (const xml::ParseError &error) {
            EXPECT_TRUE(error.Message().contains(u"kódolású fájlt"_s))
                << error.Message().toStdString();
        }
    }
    const struct
    {
        const char *name;
        QByteArray bytes;
    } read[] = {
        {"no declaration", body.toUtf8()},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + (declaration("utf-8") + body).toUtf8()},
        {"latin2", (declaration("latin2") + body).toLatin1()},
        {"CP1250", (declaration("CP1250") + body).toLatin1()},
        {"US-ASCII", (declaration("US-ASCII") + body).toLatin1()},
        {"UTF-16LE declared", toUtf16(declaration("UTF-16LE") + body, true, false)},
        {"UTF-16 declared big-endian", toUtf16(declaration("UTF-16") + body, false, true)},
    };
    for (const auto &c : read) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Document> doc;
        ASSERT_NO_THROW(doc = Document::parse(c.bytes, DocumentReadOptions()));
        EXPECT_EQ(doc->documentElement().attributeValue(u"a"_s), u"1"_s);
        EXPECT_EQ(doc->documentElement().text(), u"x"_s);
    }
}

// Each refusal of a read is told in the program's words, whichever layer found it: the parser's
// faults with their line and column, the scan's with the encoding or the bound, a file too large
// with the bound its thousands grouped.
TEST(XmlReading, EachRefusalIsWordedAsTheUserReadsIt)
{
    using xml::ParseFault;
    const struct
    {
        xml::ParseReport report;
        QString message;
    } cases[] = {
        {{ParseFault::Unstarted, 0, 0, 0, 0, {}}, u"Az XML elemző nem indítható."_s},
        {{ParseFault::Malformed, 2, 7, 0, 0, u"Opening and ending tag mismatch: b and c"_s},
         u"Hibás XML fájl (2. sor, 7. oszlop): Opening and ending tag mismatch: b and c"_s},
        {{ParseFault::DocumentType, 1, 12, 0, 0, {}},
         u"Hibás XML fájl (1. sor, 12. oszlop): a fájl dokumentumtípus-deklarációt (DTD) "
         u"tartalmaz"_s},
        {{ParseFault::TooDeep, 1, 2000, 256, 257, {}},
         u"Hibás XML fájl (1. sor, 2000. oszlop): az elemek több mint 256 szint mélyen vannak "
         u"egymásba ágyazva"_s},
        {{ParseFault::Encoding, 0, 0, 0, 0, u"EBCDIC"_s},
         u"Hibás XML fájl: a program nem olvas EBCDIC kódolású fájlt."_s},
        {{ParseFault::ElementAttributes, 0, 0, 256, 257, {}},
         u"Hibás XML fájl: egy elemnek több mint 256 attribútuma van."_s},
        {{ParseFault::Text, 0, 0, 1000000, 1000001, {}},
         u"A fájl túl nagy: szövegei együtt több mint 1 000 000 karaktert tesznek ki."_s},
        {{ParseFault::Elements, 0, 0, 200000, 200001, {}},
         u"A fájl túl nagy: több mint 200 000 elemet tartalmaz."_s},
        {{ParseFault::Nodes, 0, 0, 200000, 200001, {}},
         u"A fájl túl nagy: több mint 200 000 elemet, megjegyzést és feldolgozási utasítást "
         u"tartalmaz."_s},
        {{ParseFault::Attributes, 0, 0, 10000, 10001, {}},
         u"A fájl túl nagy: több mint 10 000 attribútumot tartalmaz."_s},
        {{ParseFault::NameBytes, 0, 0, 25600000, 25600001, {}},
         u"A fájl túl nagy: elemeinek és attribútumainak nevei együtt több mint 25 600 000 bájtot "
         u"tesznek ki."_s},
        {{ParseFault::DistinctNames, 0, 0, 20000, 20001, {}},
         u"A fájl túl nagy: elemeinek és attribútumainak több mint 20 000 különböző neve van."_s},
        {{ParseFault::TextRuns, 0, 0, 1378000, 1378001, {}},
         u"A fájl túl nagy: több mint 1 378 000 szövegrészt tartalmaz a jelölések között."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        EXPECT_EQ(ParseFaultMessage(c.report), c.message);
    }
    // The options of every read word its refusals so.
    for (const xml::ParseOptions *options :
         {&DocumentReadOptions(), &DocumentReadOptions(true), &StoreReadOptions()}) {
        try {
            (void)Document::parse(QByteArray("<a>\n<b></c></a>"), *options);
            ADD_FAILURE() << "read";
        } catch (const xml::ParseError &error) {
            EXPECT_EQ(error.Message(), ParseFaultMessage(error.Report()));
            EXPECT_TRUE(error.Message().startsWith(u"Hibás XML fájl (2. sor, "_s));
        }
    }
}

} // namespace framework_xmlreading_test
} // namespace
