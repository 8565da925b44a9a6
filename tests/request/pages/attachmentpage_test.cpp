/*
 * Drives the attachment page with real keys and clicks and checks its rows, its count, its
 * printout and the proposal list of each name. The page keeps one empty row at its end: typing
 * into it appends the next, and emptying a filled row removes it when the queued events run, so
 * tests process events before counting again. What is typed is also followed into the request, by
 * way of the stored count and of saving and reopening a file. The remaining tests cover the
 * proposals: which names are offered, how matches are marked, where the list opens and when it
 * closes.
 */
#include "request/pages/kymelleklet.h"

#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemowithlist.h"
#include "request/model/attachmentnames.h"
#include "request/model/mellekletek.h"

#include "pagetesting.h"
#include "support/gui/printing.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace request_pages_attachmentpage_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

// A registration request with its attachment page in a shown window.
struct AttachmentFixture : RegistrationFixture
{
    // Set in the constructor's body, because binding needs the request that the base class has set
    // up.
    TkyAdatlap6 *page = nullptr;

    explicit AttachmentFixture(TFirmTypeID code)
        : RegistrationFixture(code)
    {
        page = Bind<TkyAdatlap6>(Adatlap());
    }

    // Looks the row up anew on each call, so an index means the position at that moment: after a
    // removal, row(1) can be another widget. The index must be below the number of rows.
    TkyMellekletNyelv *row(int index) const { return page->Rows().at(index); }
    // The number on the screen. storedCount reads the same number from the request, and tests
    // compare both to see that the page and the data agree.
    QString count() const { return page->kyXMLLabel1->text(); }
    QString storedCount() const { return page->MellékletekSzáma->NodeText(); }

    // The lines of a row's list in their order, whether or not the list is showing, so a test of
    // visibility has to ask the list itself.
    QStringList proposals(int index) const
    {
        QStringList lines;
        for (int i = 0; i < row(index)->ListBox1->count(); ++i)
            lines << row(index)->ListBox1->item(i)->text();
        return lines;
    }

    void openListWithArrow(int index)
    {
        QTest::mouseClick(row(index)->SpeedButton2, Qt::LeftButton);
    }
};

// Empties the name the way a user does, with a selection and the Delete key, so that the page
// reacts as it would to typing.
void emptyMemo(TkyMemoWithList *memo)
{
    memo->setFocus();
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Delete);
}

} // namespace

// Matching ignores case, and the results are ordered by where the match begins: at 0 in
// "Zálogszerződés", at 2 in "A zálogjogosult nyilatkozata" and at 9 in "Okirat a ZÁLOG
// törléséről". Names without a match drop out.
TEST(FilterNameList, KeepsMatchesEarliestFirst)
{
    const QStringList names{u"Létesítő okirat"_s, u"Zálogszerződés"_s,
                            u"A zálogjogosult nyilatkozata"_s, u"Illeték"_s,
                            u"Okirat a ZÁLOG törléséről"_s};
    // An empty filter keeps the whole list in its own order.
    EXPECT_EQ(FilterNameList(names, QString()), names);
    const QStringList found = FilterNameList(names, u"zálog"_s);
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found.first(), u"Zálogszerződés"_s);
    EXPECT_EQ(found.at(1), u"A zálogjogosult nyilatkozata"_s);
    EXPECT_EQ(found.at(2), u"Okirat a ZÁLOG törléséről"_s);
    EXPECT_TRUE(FilterNameList(names, u"nincs ilyen"_s).isEmpty());
}

