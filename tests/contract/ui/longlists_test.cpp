#include "contract/model/cegadatok.h"
#include "contract/model/contractdocument.h"
#include "contract/model/szerzodesminta.h"
#include "contract/model/tagok.h"
#include "contract/model/vagyon.h"
#include "contract/ui/visualszmdoc.h"

#include "framework/alrovatlist.h"
#include "framework/kydocument.h"
#include "framework/paper/kyrepeatstripe.h"
#include "framework/paper/kyrepeatstripecontainer.h"
#include "framework/paper/sectionlist.h"
#include "framework/rovat.h"
#include "framework/valuelimits.h"

#include "support/gui/rowstates.h"
#include "support/gui/showndocumentview.h"
#include "support/recordingmessages.h"
#include "support/testfiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {
namespace contract_ui_longlists_test {

using namespace contract;

// A list of a Kft template and the field of its item that shows the item's own text.
using ListCase = longlists::ListCase<TSzerződésminta, IAlrovatList, TAlrovat *>;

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
// A list within a row of another list: the first member's contributions in kind.
IAlrovatList *contributionsInKind(TSzerződésminta *root)
{
    return static_cast<TAlrovat_TagokTörzsbetétje *>(
               root->ÁltalánosAdatok->TagokTörzsbetétje->GetAlrovat(0))
        ->NemPénzbeliHozzájárulás;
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
TkyNodeHandler *contributionName(TAlrovat *item)
{
    return static_cast<TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás *>(item)->Megnevezés;
}

// From just past the bound of before (200) up to the bound of today, in every kind of list: on
// the paper, and within a row of another list.
const ListCase kCases[] = {
    {"201 activities", 201, activities, activityName},
    {"651 activities", 651, activities, activityName},
    {"activities at the bound", MaxContractListItems, activities, activityName},
    {"201 members", 201, members, memberName},
    {"members at the bound", MaxContractMemberListItems, members, memberName},
    {"250 sites", 250, sites, sitePlace},
    {"sites at the bound", MaxContractListItems, sites, sitePlace},
    {"250 shares", 250, shares, shareOwner},
    {"201 contributions in kind of a member", 201, contributionsInKind, contributionName},
    {"contributions in kind of a member at the bound", MaxContractListItems, contributionsInKind,
     contributionName},
};

// Entered the way a bound control does (its filling reads the text first).
void enter(TkyNodeHandler *handler, const QString &value)
{
    (void)handler->NodeText();
    handler->SetXMLNodeText(value);
}

void growTo(IAlrovatList *list, int count)
{
    while (list->AlrovatCount() < count)
        list->ContinueAlrovat(list->AlrovatCount() ? list->GetAlrovat(list->AlrovatCount() - 1)
                                                   : nullptr);
}

// The file a Kft template of the case's items saves, each item with a text of its own.
void saveWithItems(const ListCase &c, const QString &path)
{
    TContractDocument document;
    document.NewEmptyDocument(kySZMKft);
    IAlrovatList *list = c.list(document.Szerződésminta());
    growTo(list, c.count);
    for (int i = 0; i < c.count; ++i)
        enter(c.field(list->GetAlrovat(i)), longlists::ItemText(i));
    ASSERT_TRUE(document.SaveFileAs(path));
}

TkyRepeatStripeContainer *containerOf(TkyVisualSZMDoc &view, const IAlrovatList *list)
{
    for (auto *container : view.findChildren<TkyRepeatStripeContainer *>())
        if (container->ParentedNode() == list || container->Rovat() == list)
            return container;
    return nullptr;
}

// Opens the file in a shown editor, scrolls its list to its last item and checks that item's row:
// made, in the view, showing the item's text; then types into it and saves through the editor.
void expectTheEditorShowsTheLastItem(const ListCase &c, const QString &path, const QString &saveAs,
                                     RecordingMessages &messages)
{
    ShownDocumentView<TkyVisualSZMDoc> shown;
    TkyVisualSZMDoc &view = *shown.view;
    ASSERT_TRUE(view.OpenFile(path)) << messages.texts().join(u' ').toStdString();
    shown.Settle();
    IAlrovatList *list = c.list(view.Szerződésminta());
    ASSERT_EQ(list->AlrovatCount(), c.count);
    TkyRepeatStripeContainer *container = containerOf(view, list);
    ASSERT_NE(container, nullptr);
    TAlrovat *item = list->GetAlrovat(c.count - 1);
    TkyRepeatStripe *last = nullptr;
    ASSERT_NO_FATAL_FAILURE(longlists::ExpectTheLastRowShown(shown, view.Paper(), container,
                                                             c.count, item, c.field(item), last));

    QString typed = longlists::ItemText(c.count - 1);
    ASSERT_NO_FATAL_FAILURE(longlists::TypeAtTheEnd(shown, c.field(item), typed));
    const bool atBound = c.count == container->MaximumStripeCount();
    ASSERT_NO_FATAL_FAILURE(longlists::ExpectTheAddButtonKeepsTheBound(
        shown, last, c.count, atBound, [list] { return list->AlrovatCount(); }, messages));
    if (!atBound) {
        // The new item is filled, so that the save keeps it.
        enter(c.field(list->GetAlrovat(c.count)), longlists::ItemText(c.count));
    }
    ASSERT_TRUE(view.Service().SaveFileAs(saveAs));
    TContractDocument reopened;
    ASSERT_TRUE(reopened.OpenFile(saveAs));
    IAlrovatList *saved = c.list(reopened.Szerződésminta());
    EXPECT_EQ(saved->AlrovatCount(), atBound ? c.count : c.count + 1);
    EXPECT_EQ(c.field(saved->GetAlrovat(c.count - 1))->NodeText(), typed);
    if (!atBound) {
        EXPECT_EQ(c.field(saved->GetAlrovat(c.count))->NodeText(), longlists::ItemText(c.count));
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
        if (!longlists::TriedInThisBuild(c.count, MaxContractMemberListItems))
            continue;
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"lista.xml"_s);
        const QString again = dir.filePath(u"ujra.xml"_s);
        saveWithItems(c, path);
        ASSERT_NO_FATAL_FAILURE(longlists::ExpectSavedByThisVersion(path));
        ASSERT_NO_FATAL_FAILURE(longlists::ExpectTheModelSavesEveryItem<TContractDocument>(
            path, again, c.count, messages,
            [&c](TContractDocument &d) { return c.list(d.Szerződésminta())->AlrovatCount(); },
            [&c](TContractDocument &d, int i) {
                return c.field(c.list(d.Szerződésminta())->GetAlrovat(i))->NodeText();
            }));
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
        EXPECT_EQ(c.field(reopenedList->GetAlrovat(200))->NodeText(), longlists::ItemText(200));
    }
    expectTheEditorShowsTheLastItem(c, path, dir.filePath(u"ujra.xml"_s), messages);
}

// A way of payment that none of the options stands for, in a capital contribution whose row the
// open does not make: the 10th of ten members of a filled template, and the 2nd for the row made
// at once. Its element and its chapter are yellow at the open, quoting the wording, as after every
// row is made: the state comes from the document, made row or not.
TEST(TContractLongLists, AKeptWordingInARowNotMadeYellowsItsChapterAtTheOpen)
{
    for (const int member : {10, 2}) {
        SCOPED_TRACE(member);
        RecordingMessages messages;
        QTemporaryDir dir;
        const QString path = dir.filePath(u"tagok.xml"_s);
        const QString wording = u"postai utalványon, a tag választása szerint"_s;
        {
            TContractDocument document;
            ASSERT_TRUE(document.OpenFile(stampedFixture(dir, u"contract/filled-kft.xml"_s)));
            TSzerződésminta *root = document.Szerződésminta();
            IAlrovatList *contributions = root->ÁltalánosAdatok->TagokTörzsbetétje;
            xml::Node mode = static_cast<TAlrovat_TagokTörzsbetétje *>(contributions->GetAlrovat(0))
                                 ->Készpénz->SzolgáltatásMódja1->XMLNode();
            // Ten members and contributions: copies of the first ones, the wording in one.
            for (IAlrovatList *list : {members(root), contributions}) {
                rowstates::TListOfFile grown;
                for (int i = 0; i < list->AlrovatCount(); ++i)
                    grown.Items.push_back(list->GetAlrovat(i)->XMLNode());
                int n = 0;
                rowstates::GrowList(grown, 10, n);
            }
            mode.setText(u"számla"_s);
            // The filled template's sample dates are no dates: the chapter would be red for them.
            const std::function<void(const xml::Node &)> dates = [&](const xml::Node &node) {
                for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
                    if (child.isElement() && child.localName().endsWith(u"Ideje"_s))
                        child.setText(u"2025-06-30"_s);
                    else if (child.isElement())
                        dates(child);
            };
            dates(mode.parent().parent().parent());
            xml::Node item = mode;
            while (item.parent() != contributions->GetAlrovat(0)->XMLNode().parent())
                item = item.parent();
            for (int i = 1; i < member; ++i)
                do
                    item = item.nextSibling();
                while (!item.isElement());
            xml::Node copied = item;
            for (const QString &step : {u"Készpénz"_s, u"SzolgáltatásMódja1"_s}) {
                xml::Node child = copied.firstChild();
                while (child && child.localName() != step)
                    child = child.nextSibling();
                ASSERT_FALSE(child.isNull()) << step.toStdString();
                copied = child;
            }
            copied.setText(wording);
            writeFile(path, document.kyDocument()->XMLDocument()->toBytes());
        }
        ShownDocumentView<TkyVisualSZMDoc> shown;
        TkyVisualSZMDoc &view = *shown.view;
        ASSERT_TRUE(view.OpenFile(path)) << messages.texts().join(u' ').toStdString();
        shown.Settle();
        IAlrovatList *contributions = view.Szerződésminta()->ÁltalánosAdatok->TagokTörzsbetétje;
        ASSERT_EQ(contributions->AlrovatCount(), 10);
        TkyNodeHandler *held =
            static_cast<TAlrovat_TagokTörzsbetétje *>(contributions->GetAlrovat(member - 1))
                ->Készpénz->SzolgáltatásMódja1;
        ASSERT_EQ(held->NodeText(), wording);
        TkyRepeatStripeContainer *container = containerOf(view, contributions);
        ASSERT_NE(container, nullptr);
        TSectionList *chapters = view.ListView1();
        int chapter = -1;
        for (int i = 0; i < chapters->Count(); ++i)
            if (view.ChapterFrame(i) && view.ChapterFrame(i)->isAncestorOf(container))
                chapter = i;
        ASSERT_GE(chapter, 0);
        if (member == 10) {
            ASSERT_EQ(container->RowCount(), 10);
            ASSERT_EQ(held->XMLInputControl(), nullptr); // the 10th row waits to be made
        }
        const QString quoted = u"„"_s + wording + u"”"_s;
        for (const bool everyRowMade : {false, true}) {
            SCOPED_TRACE(everyRowMade ? "every row made" : "at the open");
            if (everyRowMade) {
                view.Paper()->MakeAllRows();
                shown.Settle();
            }
            EXPECT_EQ(held->State(), kysWarning);
            EXPECT_TRUE(held->StateString().contains(quoted)) << held->StateString().toStdString();
            EXPECT_EQ(chapters->At(chapter)->ImageIndex(), 1)
                << chapters->At(chapter)->Caption.toStdString() << ": "
                << chapters->At(chapter)->Hint().toStdString();
            EXPECT_TRUE(chapters->At(chapter)->Hint().contains(quoted))
                << chapters->At(chapter)->Hint().toStdString();
        }
    }
}

} // namespace contract_ui_longlists_test
} // namespace
