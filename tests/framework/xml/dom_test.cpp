#include "framework/xml/dom.h"
#include "framework/xml/domfreeing.h"
#include "framework/xml/domlimits.h"
#include "framework/xml/domvalues.h"

#include "framework/docutils.h"
#include "framework/usermessages.h"
#include "framework/valuelimits.h"
#include "framework/visualdoccommon.h"

#include <gtest/gtest.h>

#include "support/hangguard.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include <sys/stat.h>

namespace {
namespace framework_xml_dom_test {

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

TEST(XmlDom, TextElementConventions)
{
    struct Case
    {
        const char *name;
        const char *xml;
        bool textElement;  // before reading
        const char *value; // nullptr: reading throws
        const char *after; // the element after reading
    };
    const Case cases[] = {
        {"one text child", "<a>x</a>", true, "x", "<a>x</a>"},
        {"no children", "<a/>", false, "", "<a></a>"},
        {"cdata child", "<a><![CDATA[<b>]]></a>", true, "<b>", "<a>&lt;b&gt;</a>"},
        // CDATA is character data: one text with the text around it.
        {"cdata among text", "<a>Dr. <![CDATA[Példa]]> Éva</a>", true, "Dr. Példa Éva",
         "<a>Dr. Példa Éva</a>"},
        {"cdata, then an element", "<a><![CDATA[x]]><b/></a>", false, nullptr, "<a>x<b/></a>"},
        {"element child", "<a><b/></a>", false, nullptr, "<a><b/></a>"},
        {"mixed content", "<a>x<b/></a>", false, nullptr, "<a>x<b/></a>"},
        // A comment or processing instruction in a value is no part of it: the text around it
        // is the value.
        {"comment child", "<a><!--c--></a>", false, nullptr, "<a><!--c--></a>"},
        {"comment among text", "<a>Dr. <!--c-->Példa</a>", true, "Dr. Példa", "<a>Dr. Példa</a>"},
        {"instruction among text", "<a>Dr. <?p x?>Pél<!--c-->da</a>", true, "Dr. Példa",
         "<a>Dr. Példa</a>"},
        {"comment beside an element", "<a><!--c--><b/></a>", false, nullptr, "<a><!--c--><b/></a>"},
        {"Hungarian text", "<a>Árvíztűrő tükörfúrógép</a>", true, "Árvíztűrő tükörfúrógép",
         "<a>Árvíztűrő tükörfúrógép</a>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = parse(c.xml);
        Node a = doc->documentElement();
        EXPECT_EQ(a.isTextElement(), c.textElement);
        if (c.value) {
            EXPECT_EQ(a.text(), QString::fromUtf8(c.value));
            EXPECT_TRUE(a.isTextElement());
        } else {
            EXPECT_THROW(a.text(), xml::Error);
            EXPECT_THROW(a.setText(u"y"_s), xml::Error);
        }
        EXPECT_EQ(rootXml(*doc), QString::fromUtf8(c.after));
    }
}

TEST(XmlDom, WritingTextKeepsTheTextNode)
{
    auto doc = parse("<a><b>x</b><c/></a>");
    Node b = doc->documentElement().child(0);
    const Node textNode = b.firstChild();
    b.setText(u"ő & <y>"_s);
    EXPECT_EQ(b.firstChild(), textNode);
    doc->documentElement().child(1).setText(u"z"_s);
    EXPECT_EQ(rootXml(*doc), u"<a><b>ő &amp; &lt;y&gt;</b><c>z</c></a>"_s);
    Node attr = b.setAttribute(u"k"_s, u"a\"b"_s);
    EXPECT_EQ(attr.text(), u"a\"b"_s);
    attr.setText(u"&x;"_s); // taken literally, never as an entity reference
    EXPECT_EQ(b.attributeValue(u"k"_s), u"&x;"_s);
}

TEST(XmlDom, MoveInsertRemoveKeepIdentity)
{
    auto doc = parse("<a><b/><c/><d/></a>");
    Node a = doc->documentElement();
    Node b = a.child(0), c = a.child(1), d = a.child(2);

    a.insertChild(0, d); // move the last child to the front
    EXPECT_EQ(a.child(0), d);
    EXPECT_EQ(a.child(1), b);
    EXPECT_EQ(a.child(2), c);

    Node removed = a.removeChild(1);
    EXPECT_EQ(removed, b);
    EXPECT_TRUE(removed.parent().isNull());
    EXPECT_FALSE(removed.isInTree());
    EXPECT_EQ(removed.localName(), u"b"_s); // still alive, out of the tree
    a.appendChild(removed);
    EXPECT_EQ(a.indexOf(b), 2);
    a.appendChild(d); // the first becomes the last
    EXPECT_EQ(rootXml(*doc), u"<a><c/><b/><d/></a>"_s);

    // Two text nodes next to each other are not merged: identity matters more than tidiness.
    Node t1 = doc->createTextNode(u"x"_s), t2 = doc->createTextNode(u"y"_s);
    Node e = doc->createElement(u"e"_s);
    e.appendChild(t1);
    e.appendChild(t2);
    EXPECT_EQ(e.childCount(), 2);
    EXPECT_EQ(e.child(0), t1);
    EXPECT_EQ(e.child(1), t2);

    EXPECT_THROW(a.insertChild(5, doc->createElement(u"x"_s)), xml::Error);
    EXPECT_THROW(b.appendChild(a), xml::Error); // into its own subtree
    EXPECT_TRUE(a.child(3).isNull());
}

TEST(XmlDom, NewChildrenTakeTheParentsNamespace)
{
    auto doc = parse(R"(<ck:a xmlns:ck="urn:k" xmlns="urn:d"><b/></ck:a>)");
    Node a = doc->documentElement();
    EXPECT_EQ(a.prefix(), u"ck"_s);
    EXPECT_EQ(a.namespaceUri(), u"urn:k"_s);
    EXPECT_EQ(a.localName(), u"a"_s);
    EXPECT_EQ(a.nodeName(), u"ck:a"_s);
    EXPECT_EQ(a.child(0).namespaceUri(), u"urn:d"_s);

    Node c = doc->createElement(a.prefix() + u":c"_s, a.namespaceUri());
    a.appendChild(c);
    EXPECT_EQ(c.prefix(), u"ck"_s);
    EXPECT_EQ(c.namespaceUri(), u"urn:k"_s);
    EXPECT_TRUE(c.namespaceDeclarations().isEmpty()); // the binding in scope serves
    Node d = doc->createElement(u"x:d"_s, u"urn:x"_s);
    a.appendChild(d);
    EXPECT_EQ(
        rootXml(*doc),
        uR"(<ck:a xmlns:ck="urn:k" xmlns="urn:d"><b/><ck:c/><x:d xmlns:x="urn:x"/></ck:a>)"_s);
    EXPECT_EQ(a.lookupNamespaceUri(u""_s), u"urn:d"_s);
}

// Copying elements and texts from one document into another goes over the stored bytes: the names
// and texts arrive as they were, special characters are escaped when written, the new element
// sits in its parent's namespace, and an empty text leaves the element empty.
TEST(XmlDom, ElementsAndTextsCopyAcrossDocuments)
{
    auto source = parse(R"(<a xmlns="urn:a"><név>Kovács &amp; Társa &lt;"Kft."&gt;</név>)"
                        R"(<üres></üres><név>második</név><vegyes>x<b/>y</vegyes></a>)");
    const Node first = source->documentElement().firstChild();
    const Node empty = first.nextSibling();
    const Node second = empty.nextSibling();
    const Node mixed = second.nextSibling();

    auto target = parse(R"(<ck:r xmlns:ck="urn:ck"/>)");
    Node r = target->documentElement();
    const quint64 before = target->changeCount();
    Node copy = r.appendNewChildElementLike(first);
    copy.copyTextOf(first);
    Node emptyCopy = r.appendNewChildElementLike(empty);
    (void)empty.text(); // gives the source element its empty text node
    emptyCopy.copyTextOf(empty);
    Node secondCopy = r.appendNewChildElementLike(second);
    secondCopy.copyTextOf(second);
    EXPECT_GT(target->changeCount(), before);
    EXPECT_FALSE(emptyCopy.hasChildNodes());
    EXPECT_EQ(copy.text(), u"Kovács & Társa <\"Kft.\">"_s);
    EXPECT_EQ(copy.namespaceUri(), u"urn:ck"_s);
    EXPECT_EQ(rootXml(*target),
              uR"(<ck:r xmlns:ck="urn:ck"><ck:név>Kovács &amp; Társa &lt;"Kft."&gt;</ck:név>)"
              uR"(<ck:üres/><ck:név>második</ck:név></ck:r>)"_s);
    EXPECT_EQ(Document::parse(target->toBytes())->documentElement().firstChild().text(),
              copy.text());

    // Equal names of one document share their identity; other names and other nodes do not.
    EXPECT_EQ(first.nameIdentity(), second.nameIdentity());
    EXPECT_NE(first.nameIdentity(), empty.nameIdentity());
    EXPECT_NE(first.nameIdentity(), nullptr);
    EXPECT_EQ(first.firstChild().nameIdentity(), nullptr);
    EXPECT_EQ(target->documentNode().nameIdentity(), nullptr);

    // What is no text element, or an element that holds something already, is refused unchanged.
    EXPECT_THROW(copy.copyTextOf(second), xml::Error);
    EXPECT_THROW(r.lastChild().nextSibling().copyTextOf(first), xml::Error);
    Node fresh = r.appendNewChildElementLike(mixed);
    EXPECT_THROW(fresh.copyTextOf(mixed), xml::Error);
    EXPECT_THROW(fresh.appendNewChildElementLike(first.firstChild()), xml::Error);
    EXPECT_THROW(first.firstChild().appendNewChildElementLike(first), xml::Error);
    EXPECT_FALSE(fresh.hasChildNodes());
    // An element read empty (which leaves it an empty text) takes a text as one without children.
    (void)fresh.text();
    fresh.copyTextOf(second);
    EXPECT_EQ(fresh.childCount(), 1);
    EXPECT_EQ(fresh.xml(), u"<ck:vegyes>második</ck:vegyes>"_s);
    EXPECT_EQ(copy.text(), u"Kovács & Társa <\"Kft.\">"_s);
}

TEST(XmlDom, AttributesKeepTheirOrder)
{
    auto doc = parse(R"(<a xmlns:xsi="urn:xsi" z="1" b="2" xsi:t="3"/>)");
    Node a = doc->documentElement();
    ASSERT_EQ(a.attributeCount(), 3);
    EXPECT_EQ(a.attribute(0).localName(), u"z"_s);
    EXPECT_EQ(a.attribute(2).nodeName(), u"xsi:t"_s);
    EXPECT_EQ(a.attributeValue(u"xsi:t"_s), u"3"_s);
    EXPECT_TRUE(a.attributeNode(u"t"_s).isNull()); // names are qualified
    a.setAttribute(u"c"_s, u"4"_s);
    a.setAttribute(u"z"_s, u"5"_s);
    EXPECT_EQ(a.attribute(0).text(), u"5"_s);
    EXPECT_EQ(a.attribute(3).localName(), u"c"_s);
    EXPECT_EQ(a.attribute(3).parent(), a);
    a.removeAttribute(u"b"_s);
    EXPECT_EQ(rootXml(*doc), uR"(<a xmlns:xsi="urn:xsi" z="5" xsi:t="3" c="4"/>)"_s);
}

TEST(XmlDom, DeclarationIsTopLevelNodeZero)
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

TEST(XmlDom, WhiteSpaceOnlyTextIsDroppedUnlessAsked)
{
    const char *indented = "<a>\n  <b> x </b>\n  <c>   </c>\n</a>";
    auto doc = parse(indented);
    EXPECT_EQ(rootXml(*doc), u"<a><b> x </b><c/></a>"_s);
    auto kept = parse(indented, true);
    EXPECT_EQ(kept->documentElement().childCount(), 5);
    EXPECT_EQ(kept->documentElement().child(3).text(), u"   "_s);
}

TEST(XmlDom, HostileOrBrokenInputGivesAnError)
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
            Document::parse(c.data);
            ADD_FAILURE() << "parsed";
        } catch (const xml::ParseError &e) {
            message = e.Message();
            EXPECT_TRUE(e.Message().startsWith(u"Hibás XML fájl ("_s)) << e.what();
        }
        // The check without a tree refuses the same bytes with the same words.
        try {
            Document::checkParses(c.data);
            ADD_FAILURE() << "checked";
        } catch (const xml::ParseError &e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
    try {
        Document::parse(QByteArray("<a>\n<b></c></a>"));
        ADD_FAILURE();
    } catch (const xml::ParseError &e) {
        EXPECT_EQ(e.Line(), 2);
        EXPECT_GT(e.Column(), 0);
    }
}

// Whatever parses passes the check that builds no tree, in any encoding its declaration names.
TEST(XmlDom, TheReadBackCheckAcceptsWhatParses)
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
        EXPECT_NO_THROW(Document::checkParses(bytes));
    }
}

