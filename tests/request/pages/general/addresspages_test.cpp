// The pages of the sites and the branches (sections 6 and 7) on the paper of a request that holds
// many of them, as an import of an extract makes it.
#include "request/pages/general/kyalt6.h"
#include "request/pages/general/kyalt7.h"

#include "../pagefinding.h"
#include "../pagetesting.h"
#include "support/gui/printing.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"
#include "support/requestworkspace.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kyzipnohandler.h"
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/paper/kyprinter.h"
#include "framework/paper/sectionreference.h"
#include "framework/paper/stripepool.h"
#include "framework/rovat.h"
#include "request/blocks/kyaddress.h"
#include "request/model/altalanosadatok.h"
#include "request/model/datum.h"
#include "request/model/handlerrules.h"
#include "request/model/orszag.h"
#include "request/model/requestdocument.h"
#include "request/model/requestnodes.h"
#include "request/model/sections/alrovat_cimvaltozasidopontja.h"
#include "request/model/tagoltcim.h"
#include "request/pages/pageclassregistry.h"
#include "request/view/frmprintpagechoice.h"
#include "request/view/kypaper.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {
namespace request_pages_general_addresspages_test {

using namespace request;

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr TFirmTypeID Kft = 7;

// What the n-th item (from 1) of a section of sites or branches holds: neighbours differ in every
// field, and every third has no door, so that a frame showing the previous item's values shows.
struct TSite
{
    QString Ország; // branches only
    QString Irsz;
    QString Hely;
    QString Terület;
    QString Hsz;
    QString Ajtó;
    QString Változás; // change requests only
    bool Törölve = false;
};

TSite siteOf(int n, bool branch)
{
    TSite site;
    const bool abroad = branch && n % 2 == 0;
    site.Ország = abroad ? u"AT"_s : QString();
    site.Irsz = abroad ? u"1010"_s : n % 2 ? u"6721"_s : u"7621"_s;
    site.Hely = abroad ? u"Wien"_s : n % 2 ? u"Szeged"_s : u"Pécs"_s;
    site.Terület = u"Tér %1"_s.arg(n);
    site.Hsz = QString::number(n);
    site.Ajtó = n % 3 == 0 ? QString() : QString::number(n % 7 + 1);
    site.Változás =
        u"2024-%1-%2"_s.arg(n % 12 + 1, 2, 10, QChar(u'0')).arg(n % 28 + 1, 2, 10, QChar(u'0'));
    site.Törölve = n % 4 == 0;
    return site;
}

TRovat *generalSectionOf(TkyDocument *document, TDocumentType kind, int number)
{
    TkyNodeHandler *kérelem = ChildHandler(document->DocumentElementHandler(),
                                           kind == dtRegistration ? u"CégbejegyzésiKérelem"_s
                                                                  : u"VáltozásbejegyzésiKérelem"_s);
    auto *általános =
        dynamic_cast<TÁltalánosAdatokBase *>(ChildHandler(kérelem, u"ÁltalánosAdatok"_s));
    return általános ? általános->RovatByNumber(number) : nullptr;
}

TAlrovat_CímVáltozásIdőpontja *itemOf(TRovat *rovat, int n)
{
    return dynamic_cast<TAlrovat_CímVáltozásIdőpontja *>(rovat->GetAlrovat(n - 1));
}

// A request of the kind whose section (6 or 7) holds count items, written through the model and
// saved into the folder; empty when it could not be.
QString withSites(const QTemporaryDir &dir, TDocumentType kind, int section, int count)
{
    TRequestDocument document;
    if (kind == dtRegistration)
        document.OpenEmptyRegDocument(Kft);
    else
        document.OpenEmptyChangeDocument(Kft);
    TRovat *rovat = generalSectionOf(document.kyDocument(), kind, section);
    if (!rovat)
        return {};
    while (rovat->AlrovatCount() < count)
        rovat->ContinueLastAlrovat();
    for (int n = 1; n <= count; ++n) {
        TAlrovat_CímVáltozásIdőpontja *item = itemOf(rovat, n);
        if (!item)
            return {};
        const TSite site = siteOf(n, section == 7);
        TTagoltCím *cím = item->Cím;
        if (!site.Ország.isEmpty())
            WriteText(cím->Ország, site.Ország);
        WriteText(cím->Irsz, site.Irsz);
        WriteText(cím->Hely, site.Hely);
        WriteText(cím->Terület, site.Terület);
        WriteText(cím->Hsz, site.Hsz);
        WriteText(cím->Ajtó, site.Ajtó);
        if (kind == dtChange) {
            WriteText(item->VáltozásIdőpontja, site.Változás);
            WriteText(item->Törölve(), site.Törölve ? u"true"_s : u"false"_s);
        }
    }
    const QString path =
        dir.filePath(u"sites-%1-%2-%3.xml"_s.arg(int(kind)).arg(section).arg(count));
    return document.SaveFileAs(path) ? path : QString();
}

// What the page shows of its address and change row, in the fields of TSite.
TSite shownOn(const TkyAltAddressPage *page, bool branch)
{
    const TkyAddress *address = page->kyAddress1;
    TSite shown;
    shown.Ország = branch ? address->kyEditWithList1->text() : QString();
    shown.Irsz = address->BoxesShown() ? address->kyZipNoHandler1->GetXMLValue().trimmed()
                                       : address->kyEdit1->text();
    shown.Hely = address->kyEditWithList2->text();
    shown.Terület = address->kyEdit3->text();
    shown.Hsz = address->kyEdit5->text();
    shown.Ajtó = address->kyEdit9->text();
    if (page->kyDate3)
        shown.Változás = page->kyDate3->GetXMLValue();
    shown.Törölve = page->kyCheckBox1 && page->kyCheckBox1->Checked();
    return shown;
}

void expectSame(const TSite &shown, const TSite &site, bool change)
{
    EXPECT_EQ(shown.Ország, site.Ország);
    EXPECT_EQ(shown.Irsz, site.Irsz);
    EXPECT_EQ(shown.Hely, site.Hely);
    EXPECT_EQ(shown.Terület, site.Terület);
    EXPECT_EQ(shown.Hsz, site.Hsz);
    EXPECT_EQ(shown.Ajtó, site.Ajtó);
    if (change) {
        EXPECT_EQ(shown.Változás, site.Változás);
        EXPECT_EQ(shown.Törölve, site.Törölve);
    }
}

// What the page binds of an item: its address's parts and its change row (a registration's items
// have no deleted mark).
QList<IkyXMLHandlerComponent *> boundOf(TAlrovat_CímVáltozásIdőpontja *item)
{
    const TTagoltCím *cím = item->Cím;
    QList<IkyXMLHandlerComponent *> bound{cím->Ország,  cím->Irsz,    cím->Hely,
                                          cím->Kerület, cím->Terület, cím->Jelleg,
                                          cím->Hsz,     cím->Ajtó,    item->VáltozásIdőpontja};
    if (item->Törölve())
        bound.append(item->Törölve());
    return bound;
}

class AddressPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearPageClassRegistry();
        RegisterRequestPages();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        workspace.FreeView();
        ClearPageClassRegistry();
    }

    // Opens the file in the view, shown; no control keeps a page for the focus' sake.
    void Open(const QString &path)
    {
        ASSERT_FALSE(path.isEmpty());
        ASSERT_TRUE(workspace.Open(path));
        workspace.ShowRequestTab();
        ASSERT_NO_FATAL_FAILURE(showActive(workspace.Form));
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
    }
    TkyPaper *Paper() { return workspace.View->Paper(); }
    TRovat *Section(TDocumentType kind, int number)
    {
        return generalSectionOf(workspace.View->kyDocument(), kind, number);
    }
    QList<TSectionReference *> ReferencesOf(const QString &className)
    {
        return sectionPagesOf(Paper(), className);
    }
    // Scrolls the page to the top of the view, so that it has a frame.
    TkyAltAddressPage *Show(TStripeReference *reference)
    {
        return dynamic_cast<TkyAltAddressPage *>(scrollToPage(Paper(), reference));
    }
    // The frames of the class the paper has made, in use and in its pool.
    int FramesMade(const QString &className)
    {
        int active = 0;
        int standby = 0;
        Paper()->StripePool().CountStripes(active, standby, FindPageClass(className));
        return active + standby;
    }

    RecordingMessages messages;
    RequestWorkspace workspace;
    QTemporaryDir dir;
};

