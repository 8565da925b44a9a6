#include "founding/model/altalanosadatok.h"
#include "founding/model/foundingdocument.h"
#include "founding/model/letesitookirat.h"
#include "founding/model/lotesting.h"
#include "founding/model/namedsequence.h"
#include "founding/model/szemely.h"
#include "founding/model/tagok.h"
#include "founding/model/ugyvezetes.h"
#include "founding/ui/lorepeatstripe.h"
#include "founding/ui/visuallodoc.h"

#include "framework/controls/kyedit.h"
#include "framework/kydocument.h"
#include "framework/paper/oiletpaper.h"
#include "framework/paper/sectionlist.h"
#include "framework/valuelimits.h"

#include "support/gui/realmessageboxes.h"
#include "support/gui/showndocumentview.h"
#include "support/recordingmessages.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {
namespace founding_ui_longlists_test {

using namespace founding;

// A list of a Kft's founding document and the field of its item that shows the item's own text.
using ListCase = longlists::ListCase<TKftTársaságiSzerződés, TNamedSequence, TNamedSequence *, int>;

TNamedSequence *furtherActivities(TKftTársaságiSzerződés *kft)
{
    return kft->TevékenységiKörök->TovábbiTevékenység.get();
}
TNamedSequence *sites(TKftTársaságiSzerződés *kft)
{
    return kft->ÁltalánosAdatok->CégTelephelyek->Telephely.get();
}
TNamedSequence *branches(TKftTársaságiSzerződés *kft)
{
    return kft->ÁltalánosAdatok->CégFióktelepek->Fióktelep.get();
}
TNamedSequence *members(TKftTársaságiSzerződés *kft)
{
    return kft->Tagok->Tag();
}
// A list within a row of another list: the first member's contributions in kind.
TNamedSequence *contributionsInKind(TKftTársaságiSzerződés *kft)
{
    return members(kft)->ItemAs<TKFTTag>(0)->TörzsBetét->NemPénzbeliVagyoniHozzájárulás.get();
}

TNamedSequence *managers(TKftTársaságiSzerződés *kft)
{
    return kft->Cégvezetők->Cégvezető.get();
}

TkyNodeHandler *activityText(TNamedSequence *list, int i)
{
    return list->Item(i);
}
TkyNodeHandler *sitePlace(TNamedSequence *list, int i)
{
    return list->ItemAs<TTagoltCím>(i)->TagoltCím->Hely;
}
TkyNodeHandler *branchName(TNamedSequence *list, int i)
{
    return list->ItemAs<TFióktelep>(i)->Név;
}
TkyNodeHandler *memberName(TNamedSequence *list, int i)
{
    return list->ItemAs<TKFTTag>(i)->SzemélyAdatok->TermészetesSzemély->Név;
}
TkyNodeHandler *managerName(TNamedSequence *list, int i)
{
    return list->ItemAs<TCégvezető>(i)->Név;
}
TkyNodeHandler *contributionName(TNamedSequence *list, int i)
{
    return list->ItemAs<TNemPénzbeliVagyoniHozzájárulás>(i)->Megnevezés;
}

// From just past the bound of before (200) up to the bound of today, in every kind of list: on
// the paper, and within a row of another list.
const ListCase kCases[] = {
    {"201 further activities", 201, furtherActivities, activityText},
    {"651 further activities", 651, furtherActivities, activityText},
    {"further activities at the bound", MaxFoundingListItems, furtherActivities, activityText},
    {"201 sites", 201, sites, sitePlace},
    {"sites at the bound", MaxFoundingListItems, sites, sitePlace},
    {"250 branches", 250, branches, branchName},
    {"250 members", 250, members, memberName},
    {"members at the bound", MaxFoundingMemberListItems, members, memberName},
    {"201 contributions in kind of a member", 201, contributionsInKind, contributionName},
    {"contributions in kind of a member at the bound", MaxFoundingListItems, contributionsInKind,
     contributionName},
};

// The file a Kft founding document of the case's items saves, each item with a text of its own.
void saveWithItems(const ListCase &c, const QString &path)
{
    TFoundingDocument document;
    ASSERT_TRUE(document.NewEmptyDocument(tlotKftTársaságiSzerződés));
    TKftTársaságiSzerződés *kft = document.LétesítőOkirat()->KftTársaságiSzerződés;
    TNamedSequence *list = c.list(kft);
    while (list->Count() < c.count)
        list->AddNewItemAfter(list->Item(list->Count() - 1));
    for (int i = 0; i < c.count; ++i) {
        if (list == members(kft))
            lotesting::fillKftMember(list->ItemAs<TKFTTag>(i), longlists::ItemText(i));
        WriteText(c.field(list, i), longlists::ItemText(i));
    }
    ASSERT_TRUE(document.SaveFileAs(path));
}

TkyLORepeatStripeContainer *containerOf(TkyVisualLODoc &view, const TNamedSequence *list)
{
    for (auto *container : view.findChildren<TkyLORepeatStripeContainer *>())
        if (container->NamedSequence() == list)
            return container;
    return nullptr;
}

// The case's items saved and opened in a shown editor: the list and its rows there.
struct OpenedList
{
    explicit OpenedList(const ListCase &listCase)
        : c(listCase)
    {}
    void Open()
    {
        const QString path = dir.filePath(u"lista.xml"_s);
        saveWithItems(c, path);
        ASSERT_TRUE(shown.view->OpenFile(path));
        shown.Settle();
        list = c.list(shown.view->Model()->KftTársaságiSzerződés);
        container = containerOf(*shown.view, list);
        ASSERT_NE(container, nullptr);
    }
    RecordingMessages messages;
    QTemporaryDir dir;
    const ListCase &c;
    ShownDocumentView<TkyVisualLODoc> shown;
    TNamedSequence *list = nullptr;
    TkyLORepeatStripeContainer *container = nullptr;
};

// Founding documents with lists longer than the bound of before, as this version saves them (its
// version stamp), open, save and reopen through the model with every item; in the editor the list
// makes only the rows near the screen, and scrolled to its end it shows the last item in a row made
// for it, whose field takes typing. At the bound the add button stays and says why it adds nothing.
TEST(TFoundingLongLists, ListsPastTheOldBoundOpenSaveReopenAndShowTheirLastItem)
{
    RecordingMessages messages;
    for (const ListCase &c : kCases) {
        if (!longlists::TriedInThisBuild(c.count, MaxFoundingMemberListItems))
            continue;
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"lista.xml"_s);
        const QString again = dir.filePath(u"ujra.xml"_s);
        saveWithItems(c, path);
        ASSERT_NO_FATAL_FAILURE(longlists::ExpectSavedByThisVersion(path));
        // Through the model: opened, saved and opened again with every item.
        ASSERT_NO_FATAL_FAILURE(longlists::ExpectTheModelSavesEveryItem<TFoundingDocument>(
            path, again, c.count, messages,
            [&c](TFoundingDocument &d) {
                return c.list(d.LétesítőOkirat()->KftTársaságiSzerződés)->Count();
            },
            [&c](TFoundingDocument &d, int i) {
                return c.field(c.list(d.LétesítőOkirat()->KftTársaságiSzerződés), i)->NodeText();
            }));
        // Through the editor.
        ShownDocumentView<TkyVisualLODoc> shown;
        TkyVisualLODoc &view = *shown.view;
        ASSERT_TRUE(view.OpenFile(path)) << messages.texts().join(u' ').toStdString();
        shown.Settle();
        TNamedSequence *list = c.list(view.Model()->KftTársaságiSzerződés);
        ASSERT_EQ(list->Count(), c.count);
        TkyLORepeatStripeContainer *container = containerOf(view, list);
        ASSERT_NE(container, nullptr);
        TkyRepeatStripe *last = nullptr;
        ASSERT_NO_FATAL_FAILURE(longlists::ExpectTheLastRowShown(
            shown, view.OiletPaperLO(), container, c.count, list->Item(c.count - 1),
            c.field(list, c.count - 1), last));

        // The last row takes typing, and the add button tells of the bound where the list is at
        // it.
        QString typed = longlists::ItemText(c.count - 1);
        ASSERT_NO_FATAL_FAILURE(longlists::TypeAtTheEnd(shown, c.field(list, c.count - 1), typed));
        const bool atBound = c.count == FoundingListBound(list->NodeName());
        longlists::ExpectTheAddButtonKeepsTheBound(
            shown, last, c.count, atBound, [list] { return list->Count(); }, messages);
        if (!atBound) {
            EXPECT_EQ(container->RowCount(), c.count + 1);
        }
        // The editor's save opens again with what the editor holds.
        ASSERT_TRUE(view.Service().SaveFileAs(again));
        TFoundingDocument reopened;
        ASSERT_TRUE(reopened.OpenFile(again));
        TNamedSequence *saved = c.list(reopened.LétesítőOkirat()->KftTársaságiSzerződés);
        EXPECT_EQ(saved->Count(), atBound ? c.count : c.count + 1);
        EXPECT_EQ(c.field(saved, c.count - 1)->NodeText(), typed);
    }
}