TEST(AttachmentPage, TypingAppendsARowAndEmptyingRemovesIt)
{
    AttachmentFixture f(9);
    ASSERT_NO_FATAL_FAILURE(showActive(f.window));
    // An empty request still shows one row to type into. It does not count as an attachment, and
    // it cannot be deleted.
    ASSERT_EQ(f.page->Rows().size(), 1);
    EXPECT_EQ(f.count(), u"0"_s);
    EXPECT_FALSE(f.row(0)->SpeedButton1->isEnabled());

    f.row(0)->kyMemoWithList1->setFocus();
    typeText(f.row(0)->kyMemoWithList1, u"A"_s);
    ASSERT_EQ(f.page->Rows().size(), 2); // at the first keystroke
    EXPECT_TRUE(f.row(0)->SpeedButton1->isEnabled());
    EXPECT_FALSE(f.row(1)->SpeedButton1->isEnabled());
    EXPECT_EQ(f.count(), u"1"_s);
    EXPECT_EQ(f.storedCount(), u"1"_s);
    // Appending a row must not take the focus away, or the rest of the name would go astray.
    EXPECT_TRUE(f.row(0)->kyMemoWithList1->hasFocus());
    // Completes the name to "Alapító okirat". No third row comes, because the last row is still
    // empty.
    typeText(f.row(0)->kyMemoWithList1, u"lapító okirat"_s);
    EXPECT_EQ(f.page->Rows().size(), 2);
    EXPECT_GT(f.row(1)->y(), f.row(0)->y());

    f.row(1)->kyMemoWithList1->setFocus();
    typeText(f.row(1)->kyMemoWithList1, u"Díj"_s);
    ASSERT_EQ(f.page->Rows().size(), 3);
    EXPECT_EQ(f.count(), u"2"_s);
    // The height with three rows, to show later that the page shrinks when one goes.
    const int tallest = f.page->height();

    // Emptying the last filled row removes it once the queued delete runs.
    emptyMemo(f.row(1)->kyMemoWithList1);
    // The row is still there right after the key press: its own memo was handling that key. The
    // removal happens in processEvents below.
    EXPECT_EQ(f.page->Rows().size(), 3);
    QCoreApplication::processEvents();
    ASSERT_EQ(f.page->Rows().size(), 2);
    EXPECT_EQ(f.count(), u"1"_s);
    EXPECT_EQ(f.storedCount(), u"1"_s);
    EXPECT_LT(f.page->height(), tallest);
    EXPECT_FALSE(f.row(1)->SpeedButton1->isEnabled());
    // The request keeps an entry for the empty last row too, so it holds two while the count says
    // one.
    EXPECT_EQ(f.Adatlap()->Mellékletek->Mellékletek().size(), 2);

    // The delete button of the row before it removes the filled row too.
    QTest::mouseClick(f.row(0)->SpeedButton1, Qt::LeftButton);
    QCoreApplication::processEvents();
    // The empty row that followed moves up and is now the only one, so the page is back where it
    // began.
    ASSERT_EQ(f.page->Rows().size(), 1);
    EXPECT_EQ(f.count(), u"0"_s);
    EXPECT_FALSE(f.row(0)->SpeedButton1->isEnabled());
}

// The printed page says what the screen says: its captions, its count and the lawyer's
// statement around the rows the user typed, and no line for the empty row at the end.
TEST(AttachmentPage, PrintsItsCaptionsAndStatementAndNoLineForTheEmptyRow)
{
    AttachmentFixture f(9);
    ASSERT_NO_FATAL_FAILURE(showActive(f.window));
    f.row(0)->kyMemoWithList1->setFocus();
    typeText(f.row(0)->kyMemoWithList1, u"Aláírási címpéldány"_s);
    // The second row is the empty one that must leave no trace on paper.
    ASSERT_EQ(f.page->Rows().size(), 2);

    // A picture records the drawing commands, so the printed texts can be read back. The inner
    // block ends the painter before that happens.
    QPicture paper;
    {
        QPainter painter(&paper);
        f.page->DoPrintTo(&painter, 0, 0);
    }
    const QStringList printed = printedTexts(paper);
    const QStringList shown = shownTexts(f.page);
    // Makes sure the screen's texts were really collected. With an empty list the comparison below
    // would pass without checking anything.
    ASSERT_TRUE(shown.contains(u"A melléklet megnevezése"_s)) << shown.join(u'|').toStdString();
    EXPECT_EQ(missingOnPaper(shown, printed), QStringList());
    // Joined with single spaces, so that a caption drawn in several pieces or lines is still found
    // whole.
    const QString text = printed.join(u' ').simplified();
    for (const QString &caption :
         {u"A mellékletek száma fajtánként és nyelvenként részletezve"_s,
          u"A mellékletek száma összesen:"_s, u"db"_s, u"A melléklet megnevezése"_s, u"nyelv"_s,
          u"A jogi képviselő kijelenti, hogy a kérelemhez csatolt okiratok (mellékletek) "
          u"törvényességi szempontú vizsgálatát elvégezte."_s,
          u"Aláírási címpéldány"_s})
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
    EXPECT_TRUE(printed.contains(u"1"_s)) << "the count";
    // The filled row prints its language although only its name was typed. A second "magyar" could
    // only come from the empty row.
    EXPECT_EQ(printed.count(u"magyar"_s), 1) << "the empty row prints no language";
}

