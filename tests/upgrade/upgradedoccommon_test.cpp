/*
 * Checks the shared helpers that edit a request's DOM: renaming, copying, cleaning and deleting
 * nodes, and finding a child by its local name. Most operations run from a table that pairs a
 * small document with an operation and the exact text expected afterwards, so a change outside the
 * intended spot shows up as well. Namespaces get tests of their own, because a tree in memory and
 * the text written from it can disagree; there the output is parsed again. The tree-copying tests
 * build a target document by hand and compare the written result.
 */
#include "upgrade/upgradedoccommon.h"

#include "framework/xmlreading.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace upgrade_upgradedoccommon_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Searches below node, not node itself, and goes into a child before moving to its next sibling,
// so it finds the first match in document order. Prefixes are ignored, and without a match the
// returned node is null and tests as false.
xml::Node firstNamed(const xml::Node &node, const QString &localName)
{
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling()) {
        if (child.isElement() && child.localName() == localName)
            return child;
        if (xml::Node found = firstNamed(child, localName))
            return found;
    }
    return {};
}

} // namespace

TEST(UpgradeDocCommon, SharedOperations)
{
    using Operation = std::function<void(xml::Node root)>;
    // Makes a table entry's operation from two names. The inner lambda copies the two pointers,
    // which is enough because they point to string literals that outlive the table.
    const auto rename = [](const char *name, const char *newName) {
        return [=](xml::Node root) {
            RenameElement(firstNamed(root, QString::fromUtf8(name)), QString::fromUtf8(newName));
        };
    };
    // One row of the table. The operation changes the parsed document in place through the root
    // handed to it; a null after means it must throw xml::Error instead.
    struct Case
    {
        const char *name;
        const char *before;
        Operation operation;
        const char *after;
    };
    // Worked values: 12345678-1-23 loses its dashes and becomes 12345678123, and 1234567890123 is
    // cut to the same eleven digits' length, 12345678901. The personal tax number 8123456789 1 is
    // cut to ten, 8123456789. HUN becomes HU inside an address, but AUT outside one stays. Of two
    // offices directly under one person a single one is removed. For amounts, 25 gives huszonöt in
    // the child that is already there, while the missing currency child is appended.
    const Case cases[] = {
        {"rename keeps place, attributes and every child in order",
         "<r><x/><old a=\"1\" b=\"2\">t<c/><!--m--><?p d?></old><y/></r>", rename("old", "új"),
         "<r><x/><új a=\"1\" b=\"2\">t<c/><!--m--><?p d?></új><y/></r>"},
        {"rename under a prefixed parent takes its prefix",
         "<p:r xmlns:p=\"urn:p\"><p:old>t</p:old></p:r>", rename("old", "új"),
         "<p:r xmlns:p=\"urn:p\"><p:új>t</p:új></p:r>"},
        {"rename carries a declaration its children use",
         "<p:r xmlns:p=\"urn:p\"><p:old xmlns:q=\"urn:q\" q:a=\"1\"><q:c/></p:old></p:r>",
         rename("old", "új"),
         "<p:r xmlns:p=\"urn:p\"><p:új xmlns:q=\"urn:q\" q:a=\"1\"><q:c/></p:új></p:r>"},
        {"rename never rebinds the new element's own prefix",
         "<p:r xmlns:p=\"urn:p\"><p:old xmlns:p=\"urn:régi\"/></p:r>", rename("old", "új"),
         "<p:r xmlns:p=\"urn:p\"><p:új/></p:r>"},
        {"rename to an unprefixed name leaves the default declaration behind",
         "<r xmlns=\"urn:r\"><old xmlns=\"urn:régi\"><c/></old></r>", rename("old", "új"),
         "<r xmlns=\"urn:r\"><új><c/></új></r>"},
        {"rename to a prefixed name uses the prefix in scope", "<r xmlns:q=\"urn:q\"><old/></r>",
         rename("old", "q:új"), "<r xmlns:q=\"urn:q\"><q:új/></r>"},
        {"copy attributes drops xmlns in any letter case, keeps xmlns:x",
         "<r><s xmlns=\"urn:d\" XMLNS=\"a\" Xmlns=\"b\" xmlns:x=\"urn:x\" x:k=\"1\" "
         "m=\"2\"/><t/></r>",
         [](xml::Node root) {
             xml::Node t = firstNamed(root, u"t"_s);
             // With true, xmlns, XMLNS and Xmlns stay behind. XML itself treats the last two as
             // ordinary attributes, so the comparison must ignore letter case. The declaration
             // xmlns:x has to come along, or x:k would have an unbound prefix on the target.
             CopyAttributes(firstNamed(root, u"s"_s), t, true);
         },
         "<r><s xmlns=\"urn:d\" xmlns:x=\"urn:x\" XMLNS=\"a\" Xmlns=\"b\" x:k=\"1\" m=\"2\"/>"
         "<t xmlns:x=\"urn:x\" x:k=\"1\" m=\"2\"/></r>"},
        {"copy attributes without skipping keeps them all",
         "<r><s XMLNS=\"a\" m=\"2\"/><t m=\"régi\"/></r>",
         [](xml::Node root) {
             xml::Node t = firstNamed(root, u"t"_s);
             // With false, XMLNS is copied like the rest. The target's own m is overwritten where
             // it stands, from régi to 2, so it comes before the newly added XMLNS.
             CopyAttributes(firstNamed(root, u"s"_s), t, false);
         },
         "<r><s XMLNS=\"a\" m=\"2\"/><t m=\"2\" XMLNS=\"a\"/></r>"},
        {"a tax element holding elements fails like any other error of the DOM",
         "<r><AdóazonosítóJel><Adószám>1-2</Adószám></AdóazonosítóJel></r>",
         [](xml::Node root) { CleanTaxNumbers(root); }, nullptr},
        {"tax numbers keep their digits, cut to length; clean and empty ones are not rewritten",
         "<r><Adószám>12345678-1-23</Adószám><p><q><AdóazonosítóJel>8123456789 1</AdóazonosítóJel>"
         "</q></p><Adószám/><Adószám>12345678123</Adószám><Adószám>1234567890123</Adószám></r>",
         [](xml::Node root) { CleanTaxNumbers(root); },
         "<r><Adószám>12345678123</Adószám><p><q><AdóazonosítóJel>8123456789</AdóazonosítóJel>"
         "</q></p><Adószám/><Adószám>12345678123</Adószám><Adószám>12345678901</Adószám></r>"},
        {"country codes are cut to two letters inside addresses only",
         "<r><a><TagoltCím><Ország>HUN</Ország></TagoltCím></a><TagoltCím><Ország>AT</Ország>"
         "</TagoltCím><TagoltCím><Ország/></TagoltCím><Ország>AUT</Ország>"
         "<TagoltCím><x><TagoltCím><Ország>DEU</Ország></TagoltCím></x></TagoltCím></r>",
         [](xml::Node root) { CutCountryCodes(root); },
         "<r><a><TagoltCím><Ország>HU</Ország></TagoltCím></a><TagoltCím><Ország>AT</Ország>"
         "</TagoltCím><TagoltCím><Ország/></TagoltCím><Ország>AUT</Ország>"
         "<TagoltCím><x><TagoltCím><Ország>DEU</Ország></TagoltCím></x></TagoltCím></r>"},
        {"birth data go at every depth",
         "<r><AnyjaNeve>a</AnyjaNeve><p><SzületésiHely>b</SzületésiHely><Név>n</Név>"
         "<q><SzületésiIdő>c</SzületésiIdő><SzületésiHelyÉsIdő>d</SzületésiHelyÉsIdő></q></p></r>",
         [](xml::Node root) { RemoveBirthData(root); }, "<r><p><Név>n</Név><q/></p></r>"},
        {"delete by name takes the first child of that name only", "<r><a>1</a><b/><a>2</a></r>",
         [](xml::Node root) { DeleteChildByName(root, u"a"_s); }, "<r><b/><a>2</a></r>"},
        {"delete by name without such a child does nothing", "<r><b/></r>",
         [](xml::Node root) { DeleteChildByName(root, u"a"_s); }, "<r><b/></r>"},
        {"offices of natural persons go, other offices stay",
         "<r><Tisztség/><a><TermészetesSzemély><Tisztség/><Név/></TermészetesSzemély></a>"
         "<TermészetesSzemély><Tisztség/><Tisztség/></TermészetesSzemély></r>",
         [](xml::Node root) { RemoveNaturalPersonOffices(root); },
         "<r><Tisztség/><a><TermészetesSzemély><Név/></TermészetesSzemély></a>"
         "<TermészetesSzemély><Tisztség/></TermészetesSzemély></r>"},
        {"amount of blanks: nothing", "<r><Ö>  </Ö></r>",
         [](xml::Node root) { CompleteAmountInWords(root, u"Ö"_s, u"B"_s, u"P"_s); },
         "<r><Ö>  </Ö></r>"},
        {"amount that is no number: both children, only the currency set", "<r><Ö>sok</Ö></r>",
         [](xml::Node root) { CompleteAmountInWords(root, u"Ö"_s, u"B"_s, u"P"_s); },
         "<r><Ö>sok</Ö><B/><P>HUF</P></r>"},
        {"whole amount: words into the existing child", "<r><B>régi</B><Ö> 25 </Ö></r>",
         [](xml::Node root) { CompleteAmountInWords(root, u"Ö"_s, u"B"_s, u"P"_s); },
         "<r><B>huszonöt</B><Ö> 25 </Ö><P>HUF</P></r>"},
    };
    for (const Case &c : cases) {
        // Names the row in a failure message, as the expectations below are shared by the whole
        // table.
        SCOPED_TRACE(c.name);
        // Parsed anew for each row, so no operation sees the changes of another.
        auto document =
            xml::Document::parse(QString::fromUtf8(c.before), DocumentReadOptions(true));
        // Tested before the comparison below, which would otherwise build a string from a null
        // pointer.
        if (!c.after) {
            EXPECT_THROW(c.operation(document->documentElement()), xml::Error);
            continue;
        }
        c.operation(document->documentElement());
        // Compares the whole root, so siblings that should have been left alone are checked too.
        EXPECT_EQ(document->documentElement().xml(), QString::fromUtf8(c.after));
    }
}