// The items of the lists looked at, for their status displays, per key typed at the end of the
// company's name (a letter and a Backspace by turns) in the editor with the case's list.
void itemsWalkedPerKey(const ListCase &c, double &perKey)
{
    OpenedList opened(c);
    ASSERT_NO_FATAL_FAILURE(opened.Open());
    TKftTársaságiSzerződés *kft = opened.shown.view->Model()->KftTársaságiSzerződés;
    IkyXMLInputControl *bound = kft->ÁltalánosAdatok->Cégnév->XMLInputControl();
    ASSERT_NE(bound, nullptr);
    auto *field = qobject_cast<QWidget *>(bound->GetComponent());
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    opened.shown.Settle();
    constexpr int kKeys = 10;
    const quint64 before = TNamedSequence::StatusDisplayItemsVisited();
    for (int key = 0; key < kKeys; ++key) {
        QTest::keyClick(field, key % 2 == 0 ? Qt::Key_A : Qt::Key_Backspace);
        opened.shown.Settle();
    }
    perKey = double(TNamedSequence::StatusDisplayItemsVisited() - before) / kKeys;
    EXPECT_EQ(kft->ÁltalánosAdatok->Cégnév->NodeText(), QString());
}

// A key typed in the company's name walks no long list: the items looked at for their status
// displays are as few with thousands of activities or managers as with three, so the key costs
// what it costs in a short document.
TEST(TFoundingLongLists, AKeyInTheNameWalksNoLongList)
{
    const ListCase kLists[][2] = {
        {{"3 further activities", 3, furtherActivities, activityText},
         {"further activities at the bound", MaxFoundingListItems, furtherActivities,
          activityText}},
        {{"3 managers", 3, managers, managerName},
         {"managers at the bound", MaxFoundingListItems, managers, managerName}},
    };
    for (const auto &[few, many] : kLists) {
        SCOPED_TRACE(many.name);
        double fewPerKey = -1, manyPerKey = -1;
        ASSERT_NO_FATAL_FAILURE(itemsWalkedPerKey(few, fewPerKey));
        ASSERT_NO_FATAL_FAILURE(itemsWalkedPerKey(many, manyPerKey));
        EXPECT_LE(manyPerKey, fewPerKey);
        EXPECT_LT(manyPerKey, 100);
    }
}