// A row is as tall as its design, 32 pixels, and grows with a long name: every line of the name
// stands inside its row, and the rows follow each other without overlapping.
TEST(AttachmentPage, EveryRowShowsItsWholeName)
{
    AttachmentFixture f(9);
    ASSERT_NO_FATAL_FAILURE(showActive(f.window));
    // Run after each change, over all rows, because one row that grows also moves those below it.
    auto checkRows = [&](const char *when) {
        SCOPED_TRACE(when);
        for (int i = 0; i < f.page->Rows().size(); ++i) {
            SCOPED_TRACE(i);
            TkyMellekletNyelv *row = f.row(i);
            TkyMemoWithList *memo = row->kyMemoWithList1;
            EXPECT_GE(row->height(), 32);
            // The memo must have room for its text as it is wrapped now; the next check then keeps
            // the memo within its row.
            EXPECT_GE(memo->height(), memo->MeasureTextHeight());
            EXPECT_TRUE(row->rect().contains(memo->geometry()))
                << memo->geometry().height() << " in " << row->height();
            if (i > 0) {
                // The bottom of a QRect is its last pixel, hence the 1: a row 32 high at 0 has its
                // bottom at 31, and the next may begin at 32.
                EXPECT_GE(row->y(), f.row(i - 1)->geometry().bottom() + 1);
            }
        }
        // The page itself has to grow with its rows, or the last one would be cut off.
        EXPECT_TRUE(f.page->rect().contains(f.row(f.page->Rows().size() - 1)->geometry()));
    };
    checkRows("empty");
    f.row(0)->kyMemoWithList1->setFocus();
    typeText(f.row(0)->kyMemoWithList1, u"Létesítő okirat"_s);
    checkRows("one name");
    const int oneLine = f.row(0)->height();
    f.row(1)->kyMemoWithList1->setFocus();
    typeText(f.row(1)->kyMemoWithList1,
             u"A társasági szerződés módosítása folytán a módosításokkal egységes szerkezetbe "
             u"foglalt létesítő okirat és az ügyvédi ellenjegyzés igazolása"_s);
    checkRows("a long name");
    // Compared with the row of a one-line name, so the growth comes from the wrapped text and not
    // from the design height.
    EXPECT_GT(f.row(1)->height(), oneLine);
}

TEST(AttachmentPage, AttachmentsOfAFileGiveTheirRowsAndCount)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"kerelem.xml"_s);
    // Declared outside the block, because it serves both the saving and the later opening.
    RecordingMessages messages;
    {
        // The first request and its page are gone at the end of this block, so what the second one
        // shows can only come from the file.
        AttachmentFixture f(7);
        ASSERT_NO_FATAL_FAILURE(showActive(f.window));
        for (const QString &name : {u"Létesítő okirat"_s, u"Illeték"_s}) {
            // The last row is the empty one. Typing there appends another, so the next name finds
            // a fresh row.
            TkyMemoWithList *memo = f.page->Rows().constLast()->kyMemoWithList1;
            memo->setFocus();
            typeText(memo, name);
        }
        // A foreign-language attachment counts without a name.
        f.page->Rows().constLast()->kyEditWithList1->SetText(u"angol"_s);
        // Two names, one row with only a language, and the empty row make four rows and a count of
        // three.
        ASSERT_EQ(f.page->Rows().size(), 4);
        EXPECT_EQ(f.count(), u"3"_s);
        // The answer has to be waiting before the save, in case a message asks for one.
        messages.queueAnswer(idOK);
        ASSERT_TRUE(f.request.SaveFileAs(file));
    }
    RegistrationFixture g(7);
    // Opened before the page is bound, so that the page binds to the loaded request.
    ASSERT_TRUE(g.request.OpenFile(file)) << messages.texts().join(u'|').toStdString();
    auto *page = g.Bind<TkyAdatlap6>(g.Adatlap());
    ASSERT_EQ(page->Rows().size(), 4);
    EXPECT_EQ(page->kyXMLLabel1->text(), u"3"_s);
    EXPECT_EQ(page->Rows().at(1)->kyMemoWithList1->toPlainText(), u"Illeték"_s);
    EXPECT_EQ(page->Rows().at(2)->kyEditWithList1->text(), u"angol"_s);
    // A row with a language and no name counts as filled after loading too, so it can be deleted.
    EXPECT_TRUE(page->Rows().at(2)->SpeedButton1->isEnabled());
    EXPECT_FALSE(page->Rows().at(3)->SpeedButton1->isEnabled());
}