// What the text says is what a document read again holds: renamed elements and their children
// keep the namespaces they had.
TEST(UpgradeDocCommon, RenamedElementsKeepTheirNamespacesWhenReadAgain)
{
    auto document = xml::Document::parse(
        u"<p:r xmlns:p=\"urn:p\"><p:old xmlns:q=\"urn:q\" q:a=\"1\"><q:c/><p:d/></p:old></p:r>"_s,
        DocumentReadOptions());
    // The returned node is the element under its new name; the namespace comes from the prefix p,
    // which the new name was given without.
    const xml::Node renamed = RenameElement(document->documentElement().firstChild(), u"új"_s);
    EXPECT_EQ(renamed.namespaceUri(), u"urn:p"_s);
    // One child means the renamed element took the place of the old one and was not added beside
    // it.
    EXPECT_EQ(document->documentElement().childCount(), 1);
    // Writing and reading again makes the namespaces depend on the declarations in the text, not
    // on what the nodes in memory remember.
    auto reread = xml::Document::parse(document->toString(), DocumentReadOptions());
    const xml::Node új = reread->documentElement().firstChild();
    EXPECT_EQ(új.localName(), u"új"_s);
    EXPECT_EQ(új.namespaceUri(), u"urn:p"_s);
    // The declaration of q stood on the renamed element itself. If the rename lost it, this
    // attribute and the first child would no longer resolve to urn:q.
    EXPECT_EQ(új.attributeNode(u"q:a"_s).namespaceUri(), u"urn:q"_s);
    EXPECT_EQ(új.firstChild().namespaceUri(), u"urn:q"_s);
    EXPECT_EQ(új.lastChild().namespaceUri(), u"urn:p"_s);
}