// The rows of a long list are made as Tab reaches them: from the first activity the focus goes
// row after row, never past a row not made yet, far beyond the rows the open made; Shift+Tab goes
// back the same way.
TEST(TFoundingLongLists, TabGoesRowByRowThroughRowsMadeOnTheWay)
{
    OpenedList opened(kCases[1]); // 651 further activities
    ASSERT_NO_FATAL_FAILURE(opened.Open());
    auto &[messages, dir, c, shown, list, container] = opened;
    const qsizetype madeAtOpen = container->RepeatStripes().size();
    const auto rowOfFocus = [&]() -> int {
        for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (auto *row = qobject_cast<TkyRepeatStripe *>(w);
                row && w->parentWidget() == container)
                return list->IndexOf(static_cast<TkyNodeHandler *>(row->NodeHandler()));
        return -1;
    };
    auto *first = qobject_cast<QWidget *>(c.field(list, 0)->XMLInputControl()->GetComponent());
    ASSERT_NE(first, nullptr);
    first->setFocus();
    shown.Settle();
    ASSERT_EQ(rowOfFocus(), 0);
    int row = 0;
    for (int key = 0; key < 2000 && row < 300; ++key) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const int now = rowOfFocus();
        ASSERT_TRUE(now == row || now == row + 1) << "from row " << row << " to " << now;
        row = now;
    }
    EXPECT_EQ(row, 300);
    EXPECT_GT(300, madeAtOpen);
    EXPECT_EQ(longlists::RowShownText(container->RepeatStripes().at(0), c.field(list, 300)),
              longlists::ItemText(300));
    for (int key = 0; key < 200 && row > 250; ++key) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        const int now = rowOfFocus();
        ASSERT_TRUE(now == row || now == row - 1) << "from row " << row << " back to " << now;
        row = now;
    }
    EXPECT_EQ(row, 250);
}