struct TSectionCase
{
    const char *name;
    TDocumentType kind;
    int section;
    const char *pageClass;
};

const TSectionCase kSections[] = {
    {"sites, registration", dtRegistration, 6, "TkyAlt6"},
    {"branches, registration", dtRegistration, 7, "TkyAlt7"},
    {"sites, change", dtChange, 6, "TkyAlt6"},
    {"branches, change", dtChange, 7, "TkyAlt7"},
};

} // namespace

// A request of hundreds of sites (or branches) opens with frames for the pages near the view
// alone. Scrolled to a far item, its page shows that item's address, and what is typed there
// lands in that item and in no other; the items out of sight have no control bound.
TEST_F(AddressPages, ManySitesShareAFewFramesAndAFarSiteTakesWhatIsTypedOnItsPage)
{
    constexpr int count = 300;
    for (const TSectionCase &c : kSections) {
        SCOPED_TRACE(c.name);
        const QString pageClass = QString::fromLatin1(c.pageClass);
        const bool branch = c.section == 7;
        ASSERT_NO_FATAL_FAILURE(Open(withSites(dir, c.kind, c.section, count)));
        TRovat *rovat = Section(c.kind, c.section);
        ASSERT_TRUE(rovat);
        ASSERT_EQ(rovat->AlrovatCount(), count);
        const QList<TSectionReference *> references = ReferencesOf(pageClass);
        ASSERT_EQ(references.size(), count);
        EXPECT_LT(FramesMade(pageClass), 40);

        for (const int n : {count / 2, count}) {
            SCOPED_TRACE(n);
            TkyAltAddressPage *page = Show(references.at(n - 1));
            ASSERT_TRUE(page);
            TAlrovat_CímVáltozásIdőpontja *item = itemOf(rovat, n);
            ASSERT_EQ(page->Alrovat(), item);
            expectSame(shownOn(page, branch), siteOf(n, branch), c.kind == dtChange);
            // An item without a frame has no control bound: the frames in the pool hold none.
            int unframed = 0;
            for (int other = 1; other <= count; ++other) {
                if (references.at(other - 1)->Stripe())
                    continue;
                ++unframed;
                for (IkyXMLHandlerComponent *handler : boundOf(itemOf(rovat, other)))
                    ASSERT_EQ(handler->XMLInputControl(), nullptr) << other;
            }
            EXPECT_GT(unframed, count / 2);

            TkyEdit *street = page->kyAddress1->kyEdit3;
            street->setFocus();
            street->selectAll();
            typeText(street, u"Őrház"_s);
            EXPECT_EQ(item->Cím->Terület->NodeText(), u"Őrház"_s);
            street->clearFocus();
        }
        EXPECT_LT(FramesMade(pageClass), 40);
        for (int n = 1; n <= count; ++n) {
            if (n != count && n != count / 2) {
                ASSERT_EQ(itemOf(rovat, n)->Cím->Terület->NodeText(), siteOf(n, branch).Terület)
                    << n;
            }
        }
        workspace.FreeView();
    }
}