TEST(AttachmentPage, TheArrowProposesTheListsOfTheCompanyForm)
{
    const QStringList common = AttachmentNames(6);
    ASSERT_FALSE(common.isEmpty());
    // The second value only says whether the form has a list of its own; the list itself is loaded
    // by the form's code.
    const std::pair<TFirmTypeID, QString> cases[] = {{6, QString()}, {7, u"att_07"_s}};
    for (const auto &[code, own] : cases) {
        SCOPED_TRACE(code);
        AttachmentFixture f(code);
        ASSERT_NO_FATAL_FAILURE(showActive(f.window));
        f.openListWithArrow(0);
        EXPECT_TRUE(f.row(0)->ListBox1->isVisible());
        QStringList expected = common;
        if (!own.isEmpty())
            LoadFormAttachmentList(expected, code);
        // For form 7 the list must have grown beyond the common names. Otherwise the comparison
        // below would not show that the form's own names are offered.
        EXPECT_GT(expected.size(), own.isEmpty() ? 0 : common.size());
        EXPECT_EQ(f.proposals(0), expected);
        EXPECT_TRUE(f.row(0)->kyMemoWithList1->AttachmentListOpen());

        QTest::keyClick(f.row(0)->kyMemoWithList1, Qt::Key_Escape);
        EXPECT_FALSE(f.row(0)->ListBox1->isVisible());
        EXPECT_FALSE(f.row(0)->kyMemoWithList1->AttachmentListOpen());
        // Escape closes the list without taking a proposal, so the name stays empty.
        EXPECT_EQ(f.row(0)->kyMemoWithList1->toPlainText(), QString());
    }
}

TEST(AttachmentPage, TypedTextIsMarkedInEveryProposal)
{
    AttachmentFixture f(7); // the pledge names are in the list of the form
    ASSERT_NO_FATAL_FAILURE(showActive(f.window));
    TkyMemoWithList *memo = f.row(0)->kyMemoWithList1;
    memo->setFocus();
    typeText(memo, u"zálog"_s);
    const QStringList shown = f.proposals(0);
    ASSERT_GE(shown.size(), 2);
    QStringList expected;
    for (const QString &name : AttachmentNames(7))
        if (name.contains(u"zálog"_s, Qt::CaseInsensitive))
            expected << name;
    // Both sides are sorted, so this compares only which names are offered. Their order is checked
    // in the loop below.
    QStringList sortedShown = shown;
    sortedShown.sort();
    expected.sort();
    EXPECT_EQ(sortedShown, expected);
    // Where the match began in the line before. It may not decrease from line to line, since
    // earlier matches come first.
    qsizetype previous = 0;
    int marks = 0;
    for (int i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i].toStdString());
        const qsizetype at = shown[i].indexOf(u"zálog"_s, 0, Qt::CaseInsensitive);
        ASSERT_GE(at, 0);
        EXPECT_GE(at, previous);
        previous = at;
        const QTextDocument *entry = f.row(0)->ListEntry(i);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->toPlainText(), shown[i]);
        EXPECT_GT(f.row(0)->ListEntryHeight(i), 0);
        // Every character reads as marked exactly where a match stands.
        for (qsizetype c = 0; c < shown[i].size(); ++c) {
            // QTextCursor takes a non-const document. The cursor is only used for reading here.
            QTextCursor cursor(const_cast<QTextDocument *>(entry));
            // charFormat describes the character before the cursor, so character 0 is read from
            // position 1.
            cursor.setPosition(int(c + 1));
            const QTextCharFormat format = cursor.charFormat();
            bool inMatch = false;
            // Goes through each match in the line, 5 being the length of "zálog". In "A
            // zálogjogosult nyilatkozata" the match begins at 2, so characters 2 to 6 must be
            // marked and the others not.
            for (qsizetype m = shown[i].indexOf(u"zálog"_s, 0, Qt::CaseInsensitive); m >= 0;
                 m = shown[i].indexOf(u"zálog"_s, m + 5, Qt::CaseInsensitive))
                inMatch = inMatch || (c >= m && c < m + 5);
            EXPECT_EQ(format.fontWeight() == QFont::Bold, inMatch) << c;
            if (inMatch) {
                ++marks;
                EXPECT_EQ(format.foreground().color(), QColor(0xFF, 0x80, 0x40));
                EXPECT_EQ(format.background().color(), QColor(0xFF, 0xEF, 0xD5));
            }
        }
    }
    // Each proposal contains at least one match of five characters. This also shows that the
    // colours above were compared at all.
    EXPECT_GE(marks, 5 * shown.size());
}

