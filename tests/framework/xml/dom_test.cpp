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

// A document written a piece at a time gives the bytes toBytes() gives, in pieces short of the
// whole for a large one.
TEST(XmlDom, WrittenPieceByPieceItGivesTheBytesOfToBytes)
{
    const QByteArray value = QByteArray("Árvíztűrő &amp; &lt;\"x\"&gt; ").repeated(2000);
    struct Case
    {
        const char *name;
        QByteArray text;
        bool inPieces;
    };
    const Case cases[] = {
        {"declared UTF-8, comments beside the root",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--a--><r k=\"&quot;\"><e>" + value +
             "</e><f/></r><!--b-->",
         true},
        {"no declaration", "<r>" + value + "</r>", true},
        {"declared ISO-8859-2", "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><r>\xE1</r>",
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = Document::parse(c.text, xml::ParseOptions{true});
        Node added = doc->createElement(u"új"_s);
        added.setText(u"ő"_s);
        doc->documentElement().appendChild(added);
        QByteArray written;
        int pieces = 0;
        doc->writeBytes([&](QByteArrayView piece) {
            written += piece;
            ++pieces;
        });
        EXPECT_EQ(written, doc->toBytes());
        EXPECT_EQ(pieces > 3, c.inPieces) << pieces;
    }
    auto created = std::make_unique<Document>();
    created->setDeclaration(u"1.0"_s, u"UTF-8"_s);
    created->setDocumentElement(created->createElement(u"r"_s));
    QByteArray written;
    created->writeBytes([&](QByteArrayView piece) { written += piece; });
    EXPECT_EQ(written, created->toBytes());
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