TEST(XmlDom, EncodingsRoundTrip)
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

TEST(XmlDom, CanonicalTextIgnoresEmptyTextAndLayout)
{
    auto a = parse("<a><b/><c>x</c></a>");
    auto b = parse("<a>\n  <b></b>\n  <c>x</c>\n</a>");
    EXPECT_EQ(a->canonicalText(), b->canonicalText());
    a->documentElement().child(0).text(); // reading leaves an empty text node
    EXPECT_EQ(a->canonicalText(), b->canonicalText());
    a->documentElement().child(1).setText(u"y"_s);
    EXPECT_NE(a->canonicalText(), b->canonicalText());
}

TEST(XmlDom, CloneAndImport)
{
    auto doc = parse(R"(<p:a xmlns:p="urn:p" k="v"><p:b>x</p:b></p:a>)");
    Node copy = doc->documentElement().clone(true);
    EXPECT_FALSE(copy.isInTree());
    EXPECT_EQ(copy.xml(), doc->documentElement().xml());
    Document other;
    Node imported = other.importNode(doc->documentElement().child(0), true);
    other.documentNode().appendChild(imported);
    EXPECT_EQ(other.documentElement().namespaceUri(), u"urn:p"_s);
    EXPECT_EQ(Document::parse(other.toString())->documentElement().text(), u"x"_s);
}