// A frame that showed one item and went back to the pool shows the next item's values, never the
// previous one's: every field of the address, the door left empty included, and in a change
// request the change date and the "Törölve:" box. The previous item keeps no control, and the
// change row writes the item now bound alone.
TEST_F(AddressPages, AReusedFrameShowsItsNewSiteAndItsChangeRowFollows)
{
    constexpr int count = 120;
    for (const TSectionCase &c : kSections) {
        SCOPED_TRACE(c.name);
        const QString pageClass = QString::fromLatin1(c.pageClass);
        const bool branch = c.section == 7;
        const bool change = c.kind == dtChange;
        ASSERT_NO_FATAL_FAILURE(Open(withSites(dir, c.kind, c.section, count)));
        TRovat *rovat = Section(c.kind, c.section);
        ASSERT_TRUE(rovat);
        const QList<TSectionReference *> references = ReferencesOf(pageClass);
        ASSERT_EQ(references.size(), count);

        // Scrolled down a few pages at a time: the item each frame showed last.
        std::map<TkyStripe *, int> showed;
        int reused = 0;
        bool changeRowTried = false;
        for (int step = 1; step <= count; step += 7) {
            SCOPED_TRACE(step);
            ASSERT_TRUE(Show(references.at(step - 1)));
            for (int n = 1; n <= count; ++n) {
                auto *page = dynamic_cast<TkyAltAddressPage *>(references.at(n - 1)->Stripe());
                if (!page)
                    continue;
                const int previousItem = std::exchange(showed[page], n);
                if (previousItem == 0 || previousItem == n)
                    continue;
                SCOPED_TRACE(n);
                ++reused;
                TAlrovat_CímVáltozásIdőpontja *item = itemOf(rovat, n);
                ASSERT_EQ(page->Alrovat(), item);
                expectSame(shownOn(page, branch), siteOf(n, branch), change);
                // A site's address is Hungarian (the postal code's boxes), a branch's may be
                // foreign (the country and a free postal code).
                EXPECT_EQ(page->kyAddress1->BoxesShown(), !branch);
                EXPECT_EQ(page->kyAddress1->CountryShown(), branch);
                TAlrovat_CímVáltozásIdőpontja *previous = itemOf(rovat, previousItem);
                const QList<TkyNodeHandler *> parts{previous->Cím->Irsz, previous->Cím->Hely,
                                                    previous->Cím->Terület, previous->Cím->Ajtó};
                for (TkyNodeHandler *part : parts)
                    EXPECT_EQ(part->XMLInputControl(), nullptr);
                if (!change)
                    continue;
                EXPECT_EQ(previous->VáltozásIdőpontja->XMLInputControl(), nullptr);
                EXPECT_EQ(previous->Törölve()->XMLInputControl(), nullptr);
                ASSERT_TRUE(page->kyCheckBox1);
                ASSERT_TRUE(page->kyDate3);
                EXPECT_EQ(page->Törölve(), item->Törölve());
                if (std::exchange(changeRowTried, true))
                    continue;
                clickGlyph(page->kyCheckBox1);
                EXPECT_EQ(item->Törölve()->NodeText(),
                          siteOf(n, branch).Törölve ? u"false"_s : u"true"_s);
                EXPECT_EQ(previous->Törölve()->NodeText(),
                          siteOf(previousItem, branch).Törölve ? u"true"_s : u"false"_s);
                page->kyDate3->setFocus();
                typeText(page->kyDate3, u"20300415"_s);
                page->kyDate3->clearFocus();
                EXPECT_EQ(item->VáltozásIdőpontja->NodeText(), u"2030-04-15"_s);
                EXPECT_EQ(previous->VáltozásIdőpontja->NodeText(),
                          siteOf(previousItem, branch).Változás);
            }
        }
        EXPECT_EQ(changeRowTried, change);
        EXPECT_GT(reused, 0) << "no frame came back from the pool";
        workspace.FreeView();
    }
}

