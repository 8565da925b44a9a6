#include "founding/model/altalanosadatok.h"
#include "founding/model/foundingdocument.h"
#include "founding/model/letesitookirat.h"
#include "founding/model/lotesting.h"
#include "founding/model/namedsequence.h"
#include "founding/model/szemely.h"
#include "founding/model/tagok.h"
#include "founding/ui/lorepeatstripe.h"
#include "founding/ui/visuallodoc.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kymemo.h"
#include "framework/kydocument.h"
#include "framework/paper/kyaddressfield.h"
#include "framework/paper/oiletpaper.h"
#include "framework/valuelimits.h"

#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {
namespace founding_ui_longlists_test {

using namespace founding;

// A list of a Kft's founding document: where it stands in the model, and the field of an item
// that shows the item's own text.
struct ListCase
{
    const char *name;
    int count;
    std::function<TNamedSequence *(TKftTársaságiSzerződés *)> list;
    std::function<TkyNodeHandler *(TNamedSequence *, int)> field;
};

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

// From just past the bound of before (200) up to the bound of today, in every kind of list.
const ListCase kCases[] = {
    {"201 further activities", 201, furtherActivities, activityText},
    {"651 further activities", 651, furtherActivities, activityText},
    {"further activities at the bound", MaxFoundingListItems, furtherActivities, activityText},
    {"201 sites", 201, sites, sitePlace},
    {"sites at the bound", MaxFoundingListItems, sites, sitePlace},
    {"250 branches", 250, branches, branchName},
    {"250 members", 250, members, memberName},
    {"members at the bound", MaxFoundingMemberListItems, members, memberName},
};

QString itemText(int i)
{
    return u"Elem %1"_s.arg(i + 1);
}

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
            lotesting::fillKftMember(list->ItemAs<TKFTTag>(i), itemText(i));
        WriteText(c.field(list, i), itemText(i));
    }
    ASSERT_TRUE(document.SaveFileAs(path));
}

// What the row shows of the field: its control's text, or the row's address line (a site's place
// is a part of its address).
QString shownText(TkyRepeatStripe *row, TkyNodeHandler *handler)
{
    IkyXMLInputControl *bound = handler ? handler->XMLInputControl() : nullptr;
    auto *control = bound ? qobject_cast<QWidget *>(bound->GetComponent()) : nullptr;
    if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        return memo->toPlainText();
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *address = row->findChild<TkyAddressField *>())
        return address->kymemAddress->toPlainText();
    return u"<no control>"_s;
}

TkyLORepeatStripeContainer *containerOf(TkyVisualLODoc &view, const TNamedSequence *list)
{
    for (auto *container : view.findChildren<TkyLORepeatStripeContainer *>())
        if (container->NamedSequence() == list)
            return container;
    return nullptr;
}

struct ShownView
{
    ShownView()
    {
        window.resize(1100, 700);
        view = new TkyVisualLODoc(&window);
        view->setGeometry(window.rect());
        showActive(window);
    }
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    QWidget window;
    TkyVisualLODoc *view;
};

// Scrolls the paper as the user would until the row of the list's place stands in the view; the
// row's top in the viewport.
int scrollToRow(ShownView &shown, TkyLORepeatStripeContainer *list, int index)
{
    TOiletPaper *paper = shown.view->OiletPaperLO();
    QWidget *stripe = list;
    while (stripe->parentWidget() && stripe->parentWidget() != paper->viewport())
        stripe = stripe->parentWidget();
    // Rows made on the way grow the list: the place is looked up again until the paper stays.
    for (int round = 0; round < 5; ++round) {
        const int top = paper->StripeTag(static_cast<TkyStripe *>(stripe)) +
                        list->mapTo(stripe, QPoint(0, list->RowTop(index))).y();
        paper->ScrollToPosition(top - 100);
        shown.Settle();
    }
    return list->mapTo(paper->viewport(), QPoint(0, list->RowTop(index))).y();
}