TEST(XmlDom, LoadsOnlyRegularFiles)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"cső.xml"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &path : {dir.filePath(u"nincs.xml"_s), fifo, u"/dev/zero"_s, dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_THROW(Document::load(path), xml::Error);
    }
}

// XML 1.0 cannot hold most control characters: text with one never enters a document, so that
// every document can be written and read back.
TEST(XmlDom, TextThatXmlCannotHoldIsRefused)
{
    struct Case
    {
        const char *name;
        QString text;
        bool holds;
        QString clean;
    };
    const Case cases[] = {
        {"tab and line ends", u"a\tb\r\nc"_s, true, u"a\tb\r\nc"_s},
        {"vertical tab", u"a\u000Bb"_s, false, u"ab"_s},
        {"form feed and escape", u"\u000Ca\u001B"_s, false, u"a"_s},
        {"nul", QString(QChar(0)) + u"a"_s, false, u"a"_s},
        {"pair outside the basic plane", u"a😀b"_s, true, u"a😀b"_s},
        {"lone high surrogate", u"a"_s + QChar(0xD83D) + u"b"_s, false, u"ab"_s},
        {"lone low surrogate", QChar(0xDE00) + u"b"_s, false, u"b"_s},
        {"U+FFFE", u"a\uFFFE"_s, false, u"a"_s},
        {"Hungarian", u"Árvíztűrő „x”"_s, true, u"Árvíztűrő „x”"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(xml::isXmlText(c.text), c.holds);
        EXPECT_EQ(xml::withoutNonXmlCharacters(c.text), c.clean);
        auto doc = parse("<a k=\"v\">x</a>");
        Node a = doc->documentElement();
        if (c.holds) {
            a.setText(c.text);
            a.setAttribute(u"k"_s, c.text);
            auto again = Document::parse(doc->toBytes(), xml::ParseOptions{true});
            EXPECT_EQ(again->documentElement().text(), c.text);
            EXPECT_EQ(again->documentElement().attributeValue(u"k"_s), c.text);
            continue;
        }
        EXPECT_THROW(a.setText(c.text), xml::Error);
        EXPECT_THROW(a.setAttribute(u"k"_s, c.text), xml::Error);
        EXPECT_THROW(doc->createTextNode(c.text), xml::Error);
        EXPECT_THROW(doc->createComment(c.text), xml::Error);
        EXPECT_EQ(rootXml(*doc), u"<a k=\"v\">x</a>"_s); // unchanged
    }
}

// A document in a multi-byte encoding is written as one unit: one byte-order mark, and the
// declaration and line breaks in the same encoding as the rest.
TEST(XmlDom, WrittenInItsOwnEncodingItParsesAgain)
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

TEST(XmlDom, AnElementInNoNamespaceStaysInNone)
{
    auto doc = parse("<a xmlns=\"urn:d\"/>");
    doc->documentElement().appendChild(doc->createElement(u"b"_s));
    const QString text = doc->toString();
    EXPECT_EQ(text, u"<a xmlns=\"urn:d\"><b xmlns=\"\"/></a>"_s);
    EXPECT_EQ(Document::parse(text)->documentElement().firstChild().namespaceUri(), u""_s);
}

TEST(XmlDom, PeekingLeavesAnEmptyElementAlone)
{
    auto doc = parse("<a><b/><c>x</c></a>");
    const Node a = doc->documentElement();
    EXPECT_EQ(a.child(0).peekText(), u""_s);
    EXPECT_EQ(a.child(1).peekText(), u"x"_s);
    EXPECT_EQ(Node().peekText(), u""_s);
    EXPECT_EQ(rootXml(*doc), u"<a><b/><c>x</c></a>"_s);
    EXPECT_THROW(a.peekText(), xml::Error); // element content is still not text
}

// Child positions come from a cursor that the document keeps per element with many children: a
// long mixed run of reads and edits, checked against a plain walk of the sibling links.
TEST(XmlDom, ChildPositionsStayRightThroughEdits)
{
    auto doc = parse("<r/>");
    Node root = doc->documentElement();
    Node other = root.insertNewChildElement(-1, u"másik"_s);
    QList<Node> expected;
    for (int i = 0; i < 40; ++i)
        expected.append(root.insertNewChildElement(0, u"e"_s));
    expected.append(other);
    std::reverse(expected.begin(), expected.end() - 1);
    auto walk = [&root] {
        QList<Node> nodes;
        for (Node c = root.firstChild(); c; c = c.nextSibling())
            nodes.append(c);
        return nodes;
    };
    ASSERT_EQ(walk(), expected);
    quint32 seed = 12345;
    auto next = [&seed](int bound) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % quint32(bound));
    };
    for (int step = 0; step < 3000; ++step) {
        const int count = int(expected.size());
        switch (next(7)) {
        case 0: { // insert a new element somewhere
            const int at = next(count + 1);
            expected.insert(at, root.insertNewChildElement(at == count ? -1 : at, u"n"_s));
            break;
        }
        case 1: // remove one
            if (count > 1) {
                const int at = next(count);
                root.removeChild(expected.takeAt(at));
            }
            break;
        case 2: { // move one within the element
            const int from = next(count);
            const Node node = expected.takeAt(from);
            const int to = next(count);
            root.insertChild(to == count - 1 ? -1 : to, node);
            expected.insert(to, node);
            break;
        }
        case 3: // the children of a child change meanwhile
            Node(expected.at(next(count))).insertNewChildElement(0, u"unoka"_s);
            break;
        case 4: // a text read makes an empty element a text element: not the root's children
            if (const Node &n = expected.at(next(count)); !n.hasChildNodes())
                (void)n.text();
            break;
        default: { // reads from anywhere
            const int at = next(count + 2);
            EXPECT_EQ(root.child(at), at < count ? expected.at(at) : Node()) << step;
            EXPECT_EQ(root.childCount(), count) << step;
            if (at < count) {
                EXPECT_EQ(root.indexOf(expected.at(at)), at) << step;
            }
        }
        }
    }
    EXPECT_EQ(walk(), expected);
    EXPECT_EQ(root.childCount(), expected.size());
}

TEST(XmlDom, UserDataStaysWithItsNodeOnly)
{
    auto doc = parse("<r a=\"1\"><x/></r>");
    Node root = doc->documentElement();
    Node x = root.firstChild();
    Node a = root.attributeNode(u"a"_s);
    int marks[4] = {};
    x.setUserData(&marks[0]);
    a.setUserData(&marks[1]);
    doc->documentNode().setUserData(&marks[2]);
    EXPECT_EQ(x.userData(), &marks[0]);
    EXPECT_EQ(a.userData(), &marks[1]);
    EXPECT_EQ(doc->documentNode().userData(), &marks[2]);
    EXPECT_EQ(root.userData(), nullptr);
    // The document node's own pointer is the layer's: the document is still found from a node.
    EXPECT_EQ(x.ownerDocument(), doc.get());
    // Copies start without one, in the same document or another.
    EXPECT_EQ(root.clone(true).firstChild().userData(), nullptr);
    EXPECT_EQ(root.clone(true).attributeNode(u"a"_s).userData(), nullptr);
    Document other;
    EXPECT_EQ(other.importNode(x, true).userData(), nullptr);
    // A node taken out of the tree keeps it.
    root.removeChild(x);
    EXPECT_EQ(x.userData(), &marks[0]);
}