// "Folytatás:" unticked on a site drops the sites behind it, some of whose frames are shown and
// some back in the pool; the frames left serve the remaining sites, scrolled over, and the last
// site still takes what is typed on its page.
TEST_F(AddressPages, DroppingTheSitesBehindAPageLeavesFramesThatServeTheRest)
{
    constexpr int count = 80;
    constexpr int kept = 40;
    ASSERT_NO_FATAL_FAILURE(Open(withSites(dir, dtRegistration, 6, count)));
    TRovat *rovat = Section(dtRegistration, 6);
    ASSERT_TRUE(rovat);
    QList<TSectionReference *> references = ReferencesOf(u"TkyAlt6"_s);
    ASSERT_EQ(references.size(), count);
    Show(references.at(count - 1)); // frames of the last sites, those of the first in the pool
    TkyAltAddressPage *page = Show(references.at(kept - 1));
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->kyCheckBox2->Checked());
    messages.queueAnswer(idYes); // the sites behind it go
    clickGlyph(page->kyCheckBox2);
    QCoreApplication::processEvents();
    EXPECT_EQ(rovat->AlrovatCount(), kept);
    references = ReferencesOf(u"TkyAlt6"_s);
    ASSERT_EQ(references.size(), kept);

    for (const int n : {1, kept / 2, kept}) {
        SCOPED_TRACE(n);
        TkyAltAddressPage *shown = Show(references.at(n - 1));
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->Alrovat(), itemOf(rovat, n));
        expectSame(shownOn(shown, false), siteOf(n, false), false);
    }
    TkyAltAddressPage *last = Show(references.last());
    ASSERT_TRUE(last);
    TkyEdit *street = last->kyAddress1->kyEdit3;
    street->setFocus();
    street->selectAll();
    typeText(street, u"Új sor"_s);
    EXPECT_EQ(itemOf(rovat, kept)->Cím->Terület->NodeText(), u"Új sor"_s);
}

