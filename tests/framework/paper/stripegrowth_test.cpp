// A memo with AutoHeight on a stripe: the stripe grows and shrinks with it, and what stands below
// moves along.
#include "framework/paper/kystripe.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kymemowithlist.h"
#include "framework/kynodehandler.h"

#include "support/documents.h"
#include "support/gui/shots.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cmath>

namespace {
namespace framework_paper_stripegrowth_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The height of one line as the memo lays its text out (fractional with some fonts).
qreal lineHeight(const TkyMemo &memo)
{
    QTextLayout layout(u"A"_s, memo.font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    line.setLineWidth(1000);
    layout.endLayout();
    return line.height() + (line.leading() < 0 ? std::ceil(line.leading()) : 0);
}

} // namespace

TEST(TkyMemo, AutoHeightFitsTheTextAndMovesWhatStandsBelow)
{
    auto doc = loadDocument(u"<A><Név/></A>"_s); // first, so it outlives the widgets
    int position = 0;
    TkyNodeHandler *név =
        doc->DocumentElementHandler()->AutoChild(u"Név"_s, position, false, {}, {}, false);
    QWidget paper;
    paper.resize(640, 600);
    auto *stripe = new TkyStripe(&paper);
    stripe->setGeometry(0, 0, 600, 200);
    auto *memo = new TkyMemo(stripe);
    memo->setGeometry(10, 10, 300, 48);
    auto *beside = new TkyEdit(stripe); // starts above the memo's foot
    beside->setGeometry(320, 30, 200, 26);
    auto *below = new TkyEdit(stripe); // starts right at the memo's foot
    below->setGeometry(10, 58, 200, 26);
    auto *bottomAnchored = new QWidget(stripe);
    bottomAnchored->setGeometry(10, 150, 200, 20);
    SetAnchoredToTop(bottomAnchored, false);
    QList<int> heightChanges;
    memo->SetOnHeightChanged([&heightChanges](QObject *, int change) { heightChanges << change; });
    int alignments = 0;
    stripe->SetOnStripeAlignment([&alignments](TkyStripe *) { ++alignments; });
    név->SetXMLInputControl(memo);
    ASSERT_NO_FATAL_FAILURE(showActive(paper));
    const qreal line = lineHeight(*memo);
    // The memo's height for a number of lines: the lines and the margin around them.
    const auto tall = [line](int lines) { return int(std::ceil(lines * line)) + 8; };

    // Empty: one line and the margin around it.
    memo->SetAutoHeight(true);
    const int shrink = tall(1) - 48;
    EXPECT_EQ(memo->height(), tall(1));
    EXPECT_EQ(heightChanges, QList<int>{shrink});
    EXPECT_EQ(below->y(), 58 + shrink);
    EXPECT_EQ(stripe->height(), 200 + shrink);
    EXPECT_EQ(alignments, 1);

    // What stands on the paper below the stripe: only what starts past its foot moves.
    auto *atFoot = new QWidget(&paper);
    atFoot->setGeometry(0, stripe->height(), 600, 10);
    auto *pastFoot = new QWidget(&paper);
    pastFoot->setGeometry(300, stripe->height() + 1, 300, 10);
    const int stripeHeight = stripe->height();
    const int belowTop = below->y();

    // Text holding line breaks, from the document.
    név->SetXMLNodeText(u"Első sor\r\nMásodik sor\r\nHarmadik sor"_s);
    EXPECT_EQ(memo->height(), tall(3));
    EXPECT_EQ(heightChanges.last(), (tall(3) - tall(1)));
    EXPECT_EQ(below->y(), belowTop + (tall(3) - tall(1)));
    EXPECT_EQ(stripe->height(), stripeHeight + (tall(3) - tall(1)));
    EXPECT_EQ(pastFoot->y(), stripeHeight + 1 + (tall(3) - tall(1)));
    EXPECT_EQ(atFoot->y(), stripeHeight);
    EXPECT_EQ(beside->y(), 30);
    EXPECT_EQ(bottomAnchored->y(), 150);
    EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0); // every line shows
    saveShot(&paper, u"memo_three_lines"_s);

