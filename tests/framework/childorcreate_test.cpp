#include "framework/childorcreate.h"

#include <gtest/gtest.h>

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
        const auto document = xml::Document::parse(QByteArray(c.xml));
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
