#include "contract/model/cegadatok.h"
#include "contract/model/contractdocument.h"
#include "contract/model/szerzodesminta.h"
#include "contract/model/tagok.h"
#include "contract/ui/visualszmdoc.h"

#include "framework/alrovatlist.h"
#include "framework/controls/kymemo.h"
#include "framework/kydocument.h"
#include "framework/paper/kyaddressfield.h"
#include "framework/paper/kyrepeatstripe.h"
#include "framework/paper/kyrepeatstripecontainer.h"
#include "framework/paper/oiletpaper.h"
#include "framework/rovat.h"
#include "framework/valuelimits.h"

#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {
namespace contract_ui_longlists_test {

using namespace contract;

// A list of a Kft template: where it stands in the model, and the field of an item that shows the
// item's own text.
struct ListCase
{
    const char *name;
    int count;
    std::function<IAlrovatList *(TSzerződésminta *)> list;
    std::function<TkyNodeHandler *(TAlrovat *)> field;
};

IAlrovatList *activities(TSzerződésminta *root)
{
    return root->ÁltalánosAdatok->CégTevékenységiKöre->Felsorolás;
}
IAlrovatList *members(TSzerződésminta *root)
{
    return root->CégformátólFüggőAdatok->KftTagokAdatai;
}
IAlrovatList *sites(TSzerződésminta *root)
{
    return root->ÁltalánosAdatok->CégTelephelye;
}
IAlrovatList *shares(TSzerződésminta *root)
{
    return root->CégformátólFüggőAdatok->KftÜzletrész->Üzletrészek;
}

TkyNodeHandler *activityName(TAlrovat *item)
{
    return static_cast<TAlrovat_CégTevékenységiKöre *>(item)->TevékenységiKörMegnevezés;
}
TkyNodeHandler *memberName(TAlrovat *item)
{
    return static_cast<TAlrovat_KftTagokAdatai *>(item)->TermészetesSzemély->Személymutató->Név;
}
TkyNodeHandler *sitePlace(TAlrovat *item)
{
    return static_cast<TAlrovat_Cím *>(item)->Cím->Hely;
}
TkyNodeHandler *shareOwner(TAlrovat *item)
{
    return static_cast<TAlrovat_KftÜzletrészek *>(item)->Név;
}

// From just past the bound of before (200) up to the bound of today, in every kind of list.
const ListCase kCases[] = {
    {"201 activities", 201, activities, activityName},
    {"651 activities", 651, activities, activityName},
    {"activities at the bound", MaxContractListItems, activities, activityName},
    {"201 members", 201, members, memberName},
    {"members at the bound", MaxContractMemberListItems, members, memberName},
    {"250 sites", 250, sites, sitePlace},
    {"sites at the bound", MaxContractListItems, sites, sitePlace},
    {"250 shares", 250, shares, shareOwner},
};

QString itemText(int i)
{
    return u"Elem %1"_s.arg(i + 1);
}

// Entered the way a bound control does (its filling reads the text first).
void enter(TkyNodeHandler *handler, const QString &value)
{
    (void)handler->NodeText();
    handler->SetXMLNodeText(value);
}

void growTo(IAlrovatList *list, int count)
{
    while (list->AlrovatCount() < count)
        list->ContinueAlrovat(list->GetAlrovat(list->AlrovatCount() - 1));
}

// The file a Kft template of the case's items saves, each item with a text of its own.
void saveWithItems(const ListCase &c, const QString &path)
{
    TContractDocument document;
    document.NewEmptyDocument(kySZMKft);
    IAlrovatList *list = c.list(document.Szerződésminta());
    growTo(list, c.count);
    for (int i = 0; i < c.count; ++i)
        enter(c.field(list->GetAlrovat(i)), itemText(i));
    ASSERT_TRUE(document.SaveFileAs(path));
}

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

TkyRepeatStripeContainer *containerOf(TkyVisualSZMDoc &view, const IAlrovatList *list)
{
    for (auto *container : view.findChildren<TkyRepeatStripeContainer *>())
        if (container->ParentedNode() == list || container->Rovat() == list)
            return container;
    return nullptr;
}

struct ShownView
{
    ShownView()
    {
        window.resize(1100, 700);
        view = new TkyVisualSZMDoc(&window);
        view->setGeometry(window.rect());
        showActive(window);
    }
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    QWidget window;
    TkyVisualSZMDoc *view;
};

// Scrolls the paper as the user would until the row of the list's place stands in the view; the
// row's top in the viewport.
int scrollToRow(ShownView &shown, TkyRepeatStripeContainer *list, int index)
{
    TOiletPaper *paper = shown.view->Paper();
    QWidget *stripe = list;
    while (stripe->parentWidget() && stripe->parentWidget() != paper->viewport())
        stripe = stripe->parentWidget();
    for (int round = 0; round < 5; ++round) {
        const int top = paper->StripeTag(static_cast<TkyStripe *>(stripe)) +
                        list->mapTo(stripe, QPoint(0, list->RowTop(index))).y();
        paper->ScrollToPosition(top - 100);
        shown.Settle();
    }
    return list->mapTo(paper->viewport(), QPoint(0, list->RowTop(index))).y();
}

// Opens the file in a shown editor, scrolls its list to its last item and checks that item's row:
// made, in the view, showing the item's text; then types into it and saves through the editor.
void expectTheEditorShowsTheLastItem(const ListCase &c, const QString &path, const QString &saveAs,
                                     RecordingMessages &messages)
{
    ShownView shown;
    TkyVisualSZMDoc &view = *shown.view;
    ASSERT_TRUE(view.OpenFile(path)) << messages.texts().join(u' ').toStdString();
    shown.Settle();
    IAlrovatList *list = c.list(view.Szerződésminta());
    ASSERT_EQ(list->AlrovatCount(), c.count);
    TkyRepeatStripeContainer *container = containerOf(view, list);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->RowCount(), c.count);
    EXPECT_LT(container->RepeatStripes().size(), 150); // only rows near the screen are made
    const int top = scrollToRow(shown, container, c.count - 1);
    TkyRepeatStripe *last = container->RepeatStripes().last();
    TAlrovat *item = list->GetAlrovat(c.count - 1);
    ASSERT_EQ(last->NodeHandler(), item);
    EXPECT_TRUE(last->isVisible());
    EXPECT_GE(top, 0);
    EXPECT_LT(top, view.Paper()->viewport()->height());
    EXPECT_TRUE(shownText(last, c.field(item)).contains(itemText(c.count - 1)))
        << shownText(last, c.field(item)).toStdString();
    EXPECT_LT(container->RepeatStripes().size(), 300);