TEST(UpgradeDocCommon, IndexOfChildByLocalName)
{
    // The children by position are the comment 0, p:x 1, the text 2, y 3 and x 4.
    auto document = xml::Document::parse(
        u"<r xmlns:p=\"urn:p\" a=\"1\" p:b=\"2\"><!--c--><p:x/>t<y/><x/></r>"_s,
        DocumentReadOptions());
    const xml::Node root = document->documentElement();
    // Both p:x and the last x match by local name; the first one wins.
    EXPECT_EQ(IndexOfChildByLocalName(root, u"x"_s), 1); // the comment counts for the position
    EXPECT_EQ(IndexOfChildByLocalName(root, u"y"_s), 3);
    EXPECT_EQ(IndexOfChildByLocalName(root, u"z"_s), -1);
    EXPECT_EQ(IndexOfChildByLocalName(root, u"X"_s), -1); // letter case counts
    // The declaration of p is not counted among the attributes: a is 0 and p:b is 1.
    EXPECT_EQ(IndexOfChildByLocalName(root, u"b"_s, TNodeList::Attributes), 1);
    // The two lists are kept apart, so a name found among the children is not found among the
    // attributes.
    EXPECT_EQ(IndexOfChildByLocalName(root, u"x"_s, TNodeList::Attributes), -1);
    // Position 3 is y, which has neither children nor attributes, so both lists are searched while
    // empty.
    const xml::Node empty = root.child(3);
    EXPECT_EQ(IndexOfChildByLocalName(empty, u"x"_s), -1);
    EXPECT_EQ(IndexOfChildByLocalName(empty, u"x"_s, TNodeList::Attributes), -1);
}

