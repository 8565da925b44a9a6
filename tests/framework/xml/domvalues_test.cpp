#include "framework/xml/dom.h"
#include "framework/xml/domvalues.h"

#include <gtest/gtest.h>

#include <QString>

// What the DOM layer tells of a whole document's values: the longest, the totals, and the walk that
// takes the digest counting as the totals' walk.

namespace {
namespace framework_xml_domvalues_test {

using namespace Qt::Literals::StringLiterals;
using xml::Document;
using xml::Node;

// The longest value of a document, in UTF-16 units: texts and attribute values at any depth, the
// adjacent texts of an element (CDATA merged in) as one, a character outside the BMP as two;
// comments, instructions and names are no values.
TEST(XmlDomValues, TheLongestValueIsFoundAnywhereInTheTree)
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
TEST(XmlDomValues, TheTotalsWalkFindsAnElementWithoutUserData)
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
TEST(XmlDomValues, TheDigestsWalkCountsAsTheTotalsWalk)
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

} // namespace framework_xml_domvalues_test
} // namespace