TEST(AttachmentPage, NearTheWindowsBottomTheListOpensAbove)
{
    for (const bool nearBottom : {false, true}) {
        SCOPED_TRACE(nearBottom);
        AttachmentFixture f(9);
        f.window.resize(720, 400);
        // In a window 400 high, a page at 260 leaves 140 pixels from its top down, too few for the
        // list to open below the name.
        f.page->move(0, nearBottom ? 260 : 0);
        ASSERT_NO_FATAL_FAILURE(showActive(f.window));
        f.openListWithArrow(0);
        QListWidget *list = f.row(0)->ListBox1;
        ASSERT_TRUE(list->isVisible());
        // Translated to the coordinates of the list's parent, in which the list's own geometry is
        // given.
        const QRect memo(f.row(0)->kyMemoWithList1->mapTo(list->parentWidget(), QPoint(0, 0)),
                         f.row(0)->kyMemoWithList1->size());
        EXPECT_EQ(list->x(), memo.x());
        // In both directions the list touches the name without a gap or an overlap. Since bottom
        // is the last pixel inside, the neighbouring edge is one away.
        if (nearBottom)
            EXPECT_EQ(list->geometry().bottom(), memo.top() - 1);
        else
            EXPECT_EQ(list->y(), memo.bottom() + 1);
    }
}

TEST(AttachmentPage, TheListMayGoBeforeItsRow)
{
    AttachmentFixture f(9);
    ASSERT_NO_FATAL_FAILURE(showActive(f.window));
    f.openListWithArrow(0);
    QListWidget *list = f.row(0)->ListBox1;
    ASSERT_EQ(list->parentWidget(), &f.window); // it lives on the row's grandparent
    delete list;                                // as the grandparent frees its children
    TkyMemoWithList *memo = f.row(0)->kyMemoWithList1;
    // Escape closes the list and typing refills it, so both keys lead to code that uses the list.
    // Neither may rely on it still being there.
    QTest::keyClick(memo, Qt::Key_Escape);
    typeText(memo, u"x"_s);
    // The page goes on working without the list: the typed letter appends the next row as usual.
    EXPECT_EQ(f.page->Rows().size(), 2);
}

