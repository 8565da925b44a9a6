/*
 * Drives a memo whose button drops a list of lines, first alone and then tied to an XML node on a
 * shown page. Picking a line writes its value into the node, refits the memo's height and shifts
 * the widget below it by the same amount. The second test is one running sequence, so its blocks
 * cannot be reordered: heights and node text are compared with what earlier steps left behind.
 */
#include "framework/kynodehandler.h"
#include "framework/ui/kymemowithlist.h"
#include "framework/ui/kystripe.h"

#include "support/documents.h"
#include "support/shots.h"
#include "support/widgettesting.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(TkyMemoWithList, WithoutLinesItIsAPlainMemo)
{
    TkyMemoWithList memo;
    // With no lines set this is the text's full right edge. The button's width is taken off it
    // later, and emptying the lines must give it back.
    const int fullRight = memo.FormattingRect().right();
    memo.SetLines({u"Alapító okirat"_s});
    EXPECT_FALSE(memo.ButtonVisible());
    memo.SetLines({u"Alapító okirat"_s, u"Aláírási címpéldány"_s});
    EXPECT_TRUE(memo.ButtonVisible());
    // The text keeps off the button.
    EXPECT_EQ(memo.FormattingRect().right(), fullRight - memo.ButtonWidth());
    EXPECT_LT(memo.FormattingRect().right(), memo.ButtonRect().left());
    memo.SetLines({});
    EXPECT_FALSE(memo.ButtonVisible());
    EXPECT_EQ(memo.FormattingRect().right(), fullRight);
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
    // Shares the stripe with the memo and starts 22 pixels under it (10 + 48 = 58, against 80), so
    // a taller memo has to push it down.
    auto *below = new QWidget(stripe);
    below->setGeometry(10, 80, 300, 20);
    int beforeDropDown = 0;
    QObject::connect(memo, &TkyMemoWithList::BeforeDropDown,
                     [&beforeDropDown] { ++beforeDropDown; });
    megnevezés->SetXMLInputControl(memo);
    ASSERT_NO_FATAL_FAILURE(showActive(paper));
    // Taken after binding and showing, because automatic height may have replaced the 48 set
    // above.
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
    // The list is a window of its own, so both edges are compared in screen coordinates, with one
    // pixel of overlap allowed.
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
    // The shorter text shrinks the memo again, so growth does not pile up from one choice to the
    // next.
    EXPECT_EQ(memo->height(), oneLine);
    EXPECT_EQ(below->y(), belowTop);

    // Escape closes it without a choice; a read-only memo opens it on any click.
    QTest::keyClick(memo, Qt::Key_Down, Qt::AltModifier);
    ASSERT_NE(memo->DropList(), nullptr);
    QTest::keyClick(memo->DropList()->view(), Qt::Key_Escape);
    settleDropList(*memo);
    EXPECT_EQ(memo->DropList(), nullptr);
    EXPECT_EQ(megnevezés->NodeText(), u"Alapító okirat"_s);
    // While the memo can be edited, a click in its text must not open the list. The same point is
    // clicked again once it is read-only.
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(memo->DropList(), nullptr);
    memo->SetReadOnly(true);
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_NE(memo->DropList(), nullptr);
    // Read-only does not stop a choice: the line's value still reaches the node.
    chooseDropListLine(*memo, 0);
    EXPECT_EQ(megnevezés->NodeText(),
              u"Egységes szerkezetű okirat\r\na módosítások kiemelésével"_s);
}