// The change count moves with every edit that can change the canonical text.
TEST(XmlDom, ChangeCountMovesWithEveryEdit)
{
    const std::pair<const char *, std::function<void(Document &)>> edits[] = {
        {"text", [](Document &d) { d.documentElement().firstChild().setText(u"új"_s); }},
        {"attribute value", [](Document &d) { d.documentElement().setAttribute(u"a"_s, u"2"_s); }},
        {"new attribute", [](Document &d) { d.documentElement().setAttribute(u"b"_s, u"1"_s); }},
        {"removed attribute", [](Document &d) { d.documentElement().removeAttribute(u"a"_s); }},
        {"new element", [](Document &d) { d.documentElement().insertNewChildElement(0, u"n"_s); }},
        {"element named like another",
         [](Document &d) { d.documentElement().appendNewChildElementLike(d.documentElement()); }},
        {"copied text",
         [](Document &d) {
             d.documentElement().lastChild().copyTextOf(d.documentElement().firstChild());
         }},
        {"removed element",
         [](Document &d) { d.documentElement().removeChild(d.documentElement().firstChild()); }},
        {"moved element",
         [](Document &d) { d.documentElement().appendChild(d.documentElement().firstChild()); }},
        {"namespace",
         [](Document &d) { d.documentElement().declareNamespace(u"p"_s, u"urn:p"_s); }},
        {"comment", [](Document &d) { d.documentNode().appendChild(d.createComment(u"c"_s)); }},
        {"declaration", [](Document &d) { d.setDeclaration(u"1.0"_s, u"windows-1250"_s); }},
        {"encoding", [](Document &d) { d.setEncoding(QString()); }},
    };
    for (const auto &[name, edit] : edits) {
        SCOPED_TRACE(name);
        auto doc =
            parse("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r a=\"1\"><x>régi</x><y/></r>");
        const quint64 before = doc->changeCount();
        const QByteArray text = doc->canonicalText();
        (void)doc->documentElement().lastChild().text(); // reading changes nothing that counts
        EXPECT_EQ(doc->changeCount(), before);
        EXPECT_EQ(doc->canonicalText(), text);
        edit(*doc);
        EXPECT_GT(doc->changeCount(), before);
    }
}