namespace {

// Chooses a line of a row's open proposal list with a click, as the user does.
void clickProposal(TkyMellekletBase *row, const QString &line)
{
    QListWidget *list = row->ListBox1;
    const QList<QListWidgetItem *> found = list->findItems(line, Qt::MatchExactly);
    // Exactly one line must match. A failure here leaves only this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_EQ(found.size(), 1) << line.toStdString();
    // The rectangle is in the viewport's coordinates, so the click goes to the viewport and not to
    // the list.
    const QRect item = list->visualItemRect(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
}

// The rows whose proposal list shows, by index.
QList<int> rowsWithListShown(const TkyAdatlap6 *page)
{
    QList<int> shown;
    for (int i = 0; i < page->Rows().size(); ++i)
        if (page->Rows().at(i)->ListBox1->isVisible())
            shown << i;
    return shown;
}

} // namespace

// A Kft registration whose second attachment was chosen from its proposals, in English, saved and
// opened again: the page shows its rows and no proposal list until the user types or clicks the
// arrow in a name.
TEST(AttachmentPage, AReopenedNameChosenFromItsProposalsOpensNoList)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"kerelem.xml"_s);
    RecordingMessages messages;
    {
        AttachmentFixture f(7); // a Kft
        ASSERT_NO_FATAL_FAILURE(showActive(f.window));
        f.row(0)->kyMemoWithList1->setFocus();
        typeText(f.row(0)->kyMemoWithList1, u"Társasági szerződés"_s);
        EXPECT_EQ(rowsWithListShown(f.page), QList<int>()); // a name without proposals
        f.row(1)->kyMemoWithList1->setFocus();
        typeText(f.row(1)->kyMemoWithList1, u"Létesítő"_s);
        // Typing opens the list of the row being typed in and of no other.
        ASSERT_EQ(rowsWithListShown(f.page), QList<int>{1});
        ASSERT_NO_FATAL_FAILURE(clickProposal(f.row(1), u"Létesítő okirat"_s));
        EXPECT_EQ(f.row(1)->kyMemoWithList1->toPlainText(), u"Létesítő okirat"_s);
        // Choosing a proposal closes the list, although the chosen name is itself among the
        // proposals.
        EXPECT_EQ(rowsWithListShown(f.page), QList<int>());
        f.row(1)->kyEditWithList1->SetText(u"angol"_s);
        messages.queueAnswer(idOK);
        ASSERT_TRUE(f.request.SaveFileAs(file));
    }
    RegistrationFixture g(7);
    ASSERT_TRUE(g.request.OpenFile(file)) << messages.texts().join(u'|').toStdString();
    ASSERT_NO_FATAL_FAILURE(showActive(g.window));
    auto *page = g.Bind<TkyAdatlap6>(g.Adatlap());
    // The window is already on screen, and a child added to it afterwards stays hidden until it is
    // shown itself.
    page->show();
    // Lets queued work finish first, so that a list opened late would be caught by the check
    // below.
    QCoreApplication::processEvents();
    ASSERT_EQ(page->Rows().size(), 3);
    EXPECT_EQ(page->Rows().at(1)->kyMemoWithList1->toPlainText(), u"Létesítő okirat"_s);
    EXPECT_EQ(page->Rows().at(1)->kyEditWithList1->text(), u"angol"_s);
    EXPECT_EQ(rowsWithListShown(page), QList<int>());
    // Bound again, as a printed page is: still none.
    page->UnassignControls();
    page->AssignControls();
    QCoreApplication::processEvents();
    EXPECT_EQ(rowsWithListShown(page), QList<int>());
    EXPECT_EQ(page->Rows().at(1)->kyMemoWithList1->toPlainText(), u"Létesítő okirat"_s);
}

// An open proposal list closes as soon as the user leaves its name, in any way; a click that
// still reached the closed list would rename nothing.
TEST(AttachmentPage, TheProposalListClosesWhenItsNameIsLeft)
{
    const struct
    {
        const char *name;
        // Leaves the name in one particular way. It receives the fixture, so each case acts on the
        // page built for it.
        std::function<void(AttachmentFixture &)> leave;
    } cases[] = {
        {"Escape",
         [](AttachmentFixture &f) { QTest::keyClick(f.row(0)->kyMemoWithList1, Qt::Key_Escape); }},
        {"the language of the row takes the focus",
         [](AttachmentFixture &f) { f.row(0)->kyEditWithList1->setFocus(); }},
        {"a click on the page's caption",
         [](AttachmentFixture &f) {
             QTest::mouseClick(f.page->kyPanel1, Qt::LeftButton, {}, QPoint(400, 10));
         }},
        {"the page is left", [](AttachmentFixture &f) { f.page->hide(); }},
        {"the window goes inactive",
         [](AttachmentFixture &) {
             // This window lasts only as long as the lambda. The checks come after it has gone, so
             // the list must not open again by then.
             QWidget other;
             other.resize(200, 100);
             ASSERT_NO_FATAL_FAILURE(showActive(other));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AttachmentFixture f(9);
        ASSERT_NO_FATAL_FAILURE(showActive(f.window));
        TkyMemoWithList *memo = f.row(0)->kyMemoWithList1;
        memo->setFocus();
        typeText(memo, u"Létesítő"_s);
        // The list has to be open first, or its being closed afterwards would prove nothing.
        ASSERT_EQ(rowsWithListShown(f.page), QList<int>{0});
        ASSERT_NO_FATAL_FAILURE(c.leave(f));
        QCoreApplication::processEvents();
        EXPECT_EQ(rowsWithListShown(f.page), QList<int>());
        EXPECT_FALSE(memo->AttachmentListOpen());
        QListWidget *list = f.row(0)->ListBox1;
        // The signal below names the second line, so there must be at least two.
        ASSERT_GT(list->count(), 1);
        // The signal is sent directly, since the list is hidden by now. It stands for a click that
        // arrives late, and the name must keep the typed "Létesítő".
        emit list->clicked(list->model()->index(1, 0));
        EXPECT_EQ(memo->toPlainText(), u"Létesítő"_s);
    }
}

} // namespace request_pages_attachmentpage_test
} // namespace
