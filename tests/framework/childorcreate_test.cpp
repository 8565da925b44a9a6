/*
 * Checks two lookups among the children of an XML node, both by local name. One returns the first
 * matching element or appends an empty one and returns that; the other follows a slash-separated
 * path and gives a null node where a step is missing. Each test runs a table of cases on parsed
 * text and compares the serialised tree with the expected one, so an unwanted change shows up as
 * well as a wrong result.
 */
#include "framework/childorcreate.h"
#include "framework/xmlreading.h"

#include <gtest/gtest.h>

namespace {
namespace framework_childorcreate_test {

using namespace Qt::Literals::StringLiterals;

TEST(ChildOrCreate, FindsTheFirstOrAppendsAnEmptyOne)
{
    struct Case
    {
        const char *name, *xml, *child, *after;
        bool created;
    };
    const Case cases[] = {
        {"present: the first one, nothing changes", "<A><C/><B>x</B><B>y</B></A>", "B",
         "<A><C/><B>x</B><B>y</B></A>", false},
        {"missing: appended after the siblings", "<A><C/>t</A>", "B", "<A><C/>t<B/></A>", true},
        {"a comment of that name does not count", "<A><!--B--></A>", "B", "<A><!--B--><B/></A>",
         true},
        {"created in the parent's namespace", "<p:A xmlns:p=\"urn:x\"><p:C/></p:A>", "B",
         "<p:A xmlns:p=\"urn:x\"><p:C/><p:B/></p:A>", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Parsed afresh for each case, because the call may add an element to the tree.
        const auto document = xml::Document::parse(QByteArray(c.xml), DocumentReadOptions());
        const xml::Node root = document->documentElement();
        const int before = root.childCount();
        const xml::Node child = ChildOrCreate(root, QString::fromUtf8(c.child));
        EXPECT_EQ(child.localName(), QString::fromUtf8(c.child));
        EXPECT_EQ(child.parent(), root);
        EXPECT_EQ(root.childCount(), before + (c.created ? 1 : 0));
        EXPECT_EQ(root.xml(), QString::fromUtf8(c.after));
        EXPECT_EQ(ChildOrCreate(root, QString::fromUtf8(c.child)), child); // found the second time
    }
}

TEST(ChildAtPath, WalksLocalNamesWithoutCreating)
{
    struct Case
    {
        const char *name, *path, *found; // found: the text of the element reached, null for none
    };
    const Case cases[] = {
        {"one step", "B", "b"},
        {"two steps through the first of a name", "C/D", "d1"},
        {"empty steps are passed over", "/C//D/", "d1"},
        {"the empty path is the node itself", "", "root"},
        {"a missing step", "C/X", nullptr},
        {"a step below a missing one", "X/D", nullptr},
        {"a comment of that name does not count", "E", nullptr},
        {"prefixes do not count, local names do", "F/G", "g"},
    };
    // C occurs twice with a different D in each, so reaching d1 shows that the first C was taken.
    // E exists only as a comment.
    const auto document =
        xml::Document::parse(QByteArray("<A><B>b</B><C><D>d1</D></C><C><D>d2</D></C>"
                                        "<!--E--><p:F xmlns:p=\"urn:x\"><p:G>g</p:G></p:F></A>"),
                             DocumentReadOptions());
    const xml::Node root = document->documentElement();
    const QString before = root.xml();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const xml::Node node = ChildAtPath(root, QString::fromUtf8(c.path));
        // Null is tested first, as it would otherwise turn into an empty string and be compared
        // with text. The word root is no text of the document: it stands for the starting node
        // itself.
        if (!c.found)
            EXPECT_TRUE(node.isNull());
        else if (QByteArray(c.found) == "root")
            EXPECT_EQ(node, root);
        else
            EXPECT_EQ(node.peekText(), QString::fromUtf8(c.found));
    }
    EXPECT_TRUE(ChildAtPath(xml::Node(), u"B"_s).isNull());
    EXPECT_EQ(root.xml(), before); // nothing was created
}

} // namespace framework_childorcreate_test
} // namespace