// Two states of a document have equal digests exactly when their canonical texts are equal,
// through edits inside the root and beside it, nodes moved across the root's border, and a text
// longer than the digest's blocks.
TEST(XmlDom, CanonicalDigestFollowsTheCanonicalText)
{
    auto doc = parse("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r a=\"1\"><x>régi</x><y/></r>");
    const auto root = [&] { return doc->documentElement(); };
    const std::pair<const char *, std::function<void()>> steps[] = {
        {"read only", [&] { (void)root().lastChild().text(); }},
        {"comment beside the root",
         [&] { doc->documentNode().appendChild(doc->createComment(u"c"_s)); }},
        {"that comment edited", [&] { doc->documentNode().lastChild().setText(u"d"_s); }},
        {"and back", [&] { doc->documentNode().lastChild().setText(u"c"_s); }},
        {"text inside", [&] { root().firstChild().setText(u"új"_s); }},
        {"text back", [&] { root().firstChild().setText(u"régi"_s); }},
        {"the comment moved into the root",
         [&] { root().appendChild(doc->documentNode().lastChild()); }},
        {"and out again", [&] { doc->documentNode().appendChild(root().lastChild()); }},
        {"a long text", [&] { root().firstChild().setText(QString(100000, u'é')); }},
        {"one letter of it", [&] { root().firstChild().setText(QString(99999, u'é') + u'e'); }},
        {"the root replaced by a copy",
         [&] {
             Node copy = root().clone(true);
             doc->documentNode().removeChild(root());
             doc->documentNode().insertChild(1, copy);
         }},
        {"declaration", [&] { doc->setDeclaration(u"1.0"_s, u"windows-1250"_s); }},
    };
    QList<QByteArray> texts{doc->canonicalText()};
    QList<QByteArray> digests{doc->canonicalDigest()};
    for (const auto &[name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        const QByteArray text = doc->canonicalText();
        const QByteArray digest = doc->canonicalDigest();
        EXPECT_EQ(digest.size(), 16);
        EXPECT_EQ(doc->canonicalDigest(), digest); // asking again changes nothing
        for (qsizetype i = 0; i < texts.size(); ++i)
            EXPECT_EQ(digest == digests.at(i), text == texts.at(i)) << "against state " << i;
        texts.append(text);
        digests.append(digest);
    }
}

// The digest keeps the parts of the items of long lists (four levels below the root) and works
// out again only those changed since: it still follows the canonical text through every kind of
// change of an item, and a document read from the same text has the same digest.
TEST(XmlDom, CanonicalDigestFollowsChangesInsideKeptItems)
{
    QByteArray text = "<r><k><g><s>";
    for (int i = 0; i < 40; ++i)
        text += "<i n=\"" + QByteArray::number(i) + "\"><p><q>" + QByteArray::number(i) +
                "</q><e/></p></i>";
    text += "</s></g></k></r>";
    auto doc = parse(text.constData());
    const auto item = [&](int i) {
        return doc->documentElement().firstChild().firstChild().firstChild().child(i);
    };
    const std::pair<const char *, std::function<void()>> steps[] = {
        {"a text deep in an item", [&] { item(3).firstChild().firstChild().setText(u"x"_s); }},
        {"and back", [&] { item(3).firstChild().firstChild().setText(u"3"_s); }},
        {"an empty element read", [&] { (void)item(5).firstChild().lastChild().text(); }},
        {"an attribute of an item", [&] { item(7).setAttribute(u"n"_s, u"hét"_s); }},
        {"an item removed", [&] { item(9).parent().removeChild(item(9)); }},
        {"an item moved", [&] { item(0).parent().appendChild(item(0)); }},
        {"an item replaced by its copy",
         [&] {
             Node copy = item(2).clone(true);
             item(2).parent().insertChild(3, copy);
             item(2).parent().removeChild(item(2));
         }},
        {"the copy changed", [&] { item(2).firstChild().firstChild().setText(u"másolat"_s); }},
        {"a new item", [&] { item(1).parent().appendChild(item(1).clone(true)); }},
        {"its text", [&] { item(39).firstChild().firstChild().setText(u"új"_s); }},
        {"a comment in an item", [&] { item(4).appendChild(doc->createComment(u"c"_s)); }},
        {"read again", [&] { doc->reparse(); }},
        {"a text after the re-read", [&] { item(6).firstChild().firstChild().setText(u"6b"_s); }},
    };
    QList<QByteArray> texts{doc->canonicalText()};
    QList<QByteArray> digests{doc->canonicalDigest()};
    for (const auto &[name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        const QByteArray canonical = doc->canonicalText();
        const QByteArray digest = doc->canonicalDigest();
        EXPECT_EQ(doc->canonicalDigest(), digest);
        for (qsizetype i = 0; i < texts.size(); ++i)
            EXPECT_EQ(digest == digests.at(i), canonical == texts.at(i)) << "against state " << i;
        EXPECT_EQ(parse(doc->toBytes().constData())->canonicalDigest(), digest);
        texts.append(canonical);
        digests.append(digest);
    }
}

// A re-read document is what its text says; the handles taken before stay safe to touch.
TEST(XmlDom, ReparseInPlace)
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

// Names, attribute values and texts reach libxml2 in UTF-8 of every width: one to three bytes,
// a character beyond the basic plane (a surrogate pair, in values), and a value longer than a
// short buffer. The texts are written as they are; the values read back the same.
TEST(XmlDom, NamesAndValuesAreWrittenInUtf8OfEveryWidth)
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

// No element of our files has more than a few attributes: one with more than 256 is a damaged
// file, found before the parser (whose duplicate check takes quadratic time) sees it, in any of
// the encodings we read, and at once in one we do not. Equals signs in values, texts, comments
// and CDATA do not count.
TEST(XmlDom, AnElementWithTooManyAttributesIsRefusedAtOnce)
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
    EXPECT_EQ(
        Document::parse(fine.toUtf8())->documentElement().firstChild().attributeValue(u"a255"_s),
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
        EXPECT_THROW(Document::parse(c.bytes), xml::ParseError);
        EXPECT_NO_HANG(guard);
    }
}

// The attribute count reads single bytes and UTF-16 alike: a quote of either kind hides what
// it holds up to its own closing mark (a '>' or the other quote included), a tag runs to the end
// of the data when nothing closes it, each tag counts afresh, and comments, CDATA, processing
// instructions and declarations count nothing, up to their own end.
TEST(XmlDom, TheAttributeCountSeesTheMarkupAsTheParserDoes)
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
                (void)Document::parse(bytes);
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
TEST(XmlDom, AFileAboveTheBoundsOfAWholeDocumentIsRefusedSayingWhy)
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
            EXPECT_NO_THROW(Document::checkParses(bytes));
            EXPECT_NO_THROW((void)Document::parse(bytes));
        }
        const QByteArray pastBound[] = {c.pastBound.toUtf8(), toUtf16(c.pastBound, true, true)};
        for (const QByteArray &bytes : pastBound) {
            for (bool tree : {true, false}) {
                QString message;
                try {
                    if (tree)
                        (void)Document::parse(bytes);
                    else
                        Document::checkParses(bytes);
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
TEST(XmlDom, ElementsNestedPastTheBoundAreRefusedWhileRead)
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
        for (const xml::ParseOptions &options :
             {xml::ParseOptions{}, xml::ParseOptions{true}, xml::ParseOptions{false, false}}) {
            std::unique_ptr<Document> doc;
            QString message;
            try {
                doc = Document::parse(bytes, options);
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
            EXPECT_EQ(deepest.parent().childCount(), options.preserveWhiteSpace ? 3 : 1);
        }
        bool checkRefused = false;
        try {
            Document::checkParses(bytes);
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

TEST(XmlDom, AStoreIsHeldToItsOwnNodeBounds)
{
    const xml::ParseOptions store{false, false};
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
            EXPECT_NO_THROW((void)Document::parse(encoded(c.atBound), store));
            try {
                (void)Document::parse(encoded(c.pastBound), store);
                ADD_FAILURE() << "read";
            } catch (const xml::TooLargeError &error) {
                EXPECT_TRUE(error.Message().contains(c.told)) << error.Message().toStdString();
            }
        }
    }
    // A document stays at its own bound on elements, and has none on its texts' runs.
    EXPECT_THROW((void)Document::parse(rooted(QByteArray("<e/>").repeated(MaxDocumentElements))),
                 xml::TooLargeError);
    EXPECT_NO_THROW(
        (void)Document::parse(rooted(QByteArray("<e>a</e>b").repeated(MaxDocumentElements / 2))));
}

// The parser keeps each distinct name of an element or attribute: what the names of a file add up
// to is bounded before the parse, so a file of long distinct names is refused at once. A document
// with names twice the longest the schemas hold, at the element bound, reads; a store's names are
// bounded by its file alone.
TEST(XmlDom, WhatTheNamesAddUpToIsBoundedBeforeTheParse)
{
    const auto named = [](qsizetype count, int length, bool attribute) {
        QByteArray inside;
        for (qsizetype i = 0; i < count; ++i) {
            QByteArray name = QByteArray::number(i).rightJustified(length, 'n');
            inside += attribute ? "<e " + name + "=\"\"/>" : "<" + name + "/>";
        }
        return "<r>" + inside + "</r>";
    };
    EXPECT_NO_THROW((void)Document::parse(named(MaxDocumentElements - 1, 128, false)));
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
                (void)Document::parse(bytes);
                ADD_FAILURE() << "read";
            } catch (const xml::TooLargeError &error) {
                EXPECT_TRUE(error.Message().contains(u"nevei együtt több mint"_s))
                    << error.Message().toStdString();
            }
        }
    }
    EXPECT_NO_THROW((void)Document::parse(cases[0].bytes, xml::ParseOptions{false, false}));
}

// libxml2 reads a comment, processing instruction, CDATA section or attribute value whole before
// the parse counts it: one whose bytes are past three times the text's bound (with the
// file-information comment's) is refused before the parser reads it. A processing instruction is
// no text (the program writes the preview's), so one of a text's length still reads.
TEST(XmlDom, MarkupTooLongForAnyDocumentIsRefusedBeforeTheParse)
{
    const qsizetype past = 3 * (2 * MaxDocumentTextLength + SavedTextAllowance) + 3;
    const QByteArray read[] = {
        "<r/><?p " + QByteArray(MaxDocumentTextLength, 'p') + "?>",
        "<r/><?p " + QByteArray(past - 100, 'p') + "?>",
    };
    for (const QByteArray &bytes : read)
        EXPECT_NO_THROW((void)Document::parse(bytes));
    const QByteArray refused[] = {
        "<r/><?p " + QByteArray(past, 'p') + "?>",
        "<r/><!--" + QByteArray(past, 'c') + "-->",
        "<r a=\"" + QByteArray(past, 'v') + "\"/>",
        "<r><![CDATA[" + QByteArray(past, 'x') + "]]></r>",
    };
    for (const QByteArray &bytes : refused) {
        SCOPED_TRACE(bytes.left(8).constData());
        for (const QByteArray &encoded : {bytes, toUtf16(QString::fromLatin1(bytes), true, true)}) {
            EXPECT_THROW((void)Document::parse(encoded), xml::TooLargeError);
            EXPECT_THROW(Document::checkParses(encoded), xml::TooLargeError);
        }
    }
}

