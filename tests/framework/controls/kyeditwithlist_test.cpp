#include "framework/controls/kyeditwithlist.h"
#include "framework/kynodehandler.h"

#include "support/documents.h"
#include "support/gui/widgettesting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace framework_controls_kyeditwithlist_test {

using namespace Qt::Literals::StringLiterals;

TEST(TkyEditWithList, ButtonWithMoreThanOneLine)
{
    TkyEditWithList edit;
    EXPECT_FALSE(edit.ButtonVisible());
    const int fullRight = edit.FormattingRect().right();
    edit.SetLines({u"Budapest"_s});
    EXPECT_FALSE(edit.ButtonVisible());
    edit.SetLines({u"Budapest"_s, u"Budaörs"_s});
    EXPECT_TRUE(edit.ButtonVisible());
    EXPECT_GT(edit.ButtonWidth(), 0);
    // The text keeps off the button.
    EXPECT_EQ(edit.FormattingRect().right(), fullRight - edit.ButtonWidth());
    EXPECT_LT(edit.FormattingRect().right(), edit.ButtonRect().left());
    edit.SetLines({});
    EXPECT_FALSE(edit.ButtonVisible());
    EXPECT_EQ(edit.FormattingRect().right(), fullRight);
}

TEST(TkyEditWithList, DropDownWidthFollowsTheWidthWhileEqual)
{
    TkyEditWithList edit;
    EXPECT_EQ(edit.DropDownWidth(), edit.width());
    edit.resize(200, edit.height());
    EXPECT_EQ(edit.DropDownWidth(), 200);
    edit.SetDropDownWidth(260);
    edit.resize(150, edit.height());
    EXPECT_EQ(edit.DropDownWidth(), 260);
}

TEST(TkyEditWithList, ChoosingALineWritesItsValue)
{
    auto doc = loadDocument(u"<A><Hely>Pécs</Hely></A>"_s);
    int position = 0;
    TkyNodeHandler *hely =
        doc->DocumentElementHandler()->AutoChild(u"Hely"_s, position, false, {}, {}, false);
    QWidget page;
    page.resize(400, 200);
    auto *edit = new TkyEditWithList(&page);
    edit->setGeometry(20, 20, 180, 26);
    edit->SetDropDownWidth(240);
    edit->SetLines({u"Budapest I. kerület"_s, u"Budaörs"_s});
    edit->SetValueLines({u"Budapest"_s}); // none for the second line
    int beforeDropDown = 0;
    QObject::connect(edit, &TkyEditWithList::BeforeDropDown,
                     [&beforeDropDown] { ++beforeDropDown; });
    hely->SetXMLInputControl(edit);
    ASSERT_NO_FATAL_FAILURE(showActive(page));

    // A click on the button opens the list under the edit, as wide as DropDownWidth.
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->ButtonRect().center());
    ASSERT_NE(edit->DropList(), nullptr);
    EXPECT_EQ(beforeDropDown, 1);
    EXPECT_EQ(edit->SelType(), stFocused); // kept while the list has the keyboard
    EXPECT_TRUE(edit->FreezeSelType());
    QWidget *list = edit->DropList()->view()->window();
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->width(), 240);
    EXPECT_GE(list->geometry().top(), edit->mapToGlobal(QPoint(0, edit->height())).y() - 1);

    chooseDropListLine(*edit, 1);              // no value line: the shown line itself
    ASSERT_NO_FATAL_FAILURE(showActive(page)); // this platform does not reactivate the page
    EXPECT_EQ(edit->DropList(), nullptr);
    EXPECT_FALSE(edit->FreezeSelType());
    EXPECT_EQ(page.focusWidget(), edit); // the focus comes back to the edit
    EXPECT_EQ(edit->text(), u"Budaörs"_s);
    EXPECT_EQ(edit->selectedText(), u"Budaörs"_s);
    EXPECT_EQ(toXml(*doc), u"<A><Hely>Budaörs</Hely></A>"_s);

    QTest::keyClick(edit, Qt::Key_Down); // the Down key opens it too
    ASSERT_NE(edit->DropList(), nullptr);
    chooseDropListLine(*edit, 0);
    EXPECT_EQ(toXml(*doc), u"<A><Hely>Budapest</Hely></A>"_s);

    QTest::keyClick(edit, Qt::Key_Down);
    ASSERT_NE(edit->DropList(), nullptr);
    QTest::keyClick(edit->DropList()->view(), Qt::Key_Escape); // closed without a choice
    settleDropList(*edit);
    EXPECT_EQ(edit->DropList(), nullptr);
    EXPECT_EQ(toXml(*doc), u"<A><Hely>Budapest</Hely></A>"_s);

    // A click on the text only places the caret; a read-only edit opens the list anywhere.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(10, 13));
    EXPECT_EQ(edit->DropList(), nullptr);
    edit->SetReadOnly(true);
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(10, 13));
    ASSERT_NE(edit->DropList(), nullptr);
    chooseDropListLine(*edit, 1);
    EXPECT_EQ(edit->text(), u"Budaörs"_s);
    EXPECT_FALSE(edit->hasSelectedText()); // read-only: nothing selected
}

