/*
 * Checks how a scrolling paper decides which of its pages hold a visible frame. Most tests build a
 * PaperFixture, move its view with ScrollTo, and compare Displayed() and the frame pointers with
 * page indexes worked out from fixed geometry, so a change to page height, margins or window size
 * shifts the expected numbers. The focused trio is shared state inside the paper: tests write it
 * directly or fill it by focusing a page, then let a scroll or a removal act on it. The update
 * lock, the shading and the measures of an empty paper are checked apart.
 */
#include "request/view/kypaper.h"

#include "fixturepages.h"
#include "support/gui/widgettesting.h"
#include "support/requestworkspace.h"

#include <QApplication>
#include <QFrame>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {
namespace request_view_kypaper_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// A paper of 500 rows of client height with 30 poolable pages of 300 rows: page i stands at
// 100 + 300 i - the scroll position (clearance 4, inner top margin 96).
struct PaperFixture
{
    TkyPaper paper;
    // In order of appending, so an index here is the i of the position formula. Entries stay in
    // this list when a page is removed from the paper.
    QList<TStripeReference *> pages;

    // The count sets how far the view can scroll, the class whether frames can return to the pool.
    // The size is adjusted after the last page is added, so that the scroll range covers them all
    // before a test moves the view.
    explicit PaperFixture(int count = 30, const QString &pageClass = u"TkyAlt2"_s)
    {
        paper.setAttribute(Qt::WA_ShowWithoutActivating); // no page takes the focus
        paper.resize(1200, 500);
        paper.SetPaperWidth(900);
        // QMargins takes left, top, right, bottom. The 96 on top plus the clearance of 4 gives the
        // 100 of the position formula, so page 2 starts at 100 + 600 = 700.
        paper.SetPadding(QMargins(106, 96, 0, 96));
        paper.show();
        paper.InitDisplay();
        for (int i = 0; i < count; ++i)
            pages << paper.AppendStripeReferenceOfClass(fixture::Class(pageClass), nullptr, true);
        paper.AutoAdjustPaperSize();
        QCoreApplication::processEvents(); // the scroll bars settle
        // The window's activation may have put the focus on a page; the tests set the trio.
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
    }
    // Sorted, so the tests do not depend on the order in which the paper keeps its displayed
    // pages. A reference that is not in the list turns into -1 and sorts to the front, which makes
    // the comparison fail.
    QList<int> Displayed() const
    {
        QList<int> indexes;
        for (const TStripeReference *reference : paper.DisplayedStripeReferences())
            indexes << int(pages.indexOf(reference));
        std::sort(indexes.begin(), indexes.end());
        return indexes;
    }
    // VertScrollBy takes a distance, so going from 250 to 0 scrolls by -250.
    void ScrollTo(int position) { paper.VertScrollBy(position - paper.VertScrollPosition()); }
};

// Both ends are included: range(19, 21) gives 19, 20, 21. If from is above to, the list is empty.
QList<int> range(int from, int to)
{
    QList<int> result;
    for (int i = from; i <= to; ++i)
        result << i;
    return result;
}

} // namespace

TEST(TkyPaper, AnEmptyPaperIsAsTallAsItsMarginsAndShadedInFiveSteps)
{
    RequestWorkspace workspace;
    TkyVisualFirmDoc *view = workspace.EnsureView();
    workspace.ShowRequestTab();
    showActive(workspace.Form);
    TkyPaper *paper = view->Paper();
    paper->AutoAdjustPaperSize();

    EXPECT_EQ(paper->TotalStripeHeight(), 0);
    // The top and bottom margins of 96 each make 192; the sheet's widget is two taller.
    EXPECT_EQ(paper->PaperHeight(), 192);
    EXPECT_EQ(paper->PaperShape()->height(), 194);
    EXPECT_EQ(paper->PaperWidth(), 900);
    // With null in place of a page, all four sides give this one value, far outside screen
    // coordinates.
    EXPECT_EQ(paper->DisplayedTopPositionOf(nullptr), -2147483646);
    EXPECT_EQ(paper->DisplayedBottomPositionOf(nullptr), -2147483646);
    EXPECT_EQ(paper->DisplayedLeftPositionOf(nullptr), -2147483646);
    EXPECT_EQ(paper->DisplayedRightPositionOf(nullptr), -2147483646);

    // Factors are parts of 256, so shadow 0 is half as bright as the paper and the shades grow
    // lighter outwards. The division drops the remainder: a channel of 255 becomes 127 at factor
    // 128 and 247 at 248.
    const int factors[] = {128, 184, 208, 240, 248};
    ASSERT_EQ(paper->ShadowCount(), 5);
    const QColor base = paper->PaperColor();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TkyCustomPaper::ShadowFactor(i, 5), factors[i]);
        const QColor shade = paper->Shadow(i)->palette().color(QPalette::Window);
        EXPECT_EQ(shade, QColor(base.red() * factors[i] / 256, base.green() * factors[i] / 256,
                                base.blue() * factors[i] / 256));
        // Each shadow lies one pixel further down and right, behind the sheet.
        EXPECT_EQ(paper->Shadow(i)->geometry(),
                  paper->PaperShape()->geometry().translated(i + 1, i + 1));
    }
}