// The bound keeps far from what the program writes: every file the tests keep (requests of every
// kind, templates, founding documents, extracts, the files of older versions and what their
// upgrades make) reads under it, the deepest at a tenth of it or less.
TEST(XmlDom, EveryKeptFileNestsFarWithinTheBound)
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
            doc = Document::parse(bytes);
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
TEST(XmlDom, TheProgramsOwnFileMayHoldWhatItsSaveFilledIn)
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
            EXPECT_EQ(refused([&] { (void)Document::parse(c.bytes); }), c.refused);
        }
        EXPECT_EQ(refused([&] { Document::checkParses(c.bytes, c.checkAllowance); }), c.refused);
    }
}

// A file the program saved in another encoding than UTF-8 holds the digest of its tree written out
// in UTF-8 (a template's with its declaration naming its encoding, a request's naming UTF-8): its
// comment is its own as well, and a forged one is not.
TEST(XmlDom, TheProgramsOwnFileInAnotherEncodingMayHoldWhatItsSaveFilledIn)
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
        auto output = Document::parse(text, xml::ParseOptions{false, false}); // no text bound
        output->setEncoding(u"windows-1250"_s);
        QString hashed = output->toString();
        if (declaredUtf8)
            hashed.replace(u"windows-1250"_s, u"UTF-8"_s);
        Node comment = output->createComment(QString());
        WriteFileInfo(SHA1HexOfString(hashed), {}, {}, comment);
        output->documentNode().appendChild(comment);
        const QByteArray own = output->toBytes();
        ASSERT_TRUE(own.contains("\xF5\xF5"));
        EXPECT_NO_THROW((void)Document::parse(own));
        comment.setText(FileInfoMarker() + u"eJwLyM9OzVFIzs8rSc0rUcjILy5JLFZIyszL"_s +
                        FileInfoMarker());
        const QByteArray forged = output->toBytes();
        EXPECT_THROW((void)Document::parse(forged), xml::TooLargeError);
    }
}

// The files we read are UTF-8, ISO-8859-2, Windows-1250 or UTF-16. A file in an encoding in
// which the markup is not written in ASCII bytes (EBCDIC, UCS-4, UTF-7 with its encoded signs),
// or a UTF-16 file whose declaration would switch the parser to another encoding part way, is
// refused as damaged; the encodings whose markup is ASCII open, under any of their names.
TEST(XmlDom, AFileInAnEncodingWeDoNotReadIsRefused)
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
            (void)Document::parse(c.bytes);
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
        ASSERT_NO_THROW(doc = Document::parse(c.bytes));
        EXPECT_EQ(doc->documentElement().attributeValue(u"a"_s), u"1"_s);
        EXPECT_EQ(doc->documentElement().text(), u"x"_s);
    }
}

// Text handed over as a QString is parsed as UTF-8 whatever its declaration says; an instruction
// whose target merely starts with "xml" is no declaration and stays as it was.
TEST(XmlDom, OnlyTheDeclarationsEncodingIsRewritten)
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

// The longest value of a document, in UTF-16 units: texts and attribute values at any depth, the
// adjacent texts of an element (CDATA merged in) as one, a character outside the BMP as two;
// comments, instructions and names are no values.
TEST(XmlDom, TheLongestValueIsFoundAnywhereInTheTree)
{
    const struct
    {
        const char *name;
        QByteArray xml;
        qsizetype longest;
    } cases[] = {
        {"empty", "<r/>", 0},
        {"text deep down", "<r><a><b><c>őőőőő</c></b></a><d>x</d></r>", 5},
        {"attribute", "<r a=\"1234567\"><b c=\"12\">123</b></r>", 7},
        {"text with CDATA", "<r><a>12<![CDATA[345]]>67</a></r>", 7},
        {"outside the BMP", "<r><a>😀😀x</a></r>", 5},
        {"comment and instruction",
         "<r><!--0123456789--><?pi 0123456789?><a>12</a></r><!--0123456789-->", 2},
        {"long name", "<r><abcdefghijklmnopqrstuvwxyz>1</abcdefghijklmnopqrstuvwxyz></r>", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(xml::LongestValue(*Document::parse(c.xml)), c.longest);
    }
}

// The walk that counts a document against its bounds also tells an element below an owned
// document element that nobody owns, wherever it lies (the last child's subtree is walked first):
// the open checks that nothing of a file stays unread in that walk.
TEST(XmlDom, TheTotalsWalkFindsAnElementWithoutUserData)
{
    const struct
    {
        const char *name;
        QByteArray xml;
        QList<int> unowned; // child indexes from the root; empty: every element is owned
    } cases[] = {
        {"every element owned", "<r a=\"1\"><a><b/>x</a><c/></r>", {}},
        {"first child", "<r><a/><c><d/></c></r>", {0}},
        {"deep in the middle", "<r><a><b><e/></b></a><c><d/></c></r>", {0, 0, 0}},
        {"last of all", "<r><a/><c>x<d/></c></r>", {1, 1}},
    };
    int owner = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = Document::parse(c.xml);
        const xml::DocumentTotals plain = xml::TotalsOf(*doc);
        bool unowned = true;
        // The document element owns nothing yet: nothing below it is asked about.
        xml::TotalsOf(*doc, &unowned);
        EXPECT_FALSE(unowned);
        std::vector<Node> pending{doc->documentElement()};
        while (!pending.empty()) {
            const Node element = pending.back();
            pending.pop_back();
            element.setUserData(&owner);
            for (Node child = element.firstChild(); child; child = child.nextSibling())
                if (child.isElement())
                    pending.push_back(child);
        }
        Node left = doc->documentElement();
        for (const int index : c.unowned)
            left = left.child(index);
        if (!c.unowned.isEmpty())
            left.setUserData(nullptr);
        const xml::DocumentTotals totals = xml::TotalsOf(*doc, &unowned);
        EXPECT_EQ(unowned, !c.unowned.isEmpty());
        EXPECT_EQ(totals.Text, plain.Text);
        EXPECT_EQ(totals.Nodes, plain.Nodes);
        EXPECT_EQ(totals.Attributes, plain.Attributes);
        // The walk that takes the digest on the way tells the same.
        bool digestWalkUnowned = !unowned;
        const xml::DocumentTotals digestWalk = doc->totalsKeepingDigest(&digestWalkUnowned);
        EXPECT_EQ(digestWalkUnowned, unowned);
        EXPECT_EQ(digestWalk.Text, plain.Text);
    }
}