// A click opens the list as the button goes down; the open list has taken the mouse, and the
// button's release comes to it, off its rows: the list stays open for the choice, on the button
// and anywhere on a read-only edit (the person pickers' lists).
TEST(TkyEditWithList, TheReleaseOfTheOpeningClickLeavesTheListOpen)
{
    QWidget page;
    page.resize(400, 300);
    auto *edit = new TkyEditWithList(&page);
    edit->setGeometry(20, 20, 180, 26);
    edit->SetLines({u"Kiss Anna"_s, u"Nagy Béla"_s});
    edit->SetButtonVisible(true);
    ASSERT_NO_FATAL_FAILURE(showActive(page));
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly);
        edit->SetReadOnly(readOnly);
        const QPoint at = readOnly ? QPoint(10, 13) : edit->ButtonRect().center();
        QTest::mousePress(edit, Qt::LeftButton, {}, at);
        ASSERT_NE(edit->DropList(), nullptr);
        QWidget *list = QApplication::activePopupWidget();
        ASSERT_NE(list, nullptr);
        QTest::mouseRelease(list, Qt::LeftButton, {}, list->mapFromGlobal(edit->mapToGlobal(at)));
        QCoreApplication::processEvents();
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(QApplication::activePopupWidget(), list);
        chooseDropListLine(*edit, 1);
        EXPECT_EQ(edit->text(), u"Nagy Béla"_s);
        ASSERT_NO_FATAL_FAILURE(showActive(page));
    }
}

// An edit that goes out of sight (its page is left) closes its open list, and a choice whose
// close-up comes after that writes nothing into the edit nobody sees.
TEST(TkyEditWithList, AHiddenEditClosesItsListAndTakesNoChoice)
{
    const struct
    {
        const char *name;
        bool chooseFirst; // a line is clicked before the edit goes
    } cases[] = {
        {"hidden while its list is open", false},
        {"hidden between the choice and its close-up", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget page;
        page.resize(400, 300);
        auto *edit = new TkyEditWithList(&page);
        edit->setGeometry(20, 20, 180, 26);
        edit->SetLines({u"Kiss Anna"_s, u"Nagy Béla"_s});
        ASSERT_NO_FATAL_FAILURE(showActive(page));
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->ButtonRect().center());
        ASSERT_NE(edit->DropList(), nullptr);
        QWidget *list = QApplication::activePopupWidget();
        ASSERT_NE(list, nullptr);
        if (c.chooseFirst) {
            QAbstractItemView *view = edit->DropList()->view();
            const QRect item = view->visualRect(view->model()->index(1, 0));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        }
        edit->hide();
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        settleDropList(*edit);
        EXPECT_EQ(edit->DropList(), nullptr);
        EXPECT_EQ(edit->text(), QString());
    }
}

// A chosen value longer than the edit shows from its first letter: selected whole in an editable
// edit, so that typing replaces it, with the caret at its start in either.
TEST(TkyEditWithList, AChosenValueLongerThanTheEditShowsItsStart)
{
    const QString longest = u"Jászfelsőszentgyörgy, Szentgyörgyi Erzsébet tér"_s;
    const struct
    {
        const char *name;
        bool readOnly;
    } cases[] = {{"editable", false}, {"read-only", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget page;
        page.resize(400, 200);
        auto *edit = new TkyEditWithList(&page);
        edit->setGeometry(20, 20, 124, 26);
        edit->SetDropDownWidth(380); // the list shows the whole line
        edit->SetLines({u"Pécs"_s, longest});
        edit->SetReadOnly(c.readOnly);
        ASSERT_NO_FATAL_FAILURE(showActive(page));
        edit->setFocus();
        edit->DropListDown();
        ASSERT_NE(edit->DropList(), nullptr);
        chooseDropListLine(*edit, 1);
        ASSERT_EQ(edit->text(), longest);
        ASSERT_GT(edit->fontMetrics().horizontalAdvance(longest), edit->width());
        EXPECT_EQ(edit->cursorPosition(), 0);
        EXPECT_LT(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
                  edit->FormattingRect().left() + edit->fontMetrics().averageCharWidth() * 2);
        EXPECT_EQ(edit->selectedText(), c.readOnly ? QString() : longest);
    }
}

TEST(TkyEditWithList, TheDropDownButtonIsLargeEnoughToHitAndItsArrowToSee)
{
    TkyEditWithList edit;
    edit.resize(200, 26);
    edit.SetLines({u"egy"_s, u"kettő"_s});
    ASSERT_TRUE(edit.ButtonVisible());
    const QRect button = edit.ButtonRect();
    EXPECT_GE(button.width(), 13); // four fifths of a 17-pixel scroll bar
    EXPECT_LT(button.right(), edit.width());

    // The arrow's ink: a triangle at least 7 pixels wide and 4 high, inside the button.
    const QImage image = edit.grab().toImage();
    QRect arrow;
    for (int y = button.top() + 1; y < button.bottom(); ++y)
        for (int x = button.left() + 1; x < button.right(); ++x)
            if (qGray(image.pixel(x, y)) < 80)
                arrow |= QRect(x, y, 1, 1);
    EXPECT_GE(arrow.width(), 7);
    EXPECT_GE(arrow.height(), 4);
    EXPECT_TRUE(button.contains(arrow));
    // Clicking the button opens the list.
    QTest::mouseClick(&edit, Qt::LeftButton, {}, button.center());
    EXPECT_NE(edit.DropList(), nullptr);
    settleDropList(edit);
}

} // namespace framework_controls_kyeditwithlist_test
} // namespace