// A row deleted far down a long list, past the rows the open made: its item goes, the item after
// it moves into its place in a row of its own, and the focus lands there.
TEST(TFoundingLongLists, ARowDeletedFarDownGivesItsPlaceAndTheFocusToTheNext)
{
    OpenedList opened(kCases[1]); // 651 further activities
    ASSERT_NO_FATAL_FAILURE(opened.Open());
    auto &[messages, dir, c, shown, list, container] = opened;
    constexpr int kRow = 400;
    longlists::ScrollToRow(shown, shown.view->OiletPaperLO(), container, kRow);
    TkyRepeatStripe *row = nullptr;
    for (TkyRepeatStripe *made : container->RepeatStripes())
        if (made->NodeHandler() == list->Item(kRow))
            row = made;
    ASSERT_NE(row, nullptr);
    TkyNodeHandler *next = list->Item(kRow + 1);
    messages.queueAnswer(idYes); // the row holds data: the user agrees to drop it
    row->DeleteButton()->click();
    shown.Settle();
    ASSERT_EQ(list->Count(), c.count - 1);
    EXPECT_EQ(container->RowCount(), c.count - 1);
    EXPECT_EQ(list->Item(kRow), next);
    EXPECT_EQ(c.field(list, kRow)->NodeText(), longlists::ItemText(kRow + 1));
    TkyRepeatStripe *focused = nullptr;
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto *r = qobject_cast<TkyRepeatStripe *>(w); r && w->parentWidget() == container)
            focused = r;
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->NodeHandler(), next);
    EXPECT_EQ(longlists::RowShownText(focused, c.field(list, kRow)), longlists::ItemText(kRow + 1));
}

// The row of the list that shows its item index; null while none is made.
TkyRepeatStripe *rowOfItem(TkyLORepeatStripeContainer *container, TNamedSequence *list, int index)
{
    for (TkyRepeatStripe *row : container->RepeatStripes())
        if (row->NodeHandler() == list->Item(index))
            return row;
    return nullptr;
}

// The paper's wheel turned by notches (up: positive), over the middle of the paper.
void turnWheel(TOiletPaper *paper, int notches)
{
    QWidget *viewport = paper->viewport();
    const QPoint at = viewport->rect().center();
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, QPoint(0, notches > 0 ? 120 : -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
        QCoreApplication::processEvents();
    }
}

// A click on the chapter list's item, as the lawyer's.
void clickChapter(TSectionList *chapters, int index)
{
    QListWidgetItem *row = chapters->RowOf(index);
    chapters->scrollToItem(row);
    QTest::mouseClick(chapters->viewport(), Qt::LeftButton, {},
                      chapters->visualItemRect(row).center());
}

