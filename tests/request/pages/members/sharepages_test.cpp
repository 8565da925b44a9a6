// The share stripes and the share and bond pages, on real requests laid out by the view.
#include "request/pages/companyform/forms01_12/kycegf10z_10.h"
#include "request/pages/companyform/forms01_12/kycegf10z_6.h"
#include "request/pages/members/kyreszveny.h"
#include "request/pages/members/kyreszvenyx.h"
#include "request/pages/members/kysharepage.h"

#include "request/pages/pagefinding.h"
#include "request/pages/pagetesting.h"
#include "support/gui/shots.h"
#include "support/gui/typing.h"
#include "support/recordingmessages.h"
#include "support/requestworkspace.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/docutils.h"
#include "framework/kynodehandler.h"
#include "framework/rovat.h"
#include "request/model/cegformatolfuggoadatok.h"
#include "request/model/handlerrules.h"
#include "request/model/penznem.h"
#include "request/model/requestnodes.h"
#include "request/model/reszveny.h"
#include "request/model/sections/alrovatbases.h"
#include "request/model/valtozasbejegyzesikerelem.h"
#include "request/pages/pageassembly.h"
#include "request/pages/pageclassregistry.h"
#include "request/view/kypaper.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {
namespace request_pages_members_sharepages_test {

using namespace request;

using namespace Qt::Literals::StringLiterals;
using request::ChildHandler;
using request::CurrentText;

namespace {

// The nominal value as the user types it: with the user's own decimal separator.
QString typed(const char *number)
{
    // The tables write fractions with a point; on a system whose separator is a comma, "1000.5" is
    // typed as "1000,5". Text without a point, such as the counts, passes through unchanged.
    QString text = QString::fromUtf8(number);
    text.replace(u'.', TkyNumEdit::DecimalSeparator());
    return text;
}

TkyReszveny *countStripeOf(TkySharePage *page)
{
    // A class page holds the count stripe one level deeper, inside its class stripe, while a count
    // page holds it directly. Finding it here lets the tests below treat both kinds of page alike.
    if (auto *classPage = dynamic_cast<TkyShareClassPage *>(page))
        return classPage->kyReszvenyX1->kyReszveny1;
    return dynamic_cast<TkyShareCountPage *>(page)->kyReszveny1;
}

} // namespace

// The words follow count × nominal value exactly: written for a whole total above 0 that has
// words, left as the user wrote them otherwise.
TEST(ShareStripe, TheTotalInWords)
{
    struct Case
    {
        const char *name;
        const char *count;
        const char *nominal;
        QString words; // empty: the words the user wrote stay
    };
    // The rows stand on both sides of each limit. 10 × 1000.5 is 10005 and gets words, 3 × 0.5 is
    // 1.5 and does not. 4294967296 is 2^32, so its square is 2^64, one more than 64 bits hold.
    // 10^6 × 10^12 is 10^18, one more than the largest total with words. In the last row the count
    // alone is past 64 bits, yet 2×10^19 × 10^-19 is exactly 2, so it is the product that decides.
    const Case cases[] = {
        {"count × nominal", "10", "1000", NumberToWords(10000) + u" HUF"_s},
        {"an empty count keeps the words", "", "1000", {}},
        {"a zero count keeps the words", "0", "1000", {}},
        {"the nominal's fraction counts", "10", "1000.5", NumberToWords(10005) + u" HUF"_s},
        {"a fraction in the total keeps the words", "3", "0.5", {}},
        {"fractions that make a whole", "4", "0.25", NumberToWords(1) + u" HUF"_s},
        {"trailing zeros of the fraction", "2", "3.50", NumberToWords(7) + u" HUF"_s},
        {"a count past 64 bits keeps the words", "99999999999999999999", "1", {}},
        {"a product past 64 bits keeps the words", "4294967296", "4294967296", {}},
        {"a total without words keeps them", "1000000", "1000000000000", {}},
        {"the largest total with words", "999999999999999999", "1",
         NumberToWords(999'999'999'999'999'999) + u" HUF"_s},
        {"a count past 64 bits with a whole total", "20000000000000000000", "0.0000000000000000001",
         NumberToWords(2) + u" HUF"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the fixture, so it is destroyed after it. Both are new for each row, so
        // no words or amounts carry over from the row before.
        RecordingMessages messages;
        RegistrationFixture fixture(19);
        auto *bond = firstItemOf<request::TBondItem>(
            fixture.request.CégbejegyzésiKérelem()->CégformátólFüggőAdatok);
        ASSERT_TRUE(bond);
        auto *stripe = fixture.Bind<TkyReszveny>(bond->Kötvény);
        // The nominal value goes in before the count here; the next test types them the other way
        // round, so neither order is special.
        typeText(stripe->kyNumEdit2, typed(c.nominal));
        typeText(stripe->kyNumEdit1, typed(c.count));
        // What the user wrote, then the currency: every change of the three edits renews the
        // words where it can.
        stripe->kyMemo1->selectAll();
        // The selected text is replaced by the typing. Without the selection, words already
        // written from the two numbers would stay beside the user's own and the comparison below
        // would fail.
        typeText(stripe->kyMemo1, u"kézzel írva"_s);
        // The currency comes last so that a renewal is tried after the user's words are in place.
        // That separates the rows: a total with words overwrites them, the others must leave them
        // alone.
        typeText(stripe->kyEdit1, u"huf"_s);

        const QString expected = c.words.isEmpty() ? u"kézzel írva"_s : c.words;
        EXPECT_EQ(stripe->kyMemo1->toPlainText(), expected);
        // The memo and the node are compared separately, because a renewal that changed one
        // without the other would leave the screen and the request in disagreement.
        EXPECT_EQ(CurrentText(bond->Kötvény->Szövegesen), expected);
        // The node keeps the count as it was typed, even when it is empty or too long for 64 bits;
        // failing to work out a total must not alter the input.
        EXPECT_EQ(CurrentText(bond->Kötvény->Darab), QString::fromUtf8(c.count));
        EXPECT_EQ(stripe->kyEdit1->text(), u"HUF"_s); // upper case
    }
}

TEST(ShareStripe, TypingTheCurrencyLastRenewsTheWords)
{
    RecordingMessages messages;
    RegistrationFixture fixture(19);
    auto *bond = firstItemOf<request::TBondItem>(
        fixture.request.CégbejegyzésiKérelem()->CégformátólFüggőAdatok);
    ASSERT_TRUE(bond);
    auto *stripe = fixture.Bind<TkyReszveny>(bond->Kötvény);
    typeText(stripe->kyNumEdit1, u"10"_s);
    typeText(stripe->kyNumEdit2, u"1000"_s);
    typeText(stripe->kyEdit1, u"EUR"_s);
    // 10 × 1000 gives the words for 10000, followed by the currency as it stands in the edit.
    EXPECT_EQ(CurrentText(bond->Kötvény->Szövegesen), NumberToWords(10000) + u" EUR"_s);
    // Selecting first makes HUF take the place of EUR instead of being added to it.
    stripe->kyEdit1->selectAll();
    typeText(stripe->kyEdit1, u"HUF"_s);
    EXPECT_EQ(CurrentText(bond->Kötvény->Szövegesen), NumberToWords(10000) + u" HUF"_s);
    // Emptying the count leaves the last words.
    stripe->kyNumEdit1->selectAll();
    // One key on the whole selection takes the count from 10 straight to empty. Deleting digit by
    // digit would pass through 1, a count that has a total of its own (1000) and could renew the
    // words on the way.
    QTest::keyClick(stripe->kyNumEdit1, Qt::Key_Backspace);
    EXPECT_EQ(CurrentText(bond->Kötvény->Darab), u""_s);
    EXPECT_EQ(CurrentText(bond->Kötvény->Szövegesen), NumberToWords(10000) + u" HUF"_s);
}

// The class stripe binds its own edits and hands its count stripe the same element.
TEST(ShareStripe, TheClassStripeBindsTheClassesOwnElements)
{
    RecordingMessages messages;
    RegistrationFixture fixture(8);
    auto *shares = firstItemOf<request::TShareClassItem>(
        fixture.request.CégbejegyzésiKérelem()->CégformátólFüggőAdatok);
    ASSERT_TRUE(shares);
    request::TRészvényX *adatok = shares->RészvényAdatok;
    auto *stripe = fixture.Bind<TkyReszvenyX>(adatok);
    TkyReszveny *count = stripe->kyReszveny1;
    // Each row gives the same edit twice, since typing needs it as a widget and the binding check
    // needs it as an input control; the conversions happen when the table is filled.
    struct Row
    {
        TkyNodeHandler *handler;
        QWidget *widget;
        IkyXMLInputControl *control;
        QString text;
    };
    // The rows from the class stripe and from the nested count stripe all lead to nodes of the one
    // element. The count, 20, and the nominal value, 500, are typed along with the currency, which
    // the words checked after the loop depend on.
    const Row rows[] = {
        {adatok->Részvényfajta, stripe->kyEdit1, stripe->kyEdit1, u"törzsrészvény"_s},
        {adatok->Részvényosztály, stripe->kyEdit2, stripe->kyEdit2, u"A"_s},
        {adatok->Sorozatszám, stripe->kyEdit3, stripe->kyEdit3, u"S-1"_s},
        {adatok->Darab, count->kyNumEdit1, count->kyNumEdit1, u"20"_s},
        {adatok->Névérték, count->kyNumEdit2, count->kyNumEdit2, u"500"_s},
        {adatok->Pénznem, count->kyEdit1, count->kyEdit1, u"HUF"_s},
        {adatok->Név, stripe->kyEdit4, stripe->kyEdit4, u"Alaptőke részvény"_s},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.widget->objectName().toStdString());
        // The binding is checked before typing, so a node tied to the wrong edit shows up apart
        // from text that fails to arrive.
        EXPECT_EQ(row.handler->XMLInputControl(), row.control);
        typeText(row.widget, row.text);
        EXPECT_EQ(CurrentText(row.handler), row.text);
    }
    EXPECT_EQ(adatok->Szövegesen->XMLInputControl(), control(count->kyMemo1));
    // No row types these words: the count stripe writes them itself from 20 × 500 = 10000.
    EXPECT_EQ(CurrentText(adatok->Szövegesen), NumberToWords(10000) + u" HUF"_s);
}

// Every share and bond page in the requests that show it: its element goes to its stripe; a
// registration frees the change controls and closes the page up under the continue box, which
// takes the change date's place; a change request binds the change date and the deleted mark.
TEST(SharePages, BindingsAndTheRequestKinds)
{
    PageRegistry registry;
    RecordingMessages messages;
    struct Case
    {
        const char *page;
        TFirmTypeID code;
        // The name of the item's child node that the page should hand to its stripe.
        const char *element;
        bool registration; // shown in registrations too
    };
    // Twelve pages are opened in change requests, and the six marked true in registrations as
    // well, which makes eighteen runs.
    const Case cases[] = {
        {"TkyCegf10ny_4", 9, "Részvény", false},        {"TkyCegf10ny_5", 9, "Részvény", false},
        {"TkyCegf10ny_6", 9, "Kötvény", false},         {"TkyCegf10ny_7", 9, "Kötvény", false},
        {"TkyCegf10ny_10", 9, "RészvényAdatok", false}, {"TkyCegf10z_5", 8, "Részvény", false},
        {"TkyCegf10z_6", 8, "Kötvény", true},           {"TkyCegf10z_7", 8, "Kötvény", true},
        {"TkyCegf10z_10", 8, "RészvényAdatok", true},   {"TkyCegf20_3", 19, "RészvényAdatok", true},
        {"TkyCegf20_4", 19, "Kötvény", true},           {"TkyCegf20_5", 19, "Kötvény", true},
    };
    for (const Case &c : cases) {
        const QString className = QString::fromUtf8(c.page);
        for (bool registration : {false, true}) {
            if (registration && !c.registration)
                continue;
            SCOPED_TRACE(std::string(c.page) + (registration ? " registration" : " change"));
            // A new workspace for each run keeps one request kind's page and typed text out of the
            // next.
            RequestWorkspace workspace;
            if (registration)
                workspace.NewRegistration(c.code);
            else
                workspace.NewChange(c.code);
            auto *page = dynamic_cast<TkySharePage *>(showPage(workspace, className));
            ASSERT_TRUE(page);
            // The registration branch builds a second page from this class type, so it has to be
            // the one registered under the name.
            EXPECT_EQ(page->ClassType(), FindPageClass(className));
            IkyXMLHandlerComponent *item = page->NodeHandler();
            // The items differ in type from page to page, so their children are looked up by name.
            TkyNodeHandler *element = child(item, QString::fromUtf8(c.element));
            TkyNodeHandler *changeDate = child(item, u"VáltozásIdőpontja"_s);
            ASSERT_TRUE(element && changeDate);
            EXPECT_EQ(page->ShareStripe()->NodeHandler(), element);
            TkyReszveny *count = countStripeOf(page);
            EXPECT_EQ(child(element, u"Darab"_s)->XMLInputControl(), control(count->kyNumEdit1));
            EXPECT_EQ(child(element, u"Szövegesen"_s)->XMLInputControl(), control(count->kyMemo1));
            typeText(count->kyNumEdit1, u"12"_s);
            EXPECT_EQ(CurrentText(child(element, u"Darab"_s)), u"12"_s);
            EXPECT_EQ(page->ContinueCheckbox(), page->kyCheckBox9);
            // The shot is taken after the count is typed and before the deleted mark is clicked.
            saveShot(page, className + (registration ? u"_reg"_s : u"_chg"_s));
            EXPECT_EQ(page->kyLabel1->text(), page->Design().Number);

            if (registration) {
                // The same class built for a change request tells where the change date stood.
                std::unique_ptr<TkyStripe> design(page->ClassType()->Create(nullptr));
                // The static cast holds because the object comes from the same class as the page,
                // which was already cast to this type with a check. The unique pointer keeps
                // ownership.
                auto *full = static_cast<TkySharePage *>(design.get());
                EXPECT_EQ(page->kyDate3, nullptr);
                EXPECT_EQ(page->kyLabel11, nullptr);
                EXPECT_EQ(page->kyCheckBox8, nullptr);
                // The date's node is still in the tree in a registration, as the assertion above
                // requires; it just has no control bound to it.
                EXPECT_EQ(changeDate->XMLInputControl(), nullptr);
                EXPECT_EQ(page->kyCheckBox9->y(), full->kyDate3->y());
                // A rectangle's bottom in Qt is its last row, top + height − 1. A box at 100 that
                // is 20 high has its bottom at 119, so the page must be 120 high.
                EXPECT_EQ(page->height(), page->kyCheckBox9->geometry().bottom() + 1);
                EXPECT_LT(page->height(), full->height());
            } else {
                // This stops the test on a null pointer, since both controls are used below.
                ASSERT_TRUE(page->kyDate3 && page->kyCheckBox8);
                EXPECT_EQ(changeDate->XMLInputControl(), control(page->kyDate3));
                TkyNodeHandler *deleted = dynamic_cast<TAlrovat *>(item)->Törölve();
                EXPECT_EQ(deleted->XMLInputControl(), control(page->kyCheckBox8));
                clickGlyph(page->kyCheckBox8);
                EXPECT_EQ(CurrentText(deleted), u"true"_s);
                // The second click must write "false" rather than empty the node.
                clickGlyph(page->kyCheckBox8);
                EXPECT_EQ(CurrentText(deleted), u"false"_s);
            }
            // The view is freed once the last check on the page and its controls is done.
            workspace.FreeView();
        }
    }
}

// Opening a request binds the stripes, which set the count, nominal value and currency before
// the words: the stored words stay, and the request opens unmodified.
TEST(SharePages, ALoadedRequestKeepsItsWordsAndOpensUnmodified)
{
    PageRegistry registry;
    RecordingMessages messages;
    // The folder is removed when this object is destroyed. It is declared ahead of both
    // workspaces, so the saved file outlasts them.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fileName = QDir(folder.path()).filePath(u"rt.xml"_s);
    // This differs from what the stripe would write for 10 × 1000 HUF, a total that does have
    // words, so a renewal during loading would show.
    const QString stored = u"tízezer forint, kézzel írva"_s;
    {
        // The inner block ends the first workspace before the second opens, so what is checked
        // later was read from the file.
        RequestWorkspace workspace;
        workspace.NewChange(8);
        auto *adatok =
            workspace.View->Request().VáltozásbejegyzésiKérelem()->CégformátólFüggőAdatok;
        auto *bond = firstItemOf<request::TBondItem>(adatok);
        auto *shares = firstItemOf<request::TShareClassItem>(adatok);
        ASSERT_TRUE(bond && shares);
        request::TRészvényX *adatokX = shares->RészvényAdatok;
        // The values are written to the nodes directly, with no page shown, so no typing in a
        // stripe can renew the words before the save.
        request::WriteText(adatokX->Darab, u"10"_s);
        request::WriteText(adatokX->Névérték, u"1000"_s);
        request::WriteText(adatokX->Pénznem, u"HUF"_s);
        request::WriteText(adatokX->Szövegesen, stored);
        request::WriteText(bond->Kötvény->Darab, u"10"_s);
        request::WriteText(bond->Kötvény->Névérték, u"1000"_s);
        request::WriteText(bond->Kötvény->Pénznem, u"HUF"_s);
        request::WriteText(bond->Kötvény->Szövegesen, stored);
        ASSERT_TRUE(workspace.View->Request().SaveFileAs(fileName));
        ASSERT_TRUE(workspace.Close());
    }
    RequestWorkspace workspace;
    ASSERT_TRUE(workspace.Open(fileName));
    // One page for each element filled above: the bond, then the share class.
    for (const QString &className : {u"TkyCegf10z_6"_s, u"TkyCegf10z_10"_s}) {
        SCOPED_TRACE(className.toStdString());
        auto *page = dynamic_cast<TkySharePage *>(showPage(workspace, className));
        ASSERT_TRUE(page);
        TkyReszveny *count = countStripeOf(page);
        EXPECT_EQ(count->kyNumEdit1->text(), u"10"_s);
        EXPECT_EQ(count->kyEdit1->text(), u"HUF"_s);
        EXPECT_EQ(count->kyMemo1->toPlainText(), stored);
    }
    // Checked after both pages have been shown, so it covers the binding of their stripes as well
    // as the opening of the file.
    EXPECT_FALSE(workspace.View->Request().IsDocumentModified());
}

} // namespace request_pages_members_sharepages_test
} // namespace