// Founding documents with lists longer than the bound of before, as this version saves them (its
// version stamp), open, save and reopen through the model with every item; in the editor the list
// makes only the rows near the screen, and scrolled to its end it shows the last item in a row made
// for it, whose field takes typing. At the bound the add button stays and says why it adds nothing.
TEST(TFoundingLongLists, ListsPastTheOldBoundOpenSaveReopenAndShowTheirLastItem)
{
    RecordingMessages messages;
    for (const ListCase &c : kCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"lista.xml"_s);
        const QString again = dir.filePath(u"ujra.xml"_s);
        saveWithItems(c, path);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_TRUE(file.readAll().contains("Generated by Quintaro 4.25.2.0"));
        }
        // Through the model: opened, saved and opened again with every item.
        {
            TFoundingDocument document;
            ASSERT_TRUE(document.OpenFile(path)) << messages.texts().join(u' ').toStdString();
            ASSERT_TRUE(document.SaveFileAs(again));
            TFoundingDocument reopened;
            ASSERT_TRUE(reopened.OpenFile(again));
            TNamedSequence *list = c.list(reopened.LétesítőOkirat()->KftTársaságiSzerződés);
            ASSERT_EQ(list->Count(), c.count);
            EXPECT_EQ(c.field(list, c.count - 1)->NodeText(), itemText(c.count - 1));
        }
        // Through the editor.
        ShownView shown;
        TkyVisualLODoc &view = *shown.view;
        ASSERT_TRUE(view.OpenFile(path)) << messages.texts().join(u' ').toStdString();
        shown.Settle();
        TNamedSequence *list = c.list(view.Model()->KftTársaságiSzerződés);
        ASSERT_EQ(list->Count(), c.count);
        TkyLORepeatStripeContainer *container = containerOf(view, list);
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->RowCount(), c.count);
        // Only rows near the screen are made.
        EXPECT_LT(container->RepeatStripes().size(), 150);
        const int top = scrollToRow(shown, container, c.count - 1);
        TkyRepeatStripe *last = container->RepeatStripes().last();
        ASSERT_EQ(last->NodeHandler(), list->Item(c.count - 1));
        EXPECT_TRUE(last->isVisible());
        EXPECT_GE(top, 0);
        EXPECT_LT(top, view.OiletPaperLO()->viewport()->height());
        EXPECT_TRUE(shownText(last, c.field(list, c.count - 1)).contains(itemText(c.count - 1)))
            << shownText(last, c.field(list, c.count - 1)).toStdString();
        EXPECT_LT(container->RepeatStripes().size(), 300);

        // The last row takes typing (an address through its own editor: left out here), and the
        // add button tells of the bound where the list is at it.
        QString typed = itemText(c.count - 1);
        if (IkyXMLInputControl *bound = c.field(list, c.count - 1)->XMLInputControl()) {
            auto *field = qobject_cast<QWidget *>(bound->GetComponent());
            ASSERT_NE(field, nullptr);
            field->setFocus();
            QTest::keyClick(field, Qt::Key_End);
            typeText(field, u" vége"_s);
            shown.Settle();
            typed += u" vége"_s;
            EXPECT_EQ(c.field(list, c.count - 1)->NodeText(), typed);
        }
        const bool atBound = c.count == FoundingListBound(list->NodeName());
        QToolButton *add = last->AddButton();
        EXPECT_FALSE(add->isHidden());
        if (atBound) {
            EXPECT_EQ(add->toolTip(), ListAtBoundMessage(c.count));
            messages.shown.clear();
            add->click();
            shown.Settle();
            EXPECT_EQ(messages.texts(), QStringList{ListAtBoundMessage(c.count)});
            EXPECT_EQ(list->Count(), c.count);
        } else {
            add->click();
            shown.Settle();
            EXPECT_EQ(list->Count(), c.count + 1);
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

// The rows of a long list are made as Tab reaches them: from the first activity the focus goes
// row after row, never past a row not made yet, far beyond the rows the open made; Shift+Tab goes
// back the same way.
TEST(TFoundingLongLists, TabGoesRowByRowThroughRowsMadeOnTheWay)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"lista.xml"_s);
    const ListCase &c = kCases[1]; // 651 further activities
    saveWithItems(c, path);
    ShownView shown;
    TkyVisualLODoc &view = *shown.view;
    ASSERT_TRUE(view.OpenFile(path));
    shown.Settle();
    TNamedSequence *list = c.list(view.Model()->KftTársaságiSzerződés);
    TkyLORepeatStripeContainer *container = containerOf(view, list);
    ASSERT_NE(container, nullptr);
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
    EXPECT_EQ(shownText(container->RepeatStripes().at(0), c.field(list, 300)), itemText(300));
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
    RecordingMessages messages;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"lista.xml"_s);
    const ListCase &c = kCases[1]; // 651 further activities
    saveWithItems(c, path);
    ShownView shown;
    TkyVisualLODoc &view = *shown.view;
    ASSERT_TRUE(view.OpenFile(path));
    shown.Settle();
    TNamedSequence *list = c.list(view.Model()->KftTársaságiSzerződés);
    TkyLORepeatStripeContainer *container = containerOf(view, list);
    ASSERT_NE(container, nullptr);
    constexpr int kRow = 400;
    scrollToRow(shown, container, kRow);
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
    EXPECT_EQ(c.field(list, kRow)->NodeText(), itemText(kRow + 1));
    TkyRepeatStripe *focused = nullptr;
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto *r = qobject_cast<TkyRepeatStripe *>(w); r && w->parentWidget() == container)
            focused = r;
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->NodeHandler(), next);
    EXPECT_EQ(shownText(focused, c.field(list, kRow)), itemText(kRow + 1));
}

} // namespace founding_ui_longlists_test
} // namespace
