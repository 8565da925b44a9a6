#include "framework/paper/oiletpaper.h"

#include "framework/paper/kystripe.h"

#include "support/gui/widgettesting.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {
namespace framework_paper_oiletpaper_test {

namespace {

class CountingPaper : public TOiletPaper
{
public:
    int borderUpdates = 0;

protected:
    void UpdateBorder() override
    {
        ++borderUpdates;
        TOiletPaper::UpdateBorder();
    }
};

TkyStripe *addStripe(TOiletPaper &paper, int height, QMargins margins = {})
{
    auto *stripe = new TkyStripe(&paper); // the view owns its stripes; here the paper's parent
    stripe->resize(600, height);
    if (!margins.isNull()) {
        stripe->SetMargins(margins);
        stripe->SetAlignWithMargins(true);
    }
    paper.AddStripe(stripe);
    return stripe;
}

} // namespace

TEST(TOiletPaper, LaysStripesOutBelowEachOther)
{
    TOiletPaper paper;
    paper.resize(900, 600);
    paper.AlignPaper();
    EXPECT_EQ(paper.PaperRect(), QRect(4, 4, 800, 124)); // border 4 + padding 60 + padding 60
    EXPECT_EQ(paper.BorderRect(), QRect(0, 0, 808, 132));

    // The first stripe's top margin is never added; bottom margins always are.
    TkyStripe *first = addStripe(paper, 100, QMargins(0, 9, 0, 11));
    TkyStripe *second = addStripe(paper, 200);
    TkyStripe *third = addStripe(paper, 50, QMargins(0, 5, 0, 7));
    EXPECT_EQ(paper.StripeTag(first), 0); // added, not aligned
    paper.AlignPaper();
    paper.ForceRepairStripePosition();

    const QList<TkyStripe *> stripes{first, second, third};
    const QList<int> tags{64, 175, 380};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(paper.StripeTag(stripes[i]), tags[i]);
        EXPECT_EQ(stripes[i]->pos(), QPoint(64, tags[i]));
        EXPECT_EQ(stripes[i]->parentWidget(), paper.viewport());
    }
    EXPECT_EQ(paper.PaperRect().height(), 380 + 50 + 7 + 60);
    EXPECT_EQ(paper.BorderRect().size(), paper.PaperRect().size() + QSize(8, 8));

    // A stripe that grows makes the paper lay itself out again.
    second->IncreaseHeightBy(30);
    EXPECT_EQ(paper.StripeTag(third), 410);
    EXPECT_EQ(third->y(), 410);
    EXPECT_EQ(paper.PaperRect().height(), 410 + 50 + 7 + 60);

    delete second; // a freed stripe leaves the paper
    EXPECT_EQ(paper.Stripes(), (QList<TkyStripe *>{first, third}));
}

TEST(TOiletPaper, ListAndSettings)
{
    CountingPaper paper;
    TkyStripe *first = addStripe(paper, 1500);
    EXPECT_EQ(paper.MaxStripeHeight(), 2000);
    TkyStripe *tall = addStripe(paper, 3000);
    EXPECT_EQ(paper.MaxStripeHeight(), 3000);
    tall->resize(600, 3500);
    paper.AlignPaper();
    EXPECT_EQ(paper.MaxStripeHeight(), 3500);

    TkyStripe stranger;
    auto *afterFirst = new TkyStripe(&paper);
    auto *atTheEnd = new TkyStripe(&paper);
    paper.AddStripeAfter(afterFirst, first);
    paper.AddStripeAfter(atTheEnd, &stranger); // not on the paper: appended
    EXPECT_EQ(paper.Stripes(), (QList<TkyStripe *>{first, afterFirst, tall, atTheEnd}));
    paper.ExtractStripe(afterFirst);
    EXPECT_EQ(paper.Stripes(), (QList<TkyStripe *>{first, tall, atTheEnd}));
    EXPECT_EQ(afterFirst->parentWidget(), paper.viewport()); // extracting does not re-parent

    paper.borderUpdates = 0;
    paper.SetPaperWidth(800);
    EXPECT_EQ(paper.borderUpdates, 0);
    paper.SetPaperWidth(700);
    EXPECT_EQ(paper.borderUpdates, 1);
    EXPECT_EQ(paper.BorderRect().width(), 708);
    paper.SetBorderAroundPaper(10);
    EXPECT_EQ(paper.PaperRect().topLeft(), QPoint(10, 10));
    EXPECT_EQ(paper.BorderRect().width(), 720);
}

