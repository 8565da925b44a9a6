/*
 * Checks the helpers that the controls share: which nodes hold text, moving children down or up,
 * passing a change on to subscribers, colour conversion, trimming and palettes. The tests are
 * independent, and several run a table of named cases. In the first palette test one palette
 * object serves all the calls, because what it keeps from earlier calls is the point, so the order
 * of its steps matters. The last test sees the same palette rules at work in real controls on a
 * page.
 */
#include "framework/controls/controlpalette.h"
#include "framework/controls/kyappearance.h"
#include "framework/controls/kycommon.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/kynodehandler.h"

#include "support/documents.h"
#include "support/testcontrol.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {
namespace framework_controls_kycommon_test {

using namespace Qt::Literals::StringLiterals;

TEST(KyCommon, NodeHoldsText)
{
    // The cases pick the children by index: t is 0, e is 1, p is 2, m is 3 and the comment is 4. A
    // new child belongs at the end, or the indexes shift.
    auto doc = loadDocument(u"<a x=\"1\"><t>szöveg</t><e/><p><c/></p><m>x<c/></m><!--j--></a>"_s);
    const xml::Node a = doc->XMLDocument()->documentElement();
    struct Case
    {
        const char *name;
        xml::Node node;
        bool holdsText;
    };
    // One child element is enough to rule a node out, even beside text as in m. An empty element
    // counts as holding text, and a null node is answered with false.
    const Case cases[] = {
        {"no node", xml::Node(), false},      {"attribute", a.attributeNode(u"x"_s), true},
        {"text element", a.child(0), true},   {"its text node", a.child(0).firstChild(), true},
        {"empty element", a.child(1), true},  {"element with a child element", a.child(2), false},
        {"mixed content", a.child(3), false}, {"comment", a.child(4), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NodeHoldsText(c.node), c.holdsText);
    }
}

TEST(KyCommon, MoveControlsBelowMovesTopAnchoredChildrenOnly)
{
    QWidget container;
    auto place = [&container](int y) {
        auto *child = new QWidget(&container);
        child->move(5, y);
        return child;
    };
    QWidget *above = place(10);
    QWidget *at = place(50);
    QWidget *bottomAnchored = place(60);
    // At 60 it lies beyond the first threshold of 50, so its anchoring alone keeps it in place.
    SetAnchoredToTop(bottomAnchored, false);
    QWidget *below = place(80);
    QWidget *grandChild = new QWidget(below);
    // Its 55 is relative to its own parent and also beyond 50, so it would move if the search went
    // deeper than the direct children.
    grandChild->move(0, 55);

    // The threshold is inclusive: the child at exactly 50 goes to 70, the one at 80 to 100, and
    // the one at 10 stays.
    MoveControlsBelow(&container, 50, 20);
    EXPECT_EQ(above->y(), 10);
    EXPECT_EQ(at->y(), 70);
    EXPECT_EQ(bottomAnchored->y(), 60);
    EXPECT_EQ(below->y(), 100);
    EXPECT_EQ(grandChild->y(), 55); // direct children only

    // The threshold is 70 now because the upper moved child stands there; a negative distance
    // takes both back to 50 and 80.
    MoveControlsBelow(&container, 70, -20);
    EXPECT_EQ(at->y(), 50);
    EXPECT_EQ(below->y(), 80);
    MoveControlsBelow(nullptr, 0, 10); // nothing to move
}

TEST(KyCommon, NotificationListsTellTheirSubscribers)
{
    auto doc = loadDocument(u"<a><b/><c/></a>"_s);
    int position = 0;
    TkyNodeHandler *b =
        doc->DocumentElementHandler()->AutoChild(u"b"_s, position, false, {}, {}, false);
    TkyNodeHandler *c =
        doc->DocumentElementHandler()->AutoChild(u"c"_s, position, false, {}, {}, false);
    TestControl control; // a control whose handlers read its value
    b->SetXMLInputControl(&control);
    // Set after the binding, so nothing that binding puts into the control can replace it. The
    // list then makes b fetch this value.
    control.Value = u"érték"_s;
    TTextChangeNotificationList texts;
    texts.Add(b);
    texts.Add(c); // not bound to a control: reads nothing
    texts.TextChanged();
    EXPECT_EQ(toXml(*doc), u"<a><b>érték</b><c/></a>"_s);

    TestStateDisplay first, second;
    TStateChangeNotificationList states;
    states.Add(&first);
    states.Add(&second);
    // Removed before the state is sent, so its call count must stay at zero while the second
    // display still gets state and hint.
    states.Remove(&first);
    states.SetKYStateAndHint(kysWarning, u"figyelem"_s);
    EXPECT_EQ(first.Calls, 0);
    EXPECT_EQ(second.State, kysWarning);
    EXPECT_EQ(second.Hint, u"figyelem"_s);
}

TEST(KyCommon, ColoursAndBlanks)
{
    // The lowest byte is red: 0x9FDBFF splits into FF = 255 red, DB = 219 green and 9F = 159 blue.
    EXPECT_EQ(ColorFromBGR(0x9FDBFF), QColor(255, 219, 159)); // light orange
    EXPECT_EQ(ColorFromBGR(0x0000FF), QColor(Qt::red));
    EXPECT_EQ(TrimBlanks(u"\t  Kovács \r\n"_s), u"Kovács"_s);
    // QString::trimmed() would strip this character too, so it cannot stand in for TrimBlanks.
    EXPECT_EQ(TrimBlanks(u"\u00A0x\u00A0"_s), u"\u00A0x\u00A0"_s); // a no-break space stays
}

TEST(KyCommon, AControlPaletteFollowsThePaletteItIsLaidOver)
{
    // Lives outside the lambda, so what it keeps from one call is there for the next.
    TControlPalette black;
    const auto over = [&](const QPalette &inherited) {
        return black.Over(inherited, {{QPalette::All, QPalette::WindowText, Qt::black},
                                      {QPalette::Active, QPalette::Text, Qt::darkBlue}});
    };
    QPalette grey;
    grey.setColor(QPalette::Window, Qt::lightGray);
    // Red differs from the black laid over it, so a colour that was not replaced would show.
    grey.setColor(QPalette::WindowText, Qt::red);
    QPalette yellow = grey; // shared until changed below
    yellow.setColor(QPalette::Window, Qt::yellow);

    struct Case
    {
        const char *name;
        QPalette inherited;
        QColor window;
    };
    // The order matters. The repeat may be answered from what was kept, but a stale answer would
    // show light grey in the third case or yellow in the fourth.
    const Case cases[] = {
        {"first", grey, Qt::lightGray},
        {"the same palette again", grey, Qt::lightGray},
        {"another palette", yellow, Qt::yellow},
        {"back to the first", grey, Qt::lightGray},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QPalette made = over(c.inherited);
        EXPECT_EQ(made.color(QPalette::Window), c.window);
        for (QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            EXPECT_EQ(made.color(group, QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(made.color(QPalette::Active, QPalette::Text), QColor(Qt::darkBlue));
        // Text was overridden for the active group alone, so the inactive one must come through
        // from the inherited palette.
        EXPECT_EQ(made.color(QPalette::Inactive, QPalette::Text),
                  c.inherited.color(QPalette::Inactive, QPalette::Text));
        EXPECT_TRUE(made.isBrushSet(QPalette::Active, QPalette::WindowText));
        EXPECT_EQ(c.inherited.color(QPalette::WindowText), QColor(Qt::red)); // left as it was
    }

    // Other colours over the same palette are not the ones made before.
    const QPalette white = black.Over(grey, {{QPalette::All, QPalette::WindowText, Qt::white}});
    EXPECT_EQ(white.color(QPalette::WindowText), QColor(Qt::white));

    // A palette of the same colours that is a copy of its own (as each control's inherited
    // palette is) gets the palette made before; one whose colours were not set does not.
    const QPalette first = over(grey);
    QPalette copy; // made as grey was, a palette of its own
    copy.setColor(QPalette::Window, Qt::lightGray);
    copy.setColor(QPalette::WindowText, Qt::red);
    // A precondition: if the two shared their data, the next check would not show that palettes
    // are matched by content.
    ASSERT_FALSE(copy.isCopyOf(grey));
    // isCopyOf() tests for shared data, not equal colours, so this passes only if the earlier
    // result is handed out again.
    EXPECT_TRUE(over(copy).isCopyOf(first));
    QPalette unset = grey;
    // Keeps the colours and drops the record of which were set. Comparing colours alone would take
    // this palette for grey and return a result with Window marked as set.
    unset.setResolveMask(0);
    const QPalette fromUnset = over(unset);
    EXPECT_FALSE(fromUnset.isBrushSet(QPalette::Active, QPalette::Window));
    EXPECT_TRUE(fromUnset.isBrushSet(QPalette::Active, QPalette::WindowText));
    // Asking for grey again shows that the result for the unset palette has not taken its place.
    EXPECT_TRUE(over(grey).isBrushSet(QPalette::Active, QPalette::Window));
}

TEST(KyCommon, ControlsTakeTheirColoursOverThePaletteOfTheirPage)
{
    struct Case
    {
        const char *name;
        QColor window; // the page's background
    };
    const Case cases[] = {{"a grey page", Qt::lightGray}, {"a yellow page", Qt::yellow}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget page;
        QPalette palette = page.palette();
        palette.setColor(QPalette::Window, c.window);
        palette.setColor(QPalette::WindowText, Qt::red);
        // Set before the children are made, so they are created on a page that already has these
        // colours.
        page.setPalette(palette);
        auto *label = new TkyLabel(u"Név"_s, &page);
        auto *edit = new TkyEdit(&page);
        EXPECT_EQ(label->text(), u"Név"_s);
        EXPECT_EQ(label->font(), DefaultControlFont());
        EXPECT_EQ(label->palette().color(QPalette::Window), c.window);
        // The page's red text colour must give way to the control's black, while the background
        // above comes from the page.
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(edit->palette().color(QPalette::Window), c.window);
        EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
        // The edit's field takes its colour from its state, not from the page, so it is the same
        // kind of check on both pages.
        EXPECT_EQ(edit->palette().color(QPalette::Base), edit->StateColor());
    }
}

} // namespace framework_controls_kycommon_test
} // namespace