// The totals that the digest's walk works out are those of TotalsOf, in documents with every
// kind of node, blank texts kept or not, and lists deep enough for the digests kept of their
// items; also when those digests were kept by an earlier digest, so that the walk need not go
// through their subtrees to digest them. The digest it keeps is the one canonicalDigest()
// takes of the same text in a document that never kept one.
TEST(XmlDom, TheDigestsWalkCountsAsTheTotalsWalk)
{
    const QByteArray items = "<l><i n=\"1\"><p>egy &amp; kettő</p><q/>\n  </i><i><p>három</p>"
                             "<!--megjegyzés--><![CDATA[<négy>]]></i></l>";
    const QByteArray deep = "<d1><d2><d3>" + items + items + "</d3></d2></d1>";
    const struct
    {
        const char *name;
        QByteArray xml;
        bool keepBlanks;
    } cases[] = {
        {"flat", "<r a=\"Á\" b=\"\"><x>szöveg</x><y/></r>", false},
        {"around the root", "<?pi eleje?><!--előtte--><r><x>1</x></r><!--utána-->", false},
        {"namespaces", "<r xmlns=\"urn:a\" xmlns:b=\"urn:b\"><b:x b:c=\"1\">2</b:x></r>", false},
        {"kept items, blanks dropped", "<r>\n  " + deep + "\n</r>", false},
        {"kept items, blanks kept", "<r>\n  " + deep + "\n  <z>  </z>\n</r>", true},
        {"lone blank text", "<r><x> </x><y>\t</y></r>", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool keptBefore : {false, true}) {
            SCOPED_TRACE(keptBefore ? "digests kept before" : "no digest kept");
            auto doc = Document::parse(c.xml, xml::ParseOptions{c.keepBlanks});
            const QByteArray fresh =
                Document::parse(c.xml, xml::ParseOptions{c.keepBlanks})->canonicalDigest();
            if (keptBefore) {
                ASSERT_EQ(doc->canonicalDigest(), fresh);
                // A change beside the kept items makes the document element's digest stale.
                doc->documentElement().setAttribute(u"új"_s, u"érték"_s);
                doc->documentElement().removeAttribute(u"új"_s);
            }
            const xml::DocumentTotals expected = xml::TotalsOf(*doc);
            const xml::DocumentTotals counted = doc->totalsKeepingDigest();
            EXPECT_EQ(counted.Text, expected.Text);
            EXPECT_EQ(counted.Nodes, expected.Nodes);
            EXPECT_EQ(counted.Attributes, expected.Attributes);
            EXPECT_EQ(doc->canonicalDigest(), fresh);
            // What the walk keeps is renewed by a later change as any kept digest is.
            Node first = doc->documentElement().firstChild();
            while (first && !first.isElement())
                first = first.nextSibling();
            ASSERT_TRUE(first);
            first.setAttribute(u"változott"_s, u"1"_s);
            EXPECT_NE(doc->canonicalDigest(), fresh);
        }
    }
}

// Placing an element at a running position does what finding it by hand did: comments at the
// position passed over, an element of the name at the position taken, one later moved there,
// else a new one made at the position (or last when the position is -1 or past the end); the
// position then stands just after it. Every position of every child list below is tried, with
// names given as literals and as texts made at run time.
TEST(XmlDom, PlacingAtARunningPositionFindsMovesOrCreates)
{
    // The placement as the builds made it, step by step with the general calls.
    const auto byHand = [](Node parent, int &position, const QString &name, bool &created) {
        if (position >= 0) {
            const int count = parent.childCount();
            Node child = parent.child(position);
            while (position < count && child.isComment()) {
                ++position;
                child = child.nextSibling();
            }
        }
        if (parent.childCount() < position)
            position = -1;
        Node node;
        created = true;
        if (position < 0) {
            node = parent.insertNewChildElement(-1, name);
        } else {
            const Node atPosition = parent.child(position);
            for (Node child = atPosition; child && created; child = child.nextSibling())
                if (child.isElement() && child.hasLocalName(name)) {
                    if (child != atPosition)
                        parent.insertChild(position, child);
                    node = child;
                    created = false;
                }
            if (created)
                node = parent.insertNewChildElement(atPosition ? position : -1, name);
        }
        position = position == -1 ? parent.childCount() : position + 1;
        return node;
    };
    const QByteArray lists[] = {
        "<r/>",
        "<r><a/><b/><c/></r>",
        "<r><!--1--><a/><!--2--><!--3--><b>x</b>szöveg<c/><!--4--></r>",
        "<r xmlns=\"urn:k\"><c/><b/><a/><b/></r>",
        // long enough for the document's cursor over the children
        "<r><a/><b/><c/><d/><e/><f/><g/><h/><i/><j/><k/><l/><m/><n/><o/><p/><q/><!--x--><b/>"
        "<s/><t/><u/><v/><w/><x/><y/><z/></r>",
    };
    const QString literals[] = {u"a"_s, u"b"_s, u"c"_s, u"új"_s};
    for (const QByteArray &list : lists) {
        const int count = Document::parse(list)->documentElement().childCount();
        for (const QString &literal : literals) {
            for (const bool madeAtRunTime : {false, true}) {
                const QString name =
                    madeAtRunTime ? QString(literal.constData(), literal.size()) : literal;
                for (int start = -1; start <= count + 1; ++start) {
                    SCOPED_TRACE((list + " " + name.toUtf8() + (madeAtRunTime ? " (made)" : "") +
                                  " at " + QByteArray::number(start))
                                     .toStdString());
                    auto expectedDoc = Document::parse(list);
                    auto doc = Document::parse(list);
                    int expectedPosition = start;
                    int position = start;
                    bool expectedCreated = false;
                    bool created = !expectedCreated;
                    const Node expected = byHand(expectedDoc->documentElement(), expectedPosition,
                                                 name, expectedCreated);
                    const Node placed =
                        doc->documentElement().placeChildElement(position, name, created);
                    EXPECT_EQ(created, expectedCreated);
                    EXPECT_EQ(position, expectedPosition);
                    EXPECT_EQ(doc->documentElement().indexOf(placed),
                              expectedDoc->documentElement().indexOf(expected));
                    EXPECT_EQ(placed.namespaceUri(), expected.namespaceUri());
                    EXPECT_EQ(doc->toString(), expectedDoc->toString());
                    // The next placement from there goes on as by hand.
                    const Node next =
                        doc->documentElement().placeChildElement(position, u"b"_s, created);
                    const Node expectedNext = byHand(expectedDoc->documentElement(),
                                                     expectedPosition, u"b"_s, expectedCreated);
                    EXPECT_EQ(position, expectedPosition);
                    EXPECT_EQ(doc->documentElement().indexOf(next),
                              expectedDoc->documentElement().indexOf(expectedNext));
                    EXPECT_EQ(doc->toString(), expectedDoc->toString());
                }
            }
        }
    }
    // Not an element: refused, nothing made.
    auto doc = parse("<r a=\"1\"/>");
    int position = 0;
    bool created = false;
    EXPECT_THROW(doc->documentElement().attribute(0).placeChildElement(position, u"a"_s, created),
                 xml::Error);
    EXPECT_EQ(doc->documentElement().childCount(), 0);
}