TEST(CopyNodeTree, KeepsTheSourceNamespaceUnlessAsked)
{
    auto source = xml::Document::parse(u"<a><b>x</b></a>"_s, DocumentReadOptions());
    xml::Document target;
    // The target root is in urn:r while the source has no namespace, so the copy must settle which
    // of the two the children get.
    xml::Node root = target.createElement(u"r"_s, u"urn:r"_s);
    target.documentNode().appendChild(root);
    // Copies what is below the source element, not the element itself: b arrives under r and a
    // does not. With false, b stays without a namespace, which the writer has to state as an empty
    // xmlns, or b would fall into urn:r when read.
    CopyNodeTree(source->documentElement(), root, false);
    EXPECT_EQ(root.xml(), u"<r xmlns=\"urn:r\"><b xmlns=\"\">x</b></r>"_s);
}

TEST(CopyNodeTree, IntoARootWithoutNamespaceDropsPrefixes)
{
    auto source = xml::Document::parse(u"<a><ck:b xmlns:ck=\"urn:ck\"><c/></ck:b></a>"_s,
                                       DocumentReadOptions());
    xml::Document target;
    xml::Node root = target.createElement(u"r"_s);
    target.documentNode().appendChild(root);
    // With true, the copies take the target's namespace, here none. A prefixed name cannot be in
    // no namespace, so ck:b becomes b; the declaration of ck is still copied, though nothing uses
    // it now.
    CopyNodeTree(source->documentElement(), root, true);
    EXPECT_EQ(root.xml(), u"<r><b xmlns:ck=\"urn:ck\"><c/></b></r>"_s);
    // Parsing the written text shows that no prefix was left without a declaration.
    EXPECT_NO_THROW(xml::Document::parse(target.toString(), DocumentReadOptions()));
}

} // namespace upgrade_upgradedoccommon_test
} // namespace