    QString typed = itemText(c.count - 1);
    if (IkyXMLInputControl *bound = c.field(item)->XMLInputControl()) {
        auto *field = qobject_cast<QWidget *>(bound->GetComponent());
        ASSERT_NE(field, nullptr);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_End);
        typeText(field, u" vége"_s);
        shown.Settle();
        typed += u" vége"_s;
        EXPECT_EQ(c.field(item)->NodeText(), typed);
    }
    const bool atBound = c.count == container->MaximumStripeCount();
    QToolButton *add = last->AddButton();
    EXPECT_FALSE(add->isHidden());
    if (atBound) {
        EXPECT_EQ(add->toolTip(), ListAtBoundMessage(c.count));
        messages.shown.clear();
        add->click();
        shown.Settle();
        EXPECT_EQ(messages.texts(), QStringList{ListAtBoundMessage(c.count)});
        EXPECT_EQ(list->AlrovatCount(), c.count);
    } else {
        add->click();
        shown.Settle();
        ASSERT_EQ(list->AlrovatCount(), c.count + 1);
        // The new item is filled, so that the save keeps it.
        enter(c.field(list->GetAlrovat(c.count)), itemText(c.count));
    }
    ASSERT_TRUE(view.Service().SaveFileAs(saveAs));
    TContractDocument reopened;
    ASSERT_TRUE(reopened.OpenFile(saveAs));
    IAlrovatList *saved = c.list(reopened.Szerződésminta());
    EXPECT_EQ(saved->AlrovatCount(), atBound ? c.count : c.count + 1);
    EXPECT_EQ(c.field(saved->GetAlrovat(c.count - 1))->NodeText(), typed);
    if (!atBound) {
        EXPECT_EQ(c.field(saved->GetAlrovat(c.count))->NodeText(), itemText(c.count));
    }
}