    // Typing a long text wraps it; the memo grows line by line and shows it from its top.
    memo->setFocus();
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Delete);
    EXPECT_EQ(memo->height(), tall(1));
    EXPECT_EQ(below->y(), belowTop);
    typeText(memo, u"Győri Építő és Szerelő Korlátolt Felelősségű Társaság kültéri telephelye"_s);
    EXPECT_EQ(toXml(*doc), u"<A><Név>Győri Építő és Szerelő Korlátolt Felelősségű Társaság kültéri "
                           "telephelye</Név></A>"_s);
    const int typedLines = qRound((memo->height() - 8) / line);
    EXPECT_GE(typedLines, 2);
    EXPECT_EQ(memo->height(), tall(typedLines));
    EXPECT_EQ(memo->document()->firstBlock().layout()->lineCount(), typedLines);
    EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
    EXPECT_EQ(below->y(), belowTop + (tall(typedLines) - tall(1)));
    EXPECT_TRUE(memo->hasFocus());

    // Emptied, everything goes back.
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Backspace);
    EXPECT_EQ(memo->height(), tall(1));
    EXPECT_EQ(below->y(), belowTop);
    EXPECT_EQ(stripe->height(), stripeHeight);
    EXPECT_EQ(pastFoot->y(), stripeHeight + 1);
}

// A memo that grows with its text keeps the box its form gives it (two lines here) for a short
// text, the first value it is given included, and grows from it to show every line of a long
// one, typed or set; what stands below moves along and the stripe grows. Shortened again it
// goes back to its form's box, never below it.
TEST(TkyMemo, GrowingWithItsTextItKeepsItsFormsBoxAsTheLeast)
{
    auto doc = loadDocument(u"<A><Név/></A>"_s);
    int position = 0;
    TkyNodeHandler *név =
        doc->DocumentElementHandler()->AutoChild(u"Név"_s, position, false, {}, {}, false);
    QWidget paper;
    paper.resize(640, 600);
    auto *stripe = new TkyStripe(&paper);
    stripe->setGeometry(0, 0, 600, 200);
    auto *memo = new TkyMemo(stripe);
    memo->setGeometry(10, 10, 300, 56);
    auto *below = new TkyEdit(stripe);
    below->setGeometry(10, 70, 200, 26);
    memo->SetGrowsWithText(true);
    EXPECT_EQ(memo->height(), 56); // nothing fitted yet
    név->SetXMLInputControl(memo); // the first value: empty
    ASSERT_NO_FATAL_FAILURE(showActive(paper));
    EXPECT_EQ(memo->height(), 56);
    EXPECT_EQ(below->y(), 70);
    const qreal line = lineHeight(*memo);
    const auto tall = [line](int lines) { return int(std::ceil(lines * line)) + 8; };
    ASSERT_LT(tall(2), 56);
    ASSERT_GT(tall(3), 56);

    memo->setFocus();
    typeText(memo, u"Győri Építő Kft."_s);
    EXPECT_EQ(memo->height(), 56);
    typeText(memo, u" és a Dunamenti Ingatlanfejlesztő, Beruházó és Vagyonkezelő Nonprofit "
                   u"Zártkörűen Működő Részvénytársaság közös telephelye"_s);
    const int lines = memo->document()->firstBlock().layout()->lineCount();
    ASSERT_GE(lines, 3);
    EXPECT_EQ(memo->height(), tall(lines));
    EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0); // every line shows
    EXPECT_EQ(below->y(), 70 + tall(lines) - 56);
    EXPECT_EQ(stripe->height(), 200 + tall(lines) - 56);

    név->SetXMLNodeText(u"Rövid Kft."_s);
    EXPECT_EQ(memo->height(), 56);
    EXPECT_EQ(below->y(), 70);
    EXPECT_EQ(stripe->height(), 200);
    név->SetXMLNodeText(u"Első sor\r\nMásodik sor\r\nHarmadik sor\r\nNegyedik sor"_s);
    EXPECT_EQ(memo->height(), tall(4));
    EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0);
}