// Many names given by turns as literals, which share the slots the document keeps them in, and
// names made at run time at addresses that other texts take next: each element gets its own.
TEST(XmlDom, PlacedNamesStayTheirOwn)
{
    auto doc = parse("<r/>");
    Node root = doc->documentElement();
    QStringList expected;
    int position = 0;
    for (int round = 0; round < 3; ++round) {
        for (const QString &name : {u"Név"_s, u"Cím"_s, u"Ország"_s, u"Irányítószám"_s,
                                    u"Helység"_s, u"Közterület"_s, u"Házszám"_s}) {
            bool created = false;
            root.placeChildElement(position, name, created);
            expected << name;
            // A text made and freed at once: the next may take its address.
            const QString made = name + QString::number(round);
            root.placeChildElement(position, made, created);
            expected << made;
            EXPECT_TRUE(created);
        }
    }
    QStringList names;
    for (Node child = root.firstChild(); child; child = child.nextSibling())
        names << child.localName();
    EXPECT_EQ(names, expected);
}

// The comparisons that read no QString answer as the QStrings read would, and change the
// document as reading it would: a leading byte order mark reads as nothing in a value and in a
// name, an empty element is left with an empty text, an element with an element in it throws.
TEST(XmlDom, ComparingWithoutReadingAnswersAsTheReadTexts)
{
    const struct
    {
        const char *name;
        QByteArray xml;
        QList<int> path; // child indexes from the root; -1: the root's first attribute
    } cases[] = {
        {"text element", "<r><a>Árvíztűrő</a></r>", {0}},
        {"empty element", "<r><a/></r>", {0}},
        {"empty text", "<r><a></a></r>", {0}},
        {"element content", "<r><a><b/></a></r>", {0}},
        {"text with CDATA", "<r><a>x<![CDATA[<y>]]></a></r>", {0}},
        {"leading byte order mark",
         "<r><a>\xEF\xBB\xBF"
         "x</a></r>",
         {0}},
        {"byte order mark alone", "<r><a>\xEF\xBB\xBF</a></r>", {0}},
        {"two byte order marks", "<r><a>\xEF\xBB\xBF\xEF\xBB\xBF</a></r>", {0}},
        {"byte order mark inside", "<r><a>x\xEF\xBB\xBF</a></r>", {0}},
        {"outside the BMP", "<r><a>😀x</a></r>", {0}},
        {"name after a byte order mark",
         "<r><\xEF\xBB\xBF"
         "a>x</\xEF\xBB\xBF"
         "a></r>",
         {0}},
        {"attribute", "<r k=\"ő &amp; x\"/>", {-1}},
        {"empty attribute", "<r k=\"\"/>", {-1}},
        {"prefixed attribute", "<r xmlns:p=\"urn:p\" p:k=\"1\"/>", {-1}},
        {"default namespace", "<r xmlns=\"urn:d\"><a>1</a></r>", {0}},
        {"prefixed element", "<r xmlns:p=\"urn:p\"><p:a>1</p:a></r>", {0}},
        {"comment", "<r><!--Árvíz--></r>", {0}},
        {"instruction", "<r><?pi x?></r>", {0}},
    };
    const QString candidates[] = {QString(), u""_s,          u"x"_s,     u"\uFEFFx"_s, u"\uFEFF"_s,
                                  u"a"_s,    u"Árvíztűrő"_s, u"ő & x"_s, u"x<y>"_s,    u"😀x"_s,
                                  u"1"_s,    u"k"_s,         u"p:k"_s,   u"urn:p"_s,   u"urn:d"_s,
                                  u"pi"_s,   u"Árvíz"_s,     u"r"_s};
    const auto nodeAt = [](const Document &doc, const QList<int> &path) {
        Node node = doc.documentElement();
        for (const int index : path)
            node = index < 0 ? node.attribute(0) : node.child(index);
        return node;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString &candidate : candidates) {
            SCOPED_TRACE(candidate.toStdString());
            const auto read = Document::parse(c.xml);
            const auto compared = Document::parse(c.xml);
            const Node readNode = nodeAt(*read, c.path);
            const Node comparedNode = nodeAt(*compared, c.path);
            ASSERT_FALSE(readNode.isNull());
            EXPECT_EQ(comparedNode.hasLocalName(candidate), readNode.localName() == candidate);
            EXPECT_EQ(comparedNode.hasPrefix(), !readNode.prefix().isEmpty());
            EXPECT_EQ(comparedNode.hasNamespaceUri(candidate),
                      readNode.namespaceUri() == candidate);
            bool readThrew = false;
            bool same = false;
            try {
                same = readNode.text() == candidate;
            } catch (const xml::Error &) {
                readThrew = true;
            }
            if (readThrew) {
                EXPECT_THROW((void)comparedNode.textEquals(candidate), xml::Error);
            } else {
                EXPECT_EQ(comparedNode.textEquals(candidate), same);
            }
            EXPECT_EQ(compared->toBytes(), read->toBytes());
        }
    }
    EXPECT_TRUE(Node().textEquals(QString()));
    EXPECT_FALSE(Node().textEquals(u"x"_s));
    EXPECT_TRUE(Node().hasLocalName(QString()));
    EXPECT_FALSE(Node().hasNamespaceUri(u"urn:p"_s));
}

// The tree freed a piece at a time goes from its end, the deepest node first, each call freeing
// what it was asked to; nodes made or taken out through the layer, in the tree or out of it, go
// with the rest, whether the tree was freed to the end or the document goes halfway.
TEST(XmlDom, TheTreeFreedPieceByPiece)
{
    const auto build = [] {
        auto doc = parse("<a xmlns:p=\"urn:p\"><b x=\"1\">t</b><!--c--><p:d/><g/></a>");
        Node a = doc->documentElement();
        a.removeChild(3);                          // out of the tree: kept by the document
        a.appendChild(doc->createElement(u"e"_s)); // made and put in the tree
        (void)doc->createComment(u"kint"_s);       // made and left out
        return doc;
    };
    auto doc = build();
    const QStringList steps = {
        u"<a xmlns:p=\"urn:p\"><b x=\"1\">t</b><!--c--><p:d/></a>"_s,
        u"<a xmlns:p=\"urn:p\"><b x=\"1\">t</b><!--c--></a>"_s,
        u"<a xmlns:p=\"urn:p\"><b x=\"1\">t</b></a>"_s,
        u"<a xmlns:p=\"urn:p\"><b x=\"1\"/></a>"_s,
        u"<a xmlns:p=\"urn:p\"/>"_s,
    };
    ASSERT_EQ(rootXml(*doc), u"<a xmlns:p=\"urn:p\"><b x=\"1\">t</b><!--c--><p:d/><e/></a>"_s);
    for (const QString &step : steps) {
        SCOPED_TRACE(step.toStdString());
        EXPECT_TRUE(xml::FreeSomeNodes(*doc, 1));
        EXPECT_EQ(rootXml(*doc), step);
    }
    EXPECT_FALSE(xml::FreeSomeNodes(*doc, 1));
    EXPECT_TRUE(doc->documentElement().isNull());
    doc.reset();

    doc = build();
    EXPECT_TRUE(xml::FreeSomeNodes(*doc, 3));
    EXPECT_EQ(rootXml(*doc), u"<a xmlns:p=\"urn:p\"><b x=\"1\">t</b></a>"_s);
    doc.reset(); // the rest goes with the document
}

} // namespace framework_xml_dom_test
} // namespace
