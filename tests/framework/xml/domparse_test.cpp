#include "framework/xml/dom.h"
#include "framework/xml/domlimits.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <string_view>
#include <vector>

// The DOM layer's parse: what a read builds of the bytes, and how it holds them to its caller's
// bounds and reports what it refuses.

namespace {
namespace framework_xml_domparse_test {

using namespace Qt::Literals::StringLiterals;
using xml::Document;
using xml::Node;
using xml::NodeKind;

namespace {

std::unique_ptr<Document> parse(const char *text, bool keepBlanks = false)
{
    return Document::parse(QByteArray(text), xml::ParseOptions{keepBlanks});
}

QString rootXml(const Document &doc)
{
    return doc.documentElement().xml();
}

} // namespace

TEST(XmlDomParse, DeclarationIsTopLevelNodeZero)
{
    auto doc = parse("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--c--><a/>");
    Node top = doc->documentNode();
    ASSERT_EQ(top.childCount(), 3);
    EXPECT_EQ(top.child(0).kind(), NodeKind::Declaration);
    EXPECT_EQ(top.child(1).kind(), NodeKind::Comment);
    EXPECT_EQ(top.child(2), doc->documentElement());
    top.insertChild(1, doc->createProcessingInstruction(u"xml-stylesheet"_s, u"href=\"x\""_s));
    top.insertChild(3, doc->createComment(u"after"_s)); // between the old comment and the root
    EXPECT_EQ(doc->toString(),
              u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<?xml-stylesheet href=\"x\"?>\r\n<!--c-->\r\n<!--after-->\r\n<a/>"_s);
    EXPECT_THROW(top.insertChild(0, doc->createComment(u"x"_s)), xml::Error);

    auto bare = parse("<a/>");
    EXPECT_FALSE(bare->hasDeclaration());
    EXPECT_EQ(bare->documentNode().child(0), bare->documentElement());
    EXPECT_EQ(bare->toString(), u"<a/>"_s);
}

TEST(XmlDomParse, WhiteSpaceOnlyTextIsDroppedUnlessAsked)
{
    const char *indented = "<a>\n  <b> x </b>\n  <c>   </c>\n</a>";
    auto doc = parse(indented);
    EXPECT_EQ(rootXml(*doc), u"<a><b> x </b><c/></a>"_s);
    auto kept = parse(indented, true);
    EXPECT_EQ(kept->documentElement().childCount(), 5);
    EXPECT_EQ(kept->documentElement().child(3).text(), u"   "_s);
}

// Whatever parses passes the check that builds no tree, in any encoding its declaration names.
TEST(XmlDomParse, TheReadBackCheckAcceptsWhatParses)
{
    const QByteArray documents[] = {
        "<a/>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<a x=\"1\"><!--c--><b>Győr</b><?pi d?></a>",
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?><a>\xF5\xFB</a>",
        "<p:a xmlns:p=\"urn:p\" xmlns=\"urn:d\"><b><![CDATA[x < "
        "y]]></b><p:c>&amp;&#x151;</p:c></p:a>",
    };
    for (const QByteArray &bytes : documents) {
        SCOPED_TRACE(bytes.constData());
        ASSERT_NO_THROW(Document::parse(bytes));
        EXPECT_NO_THROW(Document::checkParses(bytes, {}));
    }
}

TEST(XmlDomParse, EncodingsRoundTrip)
{
    auto doc = parse("<?xml version=\"1.0\" encoding=\"windows-1250\"?><a>\xF5\xFB</a>");
    EXPECT_EQ(doc->documentElement().text(), u"őű"_s);
    doc->documentElement().setText(u"őű€ñ"_s); // ñ is not in code page 1250
    const QByteArray bytes = doc->toBytes();
    EXPECT_TRUE(bytes.contains("\xF5\xFB")) << bytes.constData();
    auto again = Document::parse(bytes);
    EXPECT_EQ(again->documentElement().text(), u"őű€ñ"_s);
    EXPECT_EQ(Document::parse(doc->toString())->documentElement().text(), u"őű€ñ"_s);
}

// A document in a multi-byte encoding is written as one unit: one byte-order mark, and the
// declaration and line breaks in the same encoding as the rest.
TEST(XmlDomParse, WrittenInItsOwnEncodingItParsesAgain)
{
    for (const char *encoding : {"UTF-16", "UTF-16LE", "UTF-16BE", "ISO-8859-2", "windows-1250"}) {
        SCOPED_TRACE(encoding);
        auto doc = parse("<?xml version=\"1.0\"?><!--előtte--><a k=\"ő\">őű€ñ😀</a><!--utána-->");
        doc->setEncoding(QString::fromLatin1(encoding));
        const QByteArray bytes = doc->toBytes();
        auto again = Document::parse(bytes);
        EXPECT_EQ(again->documentElement().text(), u"őű€ñ😀"_s);
        EXPECT_EQ(again->documentElement().attributeValue(u"k"_s), u"ő"_s);
        EXPECT_EQ(again->documentNode().childCount(), 4); // the declaration, two comments, a
        EXPECT_EQ(again->documentNode().lastChild().nodeValue(), u"utána"_s);
        EXPECT_EQ(again->encoding().toUpper(), QString::fromLatin1(encoding).toUpper());
        EXPECT_LE(bytes.count("\xFF\xFE") + bytes.count("\xFE\xFF"), 1);
    }
}

// A re-read document is what its text says; the handles taken before stay safe to touch.
TEST(XmlDomParse, ReparseInPlace)
{
    auto doc = parse("<?xml version=\"1.0\" encoding=\"windows-1250\"?><!--elotte-->"
                     "<r xmlns=\"urn:r\"><o xmlns=\"urn:o\"><c>\xF5  \xFB</c></o>\n  <d/></r>",
                     true);
    const Document *same = doc.get();
    Node root = doc->documentElement();
    Node c = root.firstChild().firstChild();
    root.insertChild(0, c); // its namespace record is o's, but the text does not say so
    ASSERT_EQ(c.namespaceUri(), u"urn:o"_s);
    const QByteArray bytes = doc->toBytes();

    doc->reparse();

    EXPECT_EQ(doc.get(), same);
    EXPECT_EQ(doc->toBytes(), QByteArray(bytes).replace("\n  ", "")); // the blanks are gone
    EXPECT_EQ(doc->encoding(), u"windows-1250"_s);
    ASSERT_TRUE(doc->hasDeclaration());
    EXPECT_EQ(doc->documentNode().firstChild().kind(), NodeKind::Declaration);
    EXPECT_EQ(doc->documentNode().child(1).nodeValue(), u"elotte"_s);
    const Node newC = doc->documentElement().firstChild();
    EXPECT_EQ(newC.namespaceUri(), u"urn:r"_s);
    EXPECT_EQ(newC.text(), u"ő  ű"_s);
    EXPECT_NE(doc->documentElement(), root);
    EXPECT_EQ(root.localName(), u"r"_s); // still readable memory, no longer the document
    EXPECT_EQ(c.text(), u"ő  ű"_s);

    auto bare = parse("<a><b/></a>");
    bare->reparse();
    EXPECT_FALSE(bare->hasDeclaration());
    EXPECT_EQ(bare->toString(), u"<a><b/></a>"_s);
}

// Names, attribute values and texts reach libxml2 in UTF-8 of every width: one to three bytes,
// a character beyond the basic plane (a surrogate pair, in values), and a value longer than a
// short buffer. The texts are written as they are; the values read back the same.
TEST(XmlDomParse, NamesAndValuesAreWrittenInUtf8OfEveryWidth)
{
    const struct
    {
        QString name;
        QString text;
    } cases[] = {
        {u"abc"_s, u"abc"_s},
        {u"Árvíztűrő"_s, u"Árvíztűrő tükörfúrógép"_s},
        {u"ElemＡＢ"_s, u"€ → ∑ ＡＢ"_s},
        {u"Elem"_s, u"😀 a🎉b"_s},
        {QString(100, u'ő') + u"ＡＢ"_s, QString(300, u'ő') + u"€😀"_s + QString(300, u'x')},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.left(20).toStdString());
        const auto doc = Document::parse(QByteArray("<r xmlns:p=\"urn:p\"/>"));
        Node element = doc->documentElement().insertNewChildElement(-1, c.name);
        element.setText(c.text);
        element.setAttribute(u"érték"_s, c.text);
        element.setAttribute(u"p:érték"_s, c.text + u"!"_s);
        const QByteArray bytes = doc->toBytes();
        EXPECT_TRUE(bytes.contains(u"<%1 érték="_s.arg(c.name).toUtf8()));
        EXPECT_TRUE(bytes.contains(u">%2</%1>"_s.arg(c.name, c.text).toUtf8()));
        const auto reread = Document::parse(bytes);
        const Node read = reread->documentElement().firstChild();
        EXPECT_EQ(read.localName(), c.name);
        EXPECT_EQ(read.text(), c.text);
        EXPECT_EQ(read.attributeValue(u"érték"_s), c.text);
        EXPECT_EQ(read.attributeValue(u"p:érték"_s), c.text + u"!"_s);
    }
}

// Text handed over as a QString is parsed as UTF-8 whatever its declaration says; an instruction
// whose target merely starts with "xml" is no declaration and stays as it was.
TEST(XmlDomParse, OnlyTheDeclarationsEncodingIsRewritten)
{
    auto declared = Document::parse(u"<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><r>ő</r>"_s);
    EXPECT_EQ(declared->documentElement().text(), u"ő"_s);
    const QString text = u"<?xmlt encoding=\"?><r a=\"1\">x</r>"_s;
    auto doc = Document::parse(text);
    EXPECT_EQ(doc->documentElement().attributeValue(u"a"_s), u"1"_s);
    auto again = Document::parse(doc->toString());
    EXPECT_EQ(again->documentElement().text(), u"x"_s);
    EXPECT_EQ(again->documentNode().firstChild().nodeValue(), u"encoding=\""_s);
}

// The parse holds a file to the bounds its caller gives and reports which one it went past, with
// the bound, what it had counted and, for a fault the parser met, where: the size kinds as
// TooLargeError, the others as ParseError, the check without a tree as the parse. The message is
// the caller's words of the report; without them, a plain account for a log. Without the bounds
// the same bytes read.
TEST(XmlDomParse, TheCallersBoundsHoldAndTheReportSaysWhich)
{
    using xml::ParseFault;
    const struct
    {
        const char *name;
        std::function<void(xml::ParseLimits &)> set;
        QByteArray bytes;
        ParseFault fault;
        qint64 bound;
        qint64 count;
        int line;
    } cases[] = {
        {"text", [](xml::ParseLimits &l) { l.text = 5; }, "<a>abcdef</a>", ParseFault::Text, 5, 6,
         0},
        {"an attribute's text", [](xml::ParseLimits &l) { l.text = 5; }, "<a b=\"abcdef\"/>",
         ParseFault::Text, 5, 6, 0},
        {"elements", [](xml::ParseLimits &l) { l.nodes = 2; }, "<a><b/><c/></a>",
         ParseFault::Elements, 2, 3, 0},
        {"elements and comments", [](xml::ParseLimits &l) { l.nodes = 2; }, "<a><!--x--><b/></a>",
         ParseFault::Nodes, 2, 3, 0},
        {"attributes", [](xml::ParseLimits &l) { l.attributes = 2; },
         "<a x=\"1\"><b y=\"2\" z=\"3\"/></a>", ParseFault::Attributes, 2, 3, 0},
        {"attributes of one element", [](xml::ParseLimits &l) { l.elementAttributes = 2; },
         "<a x=\"1\" y=\"2\" z=\"3\"/>", ParseFault::ElementAttributes, 2, 3, 0},
        {"names", [](xml::ParseLimits &l) { l.nameBytes = 4; }, "<abc><de/></abc>",
         ParseFault::NameBytes, 4, 5, 0},
        {"distinct names", [](xml::ParseLimits &l) { l.distinctNames = 3; },
         "<a x=\"1\"><b x=\"2\"/><a/><c/></a>", ParseFault::DistinctNames, 3, 4, 0},
        {"runs of text", [](xml::ParseLimits &l) { l.textRuns = 1; }, "<a>x<b/>y<c/>z</a>",
         ParseFault::TextRuns, 1, 2, 0},
        {"nesting", [](xml::ParseLimits &l) { l.depth = 2; }, "<a>\n<b>\n<c/></b></a>",
         ParseFault::TooDeep, 2, 3, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_THROW((void)Document::parse(c.bytes, {}));
        xml::ParseOptions options;
        c.set(options.limits);
        std::vector<xml::ParseReport> described;
        options.describe = [&described](const xml::ParseReport &report) {
            described.push_back(report);
            return u"szavai"_s;
        };
        for (const bool tree : {true, false}) {
            SCOPED_TRACE(tree ? "parse" : "check");
            try {
                if (tree)
                    (void)Document::parse(c.bytes, options);
                else
                    Document::checkParses(c.bytes, options);
                ADD_FAILURE() << "read";
            } catch (const xml::ParseError &error) {
                EXPECT_EQ(error.Fault(), c.fault);
                EXPECT_EQ(error.Report().bound, c.bound);
                EXPECT_EQ(error.Report().count, c.count);
                EXPECT_EQ(error.Line(), c.line);
                EXPECT_EQ(dynamic_cast<const xml::TooLargeError *>(&error) != nullptr,
                          c.fault != ParseFault::TooDeep &&
                              c.fault != ParseFault::ElementAttributes);
                EXPECT_EQ(error.Message(), u"szavai"_s);
                ASSERT_FALSE(described.empty());
                EXPECT_EQ(described.back().fault, c.fault);
            }
        }
        options.describe = nullptr;
        try {
            (void)Document::parse(c.bytes, options);
            ADD_FAILURE() << "read";
        } catch (const xml::ParseError &error) {
            EXPECT_FALSE(error.Message().isEmpty());
        }
    }
    const struct
    {
        const char *name;
        QByteArray bytes;
        ParseFault fault;
        int line;
        QString reason;
    } faults[] = {
        {"not well-formed", "<a>\n<b></c></a>", ParseFault::Malformed, 2, {}},
        {"a document type", "<!DOCTYPE a>\n<a/>", ParseFault::DocumentType, -1, {}},
        {"an encoding the scan cannot read", "\x4C\x6F\xA7\x94", ParseFault::Encoding, 0,
         u"EBCDIC"_s},
        {"a declared one", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><a/>",
         ParseFault::Encoding, 0, u"SHIFT_JIS"_s},
    };
    for (const auto &c : faults) {
        SCOPED_TRACE(c.name);
        try {
            (void)Document::parse(c.bytes, {});
            ADD_FAILURE() << "read";
        } catch (const xml::TooLargeError &) {
            ADD_FAILURE() << "told as too large";
        } catch (const xml::ParseError &error) {
            EXPECT_EQ(error.Fault(), c.fault);
            if (c.line >= 0) { // -1: wherever the parser stopped
                EXPECT_EQ(error.Line(), c.line);
            }
            if (c.fault == ParseFault::Malformed) {
                EXPECT_FALSE(error.Report().reason.isEmpty());
            } else {
                EXPECT_EQ(error.Report().reason, c.reason);
            }
        }
    }
}

// A comment of the caller's file-information shape after the root element is counted apart from
// the text's bound, and the file may go past the bound by the allowance once the caller finds the
// comment vouches for it: by the bytes, else (a file in another encoding) by the tree. Inside the
// root, or without a recogniser, such a comment is text like any other.
TEST(XmlDomParse, TheCallersOwnCommentIsCountedApart)
{
    struct Recogniser : xml::FileInfoRecogniser
    {
        bool isShaped(std::string_view comment) const override
        {
            return comment.size() >= 2 && comment.starts_with('#') && comment.ends_with('#');
        }
        bool vouchesForBytes(const QByteArray &data) const override
        {
            ++byBytes;
            return data.endsWith("<!--#ok#-->");
        }
        bool vouchesForTree(Document &document) const override
        {
            ++byTree;
            return document.documentNode().lastChild().nodeValue() == u"#fa#"_s;
        }
        mutable int byBytes = 0;
        mutable int byTree = 0;
    } recogniser;
    xml::ParseOptions options;
    options.limits.text = 10;
    options.limits.fileInfoAllowance = 3;
    options.fileInfo = &recogniser;
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool withRecogniser;
        bool refused;
    } cases[] = {
        {"at the bound with the comment", "<a>0123456789</a><!--#ok#-->", true, false},
        {"within the allowance, vouched for", "<a>0123456789abc</a><!--#ok#-->", true, false},
        {"past the allowance", "<a>0123456789abcd</a><!--#ok#-->", true, true},
        {"within the allowance, not vouched for", "<a>0123456789ab</a><!--#no#-->", true, true},
        {"vouched for by the tree", "<a>0123456789ab</a><!--#fa#-->", true, false},
        {"within the allowance without a comment", "<a>0123456789ab</a>", true, true},
        {"inside the root", "<a>0123456789<!--#ok#--></a>", true, true},
        {"without a recogniser", "<a>0123456789</a><!--#ok#-->", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        xml::ParseOptions read = options;
        if (!c.withRecogniser)
            read.fileInfo = nullptr;
        bool refused = false;
        try {
            (void)Document::parse(c.bytes, read);
        } catch (const xml::TooLargeError &error) {
            refused = true;
            EXPECT_EQ(error.Fault(), xml::ParseFault::Text);
            EXPECT_EQ(error.Report().bound, 10);
        }
        EXPECT_EQ(refused, c.refused);
    }
    EXPECT_GT(recogniser.byBytes, 0);
    EXPECT_GT(recogniser.byTree, 0);
}

} // namespace framework_xml_domparse_test
} // namespace