TEST(TkyMemoWithList, ChoosingALineWritesItsValueAndFitsTheHeight)
{
    auto doc = loadDocument(u"<A><Megnevezés/></A>"_s);
    int position = 0;
    TkyNodeHandler *megnevezés =
        doc->DocumentElementHandler()->AutoChild(u"Megnevezés"_s, position, false, {}, {}, false);
    QWidget paper;
    paper.resize(500, 300);
    auto *stripe = new TkyStripe(&paper);
    stripe->setGeometry(0, 0, 480, 120);
    auto *memo = new TkyMemoWithList(stripe);
    memo->setGeometry(10, 10, 300, 48);
    memo->SetAutoHeight(true);
    memo->SetDropDownWidth(360);
    memo->SetLines({u"Egységes szerkezetű okirat"_s, u"Alapító okirat"_s});
    // The first line's value holds a line break; the second line has none.
    memo->SetValueLines({u"Egységes szerkezetű okirat\r\na módosítások kiemelésével"_s});
    auto *below = new QWidget(stripe);
    below->setGeometry(10, 80, 300, 20);
    int beforeDropDown = 0;
    QObject::connect(memo, &TkyMemoWithList::BeforeDropDown,
                     [&beforeDropDown] { ++beforeDropDown; });
    megnevezés->SetXMLInputControl(memo);
    ASSERT_NO_FATAL_FAILURE(showActive(paper));
    const int oneLine = memo->height();
    const int belowTop = below->y();

    // A click on the button opens the list under the memo, as wide as DropDownWidth.
    QTest::mouseClick(memo, Qt::LeftButton, {}, memo->ButtonRect().center());
    ASSERT_NE(memo->DropList(), nullptr);
    EXPECT_EQ(beforeDropDown, 1);
    EXPECT_TRUE(memo->FreezeSelType());
    QWidget *list = memo->DropList()->view()->window();
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->width(), 360);
    EXPECT_GE(list->geometry().top(), memo->mapToGlobal(QPoint(0, memo->height())).y() - 1);
    saveShot(&paper, u"memo_with_list_open"_s);

    chooseDropListLine(*memo, 0);
    ASSERT_NO_FATAL_FAILURE(showActive(paper)); // this platform does not reactivate the page
    EXPECT_EQ(memo->DropList(), nullptr);
    EXPECT_FALSE(memo->FreezeSelType());
    EXPECT_EQ(paper.focusWidget(), memo);
    EXPECT_EQ(megnevezés->NodeText(),
              u"Egységes szerkezetű okirat\r\na módosítások kiemelésével"_s);
    const int grownBy = memo->height() - oneLine;
    EXPECT_GT(grownBy, 0);
    EXPECT_EQ(below->y(), belowTop + grownBy);

    // Alt+Down opens it too; a line without a value line gives the line itself.
    QTest::keyClick(memo, Qt::Key_Down, Qt::AltModifier);
    ASSERT_NE(memo->DropList(), nullptr);
    chooseDropListLine(*memo, 1);
    EXPECT_EQ(megnevezés->NodeText(), u"Alapító okirat"_s);
    EXPECT_EQ(memo->height(), oneLine);
    EXPECT_EQ(below->y(), belowTop);

    // Escape closes it without a choice; a read-only memo opens it on any click.
    QTest::keyClick(memo, Qt::Key_Down, Qt::AltModifier);
    ASSERT_NE(memo->DropList(), nullptr);
    QTest::keyClick(memo->DropList()->view(), Qt::Key_Escape);
    settleDropList(*memo);
    EXPECT_EQ(memo->DropList(), nullptr);
    EXPECT_EQ(megnevezés->NodeText(), u"Alapító okirat"_s);
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(memo->DropList(), nullptr);
    memo->SetReadOnly(true);
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_NE(memo->DropList(), nullptr);
    chooseDropListLine(*memo, 0);
    EXPECT_EQ(megnevezés->NodeText(),
              u"Egységes szerkezetű okirat\r\na módosítások kiemelésével"_s);
}

} // namespace framework_paper_stripegrowth_test
} // namespace