TEST(TkyPaper, UnbalancedEnableUpdateLeavesTheLockAlone)
{
    PaperFixture f(3);
    // The count must stay at 0 here. If it went to -1, the next DisableUpdate would only bring it
    // back to 0 and lock nothing.
    f.paper.EnableUpdate();
    EXPECT_EQ(f.paper.UpdateCount(), 0);
    EXPECT_TRUE(f.paper.UpdateEnabled());
    f.paper.DisableUpdate();
    f.paper.DisableUpdate();
    // While locked, scrolling changes nothing of what is displayed.
    const QList<int> before = f.Displayed();
    f.ScrollTo(600);
    EXPECT_EQ(f.Displayed(), before);
    // The lock counts its calls: after two of DisableUpdate this first EnableUpdate leaves the
    // count at 1, and the paper is still locked.
    f.paper.EnableUpdate();
    EXPECT_FALSE(f.paper.UpdateEnabled());
    f.paper.EnableUpdate();
    EXPECT_TRUE(f.paper.UpdateEnabled());
    EXPECT_EQ(f.paper.UpdateCount(), 0);
}

// A page is displayed if it touches the stretch from one client height above the view to one below
// it, or if it belongs to the trio. At position 3050 the stretch is 2550 to 4050: pages 8 (2500 to
// 2800) and 13 (4000 to 4300) reach into it, 7 and 14 do not. At position 0 it ends at 1000, just
// where page 3 starts, and that still counts.
TEST(TkyPaper, DisplaysTheFocusedTrioAndOneClientHeightAroundTheView)
{
    struct Case
    {
        const char *name;
        int position;
        int focused; // -1: none
        QList<int> displayed;
    };
    const Case cases[] = {
        {"top", 0, -1, range(0, 3)},
        {"middle", 3050, -1, range(8, 13)},
        {"middle with a focused page far below", 3050, 20, range(8, 13) + range(19, 21)},
        {"focused first page has no previous", 3050, 0, QList<int>{0, 1} + range(8, 13)},
        {"far below the last page", 20000, 20, range(19, 21)},
        {"far below, nothing focused", 20000, -1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PaperFixture f;
        f.paper.SetPaperHeight(30000); // room to scroll beyond the pages
        // A reference to the paper's own trio, so what is written here takes effect at the next
        // scroll without a page really having the focus.
        TFocusedStripeReferences &trio = f.paper.FocusedStripeReferences();
        trio.Clear();
        if (c.focused >= 0) {
            trio.Focused = f.pages[c.focused];
            trio.Previous = c.focused > 0 ? f.pages[c.focused - 1] : nullptr;
            // There is no check for the last page, so a focused index in the table must stay below
            // 29.
            trio.Next = f.pages[c.focused + 1];
        }
        f.ScrollTo(c.position);
        // The expected lists hold for this exact position only, so the test stops if the scroll
        // range cut the move short.
        ASSERT_EQ(f.paper.VertScrollPosition(), c.position);
        EXPECT_EQ(f.Displayed(), c.displayed);
        // Only what is displayed holds a frame: the others went back to the pool.
        for (int i = 0; i < f.pages.size(); ++i) {
            const bool displayed = c.displayed.contains(i);
            EXPECT_EQ(f.pages[i]->Stripe() != nullptr, displayed) << i;
            if (displayed && f.pages[i]->Stripe()) {
                EXPECT_TRUE(f.pages[i]->Stripe()->isVisible()) << i;
                // Frame coordinates count from the top of the view. Page 0 at position 3050 stands
                // at 100 - 3050 = -2950 and still counts as visible to Qt.
                EXPECT_EQ(f.pages[i]->Stripe()->y(), 100 + 300 * i - c.position) << i;
            }
        }
    }
}

// When a neighbour of the focused page goes, the page beyond it takes its place, or null at the
// start of the paper. With page 5 focused, removing 4 moves Previous to 3 and leaves Next at 6.
TEST(TkyPaper, RemovingAPageOfTheFocusedTrio)
{
    struct Case
    {
        const char *name;
        int focused, removed;
        int previous, next; // -1: none; indexes of the pages before the removal
        bool cleared;
    };
    const Case cases[] = {
        {"previous of the second page", 1, 0, -1, 2, false},
        {"previous further down", 5, 4, 3, 6, false},
        {"next", 5, 6, 4, 7, false},
        {"focused", 5, 5, -1, -1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PaperFixture f(10);
        TFocusedStripeReferences &trio = f.paper.FocusedStripeReferences();
        trio.Focused = f.pages[c.focused];
        trio.Previous = c.focused > 0 ? f.pages[c.focused - 1] : nullptr;
        trio.Next = f.pages[c.focused + 1];
        // Page 9 lies below all the pages the table removes, so each case must move it up by one
        // page height.
        TStripeReference *below = f.pages[9];
        const int belowY = below->Position.y();

        f.paper.RemoveStripeReference(f.pages[c.removed]);

        EXPECT_EQ(f.paper.StripeReferenceList().Count(), 9);
        EXPECT_EQ(below->Position.y(), belowY - 300); // the pages below move up
        if (c.cleared) {
            EXPECT_EQ(trio.Focused, nullptr);
            EXPECT_EQ(trio.Previous, nullptr);
            EXPECT_EQ(trio.Next, nullptr);
            continue;
        }
        EXPECT_EQ(trio.Focused, f.pages[c.focused]);
        EXPECT_EQ(trio.Previous, c.previous >= 0 ? f.pages[c.previous] : nullptr);
        EXPECT_EQ(trio.Next, c.next >= 0 ? f.pages[c.next] : nullptr);
    }
}

TEST(TkyPaper, AFocusedPageKeepsItsFrameWhileTheUserScrollsAway)
{
    PaperFixture f(20);
    // An edit gets the keyboard focus only in an active window, so the fixture's setting is undone
    // before the paper is activated.
    f.paper.setAttribute(Qt::WA_ShowWithoutActivating, false);
    showActive(f.paper);
    auto *page = dynamic_cast<fixture::FixturePage *>(f.pages[1]->Stripe());
    ASSERT_NE(page, nullptr);
    page->Edit->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(f.paper.FocusedStripeReferences().Focused, f.pages[1]);
    EXPECT_EQ(f.paper.FocusedStripeReferences().Previous, f.pages[0]);
    EXPECT_EQ(f.paper.FocusedStripeReferences().Next, f.pages[2]);

    // The stretch around the view is now 3500 to 5000, and the first page to reach into it is 11
    // (3400 to 3700).
    f.ScrollTo(4000);
    // It must be the same frame object, since giving it back to the pool would take the focus away
    // from the edit.
    EXPECT_EQ(f.pages[1]->Stripe(), page);
    EXPECT_TRUE(page->Edit->hasFocus());
    EXPECT_EQ(page->y(), 100 + 300 - 4000); // displayed, far above the view
    const QList<int> displayed = f.Displayed();
    // The trio alone gives three entries; at(3) below needs a fourth.
    ASSERT_GT(displayed.size(), 4);
    EXPECT_EQ(displayed.mid(0, 3), QList<int>({0, 1, 2}));
    EXPECT_GT(displayed.at(3), 10); // nothing between the trio and the view
}

// Out of reach, a poolable page gives its frame back, while the other kind keeps it hidden. Back
// at position 0 only pages 0 to 3 are in reach, which leaves 4 frames in the first case; in the
// second all 20 pages were reached once and still hold theirs.
TEST(TkyPaper, AFrameThatCannotBeUnboundStaysHiddenWithItsPage)
{
    struct Case
    {
        const char *name;
        QString pageClass;
        int framesAfterScrolling; // frames held by all the pages once the view went down and back
    };
    const Case cases[] = {
        {"poolable pages", u"TkyAlt2"_s, 4},
        {"pages that keep their frames", u"TkyFixedFrame"_s, 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PaperFixture f(20, c.pageClass);
        // Steps of 250 are shorter than a page, so no page is passed over on the way down.
        for (int position = 0; position <= f.paper.VertScrollRange(); position += 250)
            f.ScrollTo(position);
        f.ScrollTo(0);
        int frames = 0;
        for (int i = 0; i < f.pages.size(); ++i) {
            TkyStripe *frame = f.pages[i]->Stripe();
            frames += frame != nullptr;
            if (frame) {
                EXPECT_EQ(frame->isVisible(), f.Displayed().contains(i)) << i;
            }
        }
        EXPECT_EQ(frames, c.framesAfterScrolling);
        int active = 0;
        int standby = 0;
        // A frame held by a page counts as active in the pool even while it is hidden.
        f.paper.StripePool().CountStripes(active, standby);
        EXPECT_EQ(active, c.framesAfterScrolling);
    }
}

} // namespace request_view_kypaper_test
} // namespace