// The print binds a frame of its own to every page, out of sight or shown: every site prints once
// with its own address, and the page shown while printing still writes its item afterwards.
TEST_F(AddressPages, EverySitePrintsAndTheShownPageStillWritesAfterThePrint)
{
    constexpr int count = 40;
    ASSERT_NO_FATAL_FAILURE(Open(withSites(dir, dtRegistration, 6, count)));
    TRovat *rovat = Section(dtRegistration, 6);
    ASSERT_TRUE(rovat);
    const QList<TSectionReference *> references = ReferencesOf(u"TkyAlt6"_s);
    ASSERT_EQ(references.size(), count);
    TkyAltAddressPage *shown = Show(references.at(count / 2 - 1));
    ASSERT_TRUE(shown);

    ResetDocumentPrinter();
    TRecordingPrintBackend backend;
    DocumentPrinter().SetBackend(&backend);
    workspace.View->ExecPrintDialog = [](QPrinter *) { return true; };
    workspace.View->OnPrintDialogShown = [](QWidget *dialog) {
        auto *choice = static_cast<TfrmPrintPageChoice *>(dialog);
        choice->BitBtn1Click(); // every section
        choice->Button3->click();
    };
    workspace.View->Print();
    DocumentPrinter().SetBackend(nullptr);
    ResetDocumentPrinter();
    QStringList texts;
    for (const QPicture &page : backend.Pages)
        texts += printedTexts(page);
    for (int n = 1; n <= count; ++n) {
        const TSite site = siteOf(n, false);
        EXPECT_EQ(texts.count(site.Terület), 1) << n;
    }

    ASSERT_EQ(references.at(count / 2 - 1)->Stripe(), shown);
    TkyEdit *street = shown->kyAddress1->kyEdit3;
    street->setFocus();
    street->selectAll();
    typeText(street, u"Sóház"_s);
    EXPECT_EQ(itemOf(rovat, count / 2)->Cím->Terület->NodeText(), u"Sóház"_s);
}

} // namespace request_pages_general_addresspages_test
} // namespace