TEST(TOiletPaper, ShowsOnlyTheStripesNearTheScreen)
{
    TOiletPaper paper;
    paper.resize(900, 600);
    QList<QPointer<TkyStripe>> stripes;
    paper.DisableAlignment();
    for (int i = 0; i < 60; ++i)
        stripes << addStripe(paper, 400);
    paper.AlignPaper(); // disabled: nothing happens
    EXPECT_EQ(paper.StripeTag(stripes[0]), 0);
    paper.EnableAlignment();
    paper.AlignPaper();
    paper.ForceRepairStripePosition();
    paper.show();

    const int h = paper.screen()->geometry().height();
    const int m = paper.MaxStripeHeight();
    auto checkAt = [&](int p) {
        SCOPED_TRACE(p);
        ASSERT_EQ(paper.verticalScrollBar()->value(), p);
        int shown = 0;
        for (const QPointer<TkyStripe> &stripe : std::as_const(stripes)) {
            ASSERT_TRUE(stripe); // every stripe stays a live frame on the paper
            ASSERT_EQ(stripe->parentWidget(), paper.viewport());
            const int top = paper.StripeTag(stripe) - p;
            const bool near = -m < top && top < h + m;
            EXPECT_EQ(stripe->isVisible(), near) << paper.StripeTag(stripe);
            if (near) {
                EXPECT_EQ(stripe->y(), top);
                ++shown;
            }
        }
        EXPECT_LT(shown, 20);
    };
    checkAt(0);
    paper.SetVScrollPos(9000);
    checkAt(9000);
    const int bottom = paper.verticalScrollBar()->maximum();
    EXPECT_EQ(bottom, paper.BorderRect().height() - paper.viewport()->height());
    paper.SetVScrollPos(bottom);
    checkAt(bottom);

    // A stripe exactly MaxStripeHeight above the screen is hidden, unless it still stands near.
    TkyStripe *edge = stripes[30];
    const int p = paper.StripeTag(edge) + m;
    paper.SetVScrollPos(p);
    EXPECT_FALSE(edge->isVisible());
    EXPECT_TRUE(stripes[31]->isVisible());
    edge->move(edge->x(), 10);
    paper.ForceRepairStripePosition();
    EXPECT_TRUE(edge->isVisible());
    EXPECT_EQ(edge->y(), -m);

    // A repair at an unchanged scroll position does nothing; a forced one always repairs.
    stripes[35]->hide();
    paper.RepairStripePosition();
    EXPECT_FALSE(stripes[35]->isVisible());
    paper.ForceRepairStripePosition();
    EXPECT_TRUE(stripes[35]->isVisible());
}

TEST(TOiletPaper, NeverFreesTheStripesOfItsOwners)
{
    // The paper goes first: every stripe it took is alive and back with its owner, also one taken
    // off the list before; a stripe that had no parent is left without one.
    QWidget owner;
    auto paper = std::make_unique<TOiletPaper>();
    auto *owned = new TkyStripe(&owner);
    auto *extracted = new TkyStripe(&owner);
    auto loose = std::make_unique<TkyStripe>();
    paper->AddStripe(owned);
    paper->AddStripe(extracted);
    paper->AddStripe(loose.get());
    paper->ExtractStripe(extracted);
    QPointer<TkyStripe> watchOwned = owned;
    QPointer<TkyStripe> watchExtracted = extracted;
    paper.reset();
    ASSERT_TRUE(watchOwned);
    ASSERT_TRUE(watchExtracted);
    EXPECT_EQ(owned->parentWidget(), &owner);
    EXPECT_EQ(extracted->parentWidget(), &owner);
    EXPECT_EQ(loose->parentWidget(), nullptr);

    // The stripes go first: the paper forgets them and goes without touching them.
    auto second = std::make_unique<TOiletPaper>();
    auto *first = new TkyStripe(&owner);
    second->AddStripe(first);
    second->AddStripe(loose.get());
    loose.reset();
    delete first;
    EXPECT_TRUE(second->Stripes().isEmpty());
    second.reset();
}

TEST(TOiletPaper, TabBringsTheFocusedControlIntoView)
{
    QWidget window;
    auto *paper = new TOiletPaper(&window);
    paper->resize(700, 200);
    QList<QLineEdit *> edits;
    for (int i = 0; i < 4; ++i) {
        TkyStripe *stripe = addStripe(*paper, 300);
        for (int y : {20, 150, 260}) {
            auto *edit = new QLineEdit(stripe);
            edit->setGeometry(20, y, 200, 26);
            edits << edit;
        }
    }
    paper->AlignPaper();
    ASSERT_NO_FATAL_FAILURE(showActive(window));
    edits.first()->setFocus();
    const QRect view = paper->viewport()->rect();
    for (int i = 1; i < edits.size(); ++i) {
        SCOPED_TRACE(i);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), edits[i]);
        const QRect rect(edits[i]->mapTo(paper->viewport(), QPoint(0, 0)), edits[i]->size());
        EXPECT_TRUE(view.contains(rect)) << rect.y() << " in " << view.height();
        EXPECT_TRUE(edits[i]->isVisible()); // the stripes around the view stay shown
    }
    // And back up with Shift+Tab.
    for (int i = edits.size() - 2; i >= 0; --i) {
        SCOPED_TRACE(i);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), edits[i]);
        const QRect rect(edits[i]->mapTo(paper->viewport(), QPoint(0, 0)), edits[i]->size());
        EXPECT_TRUE(view.contains(rect)) << rect.y();
    }
    // A control already in view does not move the paper.
    const int position = paper->verticalScrollBar()->value();
    edits[1]->setFocus();
    EXPECT_EQ(paper->verticalScrollBar()->value(), position);
}

} // namespace framework_paper_oiletpaper_test
} // namespace