// Templates with lists longer than the bound of before, as this version saves them (its version
// stamp), open, save and reopen through the model with every item; in the editor the list makes
// only the rows near the screen, and scrolled to its end it shows the last item in a row made for
// it, whose field takes typing. At the bound the add button stays and says why it adds nothing.
TEST(TContractLongLists, ListsPastTheOldBoundOpenSaveReopenAndShowTheirLastItem)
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
        {
            TContractDocument document;
            ASSERT_TRUE(document.OpenFile(path)) << messages.texts().join(u' ').toStdString();
            ASSERT_TRUE(document.SaveFileAs(again));
            TContractDocument reopened;
            ASSERT_TRUE(reopened.OpenFile(again));
            IAlrovatList *list = c.list(reopened.Szerződésminta());
            ASSERT_EQ(list->AlrovatCount(), c.count);
            EXPECT_EQ(c.field(list->GetAlrovat(c.count - 1))->NodeText(), itemText(c.count - 1));
        }
        expectTheEditorShowsTheLastItem(c, path, again, messages);
    }
}

// A template of 4.23.4 with 201 activities (the old format's list spliced into a template that
// version saved) opens, upgraded, with every activity, saves and reopens, and shows its last one.
TEST(TContractLongLists, AnOldTemplateOf201ActivitiesOpensSavesAndShowsItsLastOne)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    const ListCase &c = kCases[0];
    ASSERT_EQ(c.count, 201);
    const QString current = dir.filePath(u"mai.xml"_s);
    saveWithItems(c, current);
    QFile currentFile(current);
    ASSERT_TRUE(currentFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = currentFile.readAll();
    const qsizetype from = bytes.indexOf("<Felsorolás>", bytes.indexOf("<CégTevékenységiKöre>"));
    const qsizetype till = bytes.indexOf("</Felsorolás>", from);
    ASSERT_GE(from, 0);
    ASSERT_GT(till, from);
    const QByteArray list = bytes.mid(from, till + qsizetype(strlen("</Felsorolás>")) - from);
    QFile oldFile(QStringLiteral(QUINTARO_FIXTURES_DIR "/contract/old/kft-4.23.4.xml"));
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
    QByteArray old = oldFile.readAll();
    ASSERT_TRUE(old.contains("Generated by Quintaro 4.23.4.0"));
    const qsizetype end = old.indexOf("</CégTevékenységiKöre>");
    ASSERT_GE(end, 0);
    old.insert(end, list);
    const QString path = dir.filePath(u"regi.xml"_s);
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(old), old.size());
    }
    {
        TContractDocument document;
        ASSERT_TRUE(document.OpenFile(path)) << messages.texts().join(u' ').toStdString();
        ASSERT_EQ(c.list(document.Szerződésminta())->AlrovatCount(), 201);
        ASSERT_TRUE(document.SaveFileAs(current));
        TContractDocument reopened;
        ASSERT_TRUE(reopened.OpenFile(current));
        IAlrovatList *reopenedList = c.list(reopened.Szerződésminta());
        ASSERT_EQ(reopenedList->AlrovatCount(), 201);
        EXPECT_EQ(c.field(reopenedList->GetAlrovat(200))->NodeText(), itemText(200));
    }
    expectTheEditorShowsTheLastItem(c, path, dir.filePath(u"ujra.xml"_s), messages);
}

} // namespace contract_ui_longlists_test
} // namespace