// As the lawyer does it, with the real question: the chapter "Tagok" brought up, the wheel turned
// three notches up to the last branches, the "×" of the fifth branch from the end clicked and
// "Igen" answered, then the "+" of the last branch clicked and a name typed on the keyboard into
// the window (no window manager gives it the activation back after the question). The new branch
// takes the typing, and no other branch changes, in a list of two as in one of a thousand, where
// the new row stood hidden far up the list until it was stacked and the typing went to the branch
// the delete had given the focus.
TEST(TFoundingLongLists, ARowAddedAfterADeleteFarDownTakesTheTyping)
{
    for (const int count : {2, 1000}) {
        SCOPED_TRACE(count);
        const ListCase c{"branches", count, branches, branchName};
        RealMessageBoxes boxes;
        QTemporaryDir dir;
        const QString path = dir.filePath(u"fioktelepek.xml"_s);
        saveWithItems(c, path);
        ShownDocumentView<TkyVisualLODoc> shown;
        TkyVisualLODoc &view = *shown.view;
        ASSERT_TRUE(view.OpenFile(path));
        shown.Settle();
        TNamedSequence *list = c.list(view.Model()->KftTársaságiSzerződés);
        TkyLORepeatStripeContainer *container = containerOf(view, list);
        ASSERT_NE(container, nullptr);

        clickChapter(view.ListViewLO(), 2); // "Tagok"
        shown.Settle();
        turnWheel(view.OiletPaperLO(), 3);
        shown.Settle();
        const int deleted = std::max(0, count - 6);
        TkyRepeatStripe *row = rowOfItem(container, list, deleted);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->DeleteButton()->isVisible());
        TkyNodeHandler *next = list->Item(deleted + 1);
        boxes.QueueAnswer(idYes);
        QTest::mouseClick(row->DeleteButton(), Qt::LeftButton);
        for (int i = 0; i < 200 && list->Count() == count; ++i)
            QTest::qWait(5);
        shown.Settle();
        ASSERT_EQ(list->Count(), count - 1);
        ASSERT_EQ(boxes.texts.size(), 1);

        TkyRepeatStripe *last = rowOfItem(container, list, count - 2);
        ASSERT_NE(last, nullptr);
        ASSERT_TRUE(last->AddButton()->isVisible());
        QTest::mouseClick(last->AddButton(), Qt::LeftButton);
        shown.Settle();
        ASSERT_EQ(list->Count(), count);
        for (const char key : QByteArrayLiteral("Uj fiok"))
            QTest::keyClick(shown.window.windowHandle(), key);
        shown.Settle();
        EXPECT_EQ(branchName(list, count - 1)->NodeText(), u"Uj fiok"_s);
        EXPECT_EQ(branchName(list, list->IndexOf(next))->NodeText(),
                  longlists::ItemText(deleted + 1));
        EXPECT_EQ(branchName(list, count - 2)->NodeText(), longlists::ItemText(count - 1));
    }
}

// The chapter list's keys land on their chapter whatever the heights of the rows between: with
// 651 further activities, the first 40 of one line and the others of four, "Tagok" clicked and
// Down pressed twice select "Működés időtartama", and the paper shows its title at the top, not
// the activities that the jump made taller than it counted them.
TEST(TFoundingLongLists, TheChapterListsKeysLandOnTheirChapterPastRowsTallerThanCounted)
{
    TFoundingDocument document;
    ASSERT_TRUE(document.NewEmptyDocument(tlotKftTársaságiSzerződés));
    TNamedSequence *further = furtherActivities(document.LétesítőOkirat()->KftTársaságiSzerződés);
    while (further->Count() < 651)
        further->AddNewItemAfter(further->Item(further->Count() - 1));
    for (int i = 0; i < further->Count(); ++i)
        WriteText(further->Item(i), i < 40 ? longlists::ItemText(i)
                                           : u"%1\nmásodik sor\nharmadik sor\nnegyedik sor"_s.arg(
                                                 longlists::ItemText(i)));
    QTemporaryDir dir;
    const QString path = dir.filePath(u"tevekenysegek.xml"_s);
    ASSERT_TRUE(document.SaveFileAs(path));

    RecordingMessages messages;
    ShownDocumentView<TkyVisualLODoc> shown;
    TkyVisualLODoc &view = *shown.view;
    ASSERT_TRUE(view.OpenFile(path));
    shown.Settle();
    TSectionList *chapters = view.ListViewLO();
    ASSERT_EQ(chapters->At(4)->Caption.contains(u"Működés időtartama"_s), true)
        << chapters->At(4)->Caption.toStdString();
    clickChapter(chapters, 2); // "Tagok"
    shown.Settle();
    QTest::keyClick(chapters, Qt::Key_Down);
    shown.Settle();
    QTest::keyClick(chapters, Qt::Key_Down);
    shown.Settle();
    ASSERT_EQ(chapters->IndexOfRow(chapters->currentItem()), 4);
    TkyStripe *title = view.ItemStripe(4);
    ASSERT_NE(title, nullptr);
    TOiletPaper *paper = view.OiletPaperLO();
    EXPECT_TRUE(title->isVisible());
    const int top = title->mapTo(paper->viewport(), QPoint()).y();
    EXPECT_GE(top, 0);
    EXPECT_LE(top, paper->Padding().top() + paper->BorderAroundPaper());
}

} // namespace founding_ui_longlists_test
} // namespace
