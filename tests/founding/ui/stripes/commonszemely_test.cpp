/*
 * Runs the stripe that makes a company member either a natural person or a firm, the data block it
 * opens for each kind, and the dialogs that copy a party from the document or the client base. A
 * test first prepares the document in a callback, so the stripe binds to data already there, as
 * with an opened file. It then clicks and types on real widgets, lets the document settle or
 * evaluates it, and compares three views of one state: the model element, the visible controls and
 * the saved XML. Choice bundles the paper, stripe and element for the tests of the choice itself.
 */
#include "founding/ui/stripes/commonszemely.h"

#include "founding/model/tagok.h"
#include "founding/ui/loaddressinput.h"
#include "founding/ui/lopickers.h"

#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyshape.h"
#include "framework/usermessages.h"

#include "support/documents.h"
#include "support/gui/clientbasetesting.h"
#include "support/gui/foundingpaper.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
namespace founding_ui_stripes_commonszemely_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;

namespace {

// The index counts from zero, unlike XPath: Tag without an index is the first member and Tag[1]
// the second. twoMembers relies on the two paths reaching different members.
const QString kMember = u"Tagok/Tag/SzemélyAdatok"_s;
const QString kSecondMember = u"Tagok/Tag[1]/SzemélyAdatok"_s;

// Writes straight into the nodes, not through controls. Country, street type and house number are
// fixed; only the postcode, town and street name vary, because those are what the tests tell
// parties apart by.
void fillAddress(TTCTagoltCím *address, const QString &irsz, const QString &hely,
                 const QString &terület = u"Fő"_s)
{
    WriteText(address->Ország, u"HU"_s);
    WriteText(address->Irsz, irsz);
    WriteText(address->Hely, hely);
    WriteText(address->Terület, terület);
    WriteText(address->Jelleg, u"utca"_s);
    WriteText(address->Hsz, u"1"_s);
}

// The postcode stays 9021 whichever town is passed, so Győr and Pécs both get it. A test should
// look for the town, not the postcode, to recognise a person.
void fillPerson(TTermészetesSzemély *person, const QString &name, const QString &hely)
{
    WriteText(person->Név, name);
    fillAddress(person->Lakcím->TagoltCím, u"9021"_s, hely);
}

// Either number may be passed empty, which is how tests build a firm with one number, both or
// neither. The firm's representative is not touched: a test that needs one calls fillPerson on
// KépviseletreJogosult afterwards.
void fillFirm(TCégmutató *firm, const QString &name, const QString &cjsz, const QString &nysz)
{
    WriteText(firm->Elnevezés, name);
    WriteText(firm->Cégjegyzékszám, cjsz);
    WriteText(firm->NyilvántartásiSzám, nysz);
    fillAddress(firm->Székhely->TagoltCím, u"1051"_s, u"Budapest"_s, u"Nádor"_s);
}

// Clicks eight pixels from the left edge at half height instead of in the centre, so a wide
// control is hit at its left end. Events posted by the click are processed before returning, so
// callers can go straight on to Settle or to their checks.
void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    QCoreApplication::processEvents();
}

// The person choice of the first Kft member, the member prepared by fill.
struct Choice
{
    // Holds the paper for as long as the test needs it. The two raw pointers below are obtained
    // from it and are not deleted here.
    std::unique_ptr<FoundingPaper> fp;
    TkyLOCommonSzemely *stripe = nullptr;
    TSzemély *element = nullptr;

    // The fill callback runs while the paper is being built, before the stripe exists. With no
    // callback the member stays as a new document has it; the test for an empty function is needed
    // because calling one throws.
    explicit Choice(const std::function<void(TSzemély *)> &fill = {})
    {
        fp = std::make_unique<FoundingPaper>(tlotKftTársaságiSzerződés, [fill](FoundingPaper &f) {
            if (fill)
                fill(f.As<TSzemély>(kMember));
        });
        // Binding has to follow the filling. Added earlier, the stripe would first see an empty
        // member, and the tests for loaded data would be testing live updates instead.
        stripe = fp->AddStripe<TkyLOCommonSzemely>(kMember);
        element = stripe->Element();
    }
    RecordingMessages &messages() const { return fp->messages; }
};

} // namespace

// Follows one choice from the undecided state to a typed name: mark visible and no block, then the
// person's button, then the block, the element's kind and its newly required state.
TEST(TkyLOCommonSzemely, ANewMemberShowsTheChoiceMarkAndChoosingAddsThePersonBelowThePanel)
{
    Choice c;
    EXPECT_EQ(c.stripe->TermeszetesSzemelyStripe(), nullptr);
    EXPECT_EQ(c.stripe->CegmutatoStripe(), nullptr);
    EXPECT_TRUE(c.stripe->shpSzemelyTipusHiba()->isVisible());
    // Neither kind shows its errors before it is chosen.
    EXPECT_FALSE(c.element->TermészetesSzemély->StatusDisplayEnabled());
    EXPECT_FALSE(c.element->Cégmutató->StatusDisplayEnabled());
    // Taken before the click, so the later check proves that the stripe grew by exactly the height
    // of the new block.
    const int height = c.stripe->height();

    click(c.stripe->kyrbTermeszetesSzemely());
    c.fp->Settle();
    TkyLOCommonTermeszetesSzemely *person = c.stripe->TermeszetesSzemelyStripe();
    ASSERT_NE(person, nullptr);
    EXPECT_TRUE(person->isVisible());
    // QRect::bottom() is the last row inside the panel, so the block belongs one row lower. A
    // panel at y 0 with height 60 has bottom 59, and the block must start at 60.
    EXPECT_EQ(person->y(), c.stripe->Panel()->geometry().bottom() + 1);
    EXPECT_EQ(c.stripe->height(), height + person->height());
    EXPECT_EQ(c.element->SzemélyTípus(), sztTermészetesSzemély);
    EXPECT_FALSE(c.stripe->shpSzemelyTipusHiba()->isVisible());
    EXPECT_TRUE(c.element->TermészetesSzemély->Mandatory());
    EXPECT_TRUE(c.element->TermészetesSzemély->StatusDisplayEnabled());
    EXPECT_EQ(c.element->TermészetesSzemély->State(), kysError); // now required, still empty
    // Choosing from the undecided state drops no data, so no question may appear.
    EXPECT_TRUE(c.messages().shown.isEmpty());
    // Typing into the block writes into the member.
    typeText(person->kymemNev, u"Kiss Anna"_s);
    EXPECT_EQ(c.element->TermészetesSzemély->Név->NodeText(), u"Kiss Anna"_s);
}

// A kind chosen before any of its data is given is saved as the kind's element, with nothing in it,
// and comes back when the file is opened again: its button checked, its block shown, and the next
// save writes it again.
TEST(TkyLOCommonSzemely, AKindChosenBeforeAnyDataComesBackFromTheFile)
{
    // Kind and button name the same choice in two numberings: button 0 is the natural person,
    // button 1 the firm. With just two buttons, 1 - button is always the other one.
    struct Case
    {
        TSzemélyTípus kind;
        int button;
        // The expected text includes the parent's opening tag, so the kind's element must come
        // directly inside it. The forbidden text stops before the closing bracket, so it would
        // also match an empty element or one with attributes.
        QString written, notWritten;
    };
    const Case cases[] = {
        {sztTermészetesSzemély, 0, u"<lo:SzemélyAdatok><lo:TermészetesSzemély>"_s,
         u"<lo:Cégmutató"_s},
        {sztCégmutató, 1, u"<lo:SzemélyAdatok><lo:Cégmutató>"_s, u"<lo:TermészetesSzemély"_s},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.button);
        {
            // Chosen on the screen.
            Choice c;
            click(c.stripe->Radio(k.button));
            c.fp->Settle();
            ASSERT_EQ(c.element->SzemélyTípus(), k.kind);
            // A kind without data is easily lost on saving, because there is no text to write. The
            // saved text is therefore checked here for the element itself.
            const QString saved = c.fp->SavedXml();
            EXPECT_TRUE(saved.contains(k.written)) << saved.toStdString();
            EXPECT_FALSE(saved.contains(k.notWritten));
        }
        // Chosen, saved and opened again.
        Choice c([&k](TSzemély *e) { e->SetSzemélyTípus(k.kind); });
        // No button is clicked in this half, so the kind, the checked button and the shown block
        // must all come from the element as the stripe found it.
        EXPECT_EQ(c.element->SzemélyTípus(), k.kind);
        EXPECT_TRUE(c.stripe->Radio(k.button)->Checked());
        EXPECT_FALSE(c.stripe->Radio(1 - k.button)->Checked());
        EXPECT_NE(c.stripe->BranchStripe(k.button), nullptr);
        EXPECT_EQ(c.stripe->BranchStripe(1 - k.button), nullptr);
        EXPECT_FALSE(c.stripe->shpSzemelyTipusHiba()->isVisible());
        // This save comes after binding. It shows that opening the stripe neither removes the
        // empty kind nor adds the other one.
        const QString saved = c.fp->SavedXml();
        EXPECT_TRUE(saved.contains(k.written)) << saved.toStdString();
        EXPECT_FALSE(saved.contains(k.notWritten));
        EXPECT_TRUE(c.messages().shown.isEmpty());
    }
}

TEST(TkyLOCommonSzemely, SwitchingBetweenPersonAndFirm)
{
    // Person and Firm are filled before the stripe is bound. EmptyPerson starts as a new member
    // and is chosen by a click further down, so a checked button without data is covered too.
    enum Start { Person, Firm, EmptyPerson };
    struct Case
    {
        const char *name;
        Start start;
        int clicked; // 0: "Természetes személy", 1: "Nem természetes személy"
        // Zero doubles as the flag for no question, which works only while idNo and idYes are both
        // non-zero.
        int answer;  // 0: no question expected
        QString question;
        // From here on the fields hold the state expected after the click. Checked button, shown
        // block and held data are listed separately because they can differ: after a confirmed
        // change from firm to person the new block is shown but has no data yet.
        bool personChecked, firmChecked;
        bool personStripe, firmStripe;
        bool personData, firmData;
    };
    const QString dropPerson =
        u"Figyelem!\r\n\r\nA természetes személy adatai törlésre kerülnek.\r\n"
        u"Biztosan tovább szeretne lépni?"_s;
    const QString dropFirm = u"Figyelem!\r\n\r\nA nem természetes személy adatai törlésre "
                             u"kerülnek.\r\nBiztosan tovább szeretne lépni?"_s;
    // The two buttons do not behave alike. Clicking the firm while a person is checked is ignored
    // without a question, whereas clicking the person while a firm is checked asks and, on Yes,
    // drops the firm and switches. Clicking the checked person button again unchecks it, and asks
    // first only if there is data to lose.
    const Case cases[] = {
        {"firm while a person is checked: refused",
         Person,
         1,
         0,
         {},
         true,
         false,
         true,
         false,
         true,
         false},
        {"person unchecked, No", Person, 0, idNo, dropPerson, true, false, true, false, true,
         false},
        {"person unchecked, Yes", Person, 0, idYes, dropPerson, false, false, false, false, false,
         false},
        {"empty person unchecked", EmptyPerson, 0, 0, {}, false, false, false, false, false, false},
        {"person while a firm is checked, No", Firm, 0, idNo, dropFirm, false, true, false, true,
         false, true},
        {"person while a firm is checked, Yes", Firm, 0, idYes, dropFirm, true, false, true, false,
         false, false},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.name);
        Choice c([&t](TSzemély *e) {
            if (t.start == Person)
                fillPerson(e->TermészetesSzemély, u"Kiss Anna"_s, u"Győr"_s);
            if (t.start == Firm)
                fillFirm(e->Cégmutató, u"Alfa Kft."_s, u"0109123456"_s, {});
        });
        // This click comes after binding, so it takes the same path as a user's choice. The click
        // under test then hits the same button a second time.
        if (t.start == EmptyPerson)
            click(c.stripe->kyrbTermeszetesSzemely());
        // Loaded data show their block with its radio button checked.
        EXPECT_EQ(c.stripe->kyrbTermeszetesSzemely()->Checked(), t.start != Firm);
        EXPECT_EQ(c.stripe->kyrbCeg()->Checked(), t.start == Firm);
        // Taken after all preparation, including the extra click for the empty person, so any
        // difference later comes from the tested click alone.
        const QString before = c.fp->SavedXml();
        // The answer must be waiting before the click, since the click is what brings up the
        // question.
        if (t.answer)
            c.messages().queueAnswer(t.answer);
        click(t.clicked == 0 ? static_cast<QWidget *>(c.stripe->kyrbTermeszetesSzemely())
                             : c.stripe->kyrbCeg());
        c.fp->Settle();
        if (t.answer) {
            // Stops the case here if no question came, because the next line reads the last
            // message.
            ASSERT_EQ(c.messages().shown.size(), 1);
            EXPECT_EQ(c.messages().last().text, t.question);
        } else {
            EXPECT_TRUE(c.messages().shown.isEmpty());
        }
        EXPECT_EQ(c.stripe->kyrbTermeszetesSzemely()->Checked(), t.personChecked);
        EXPECT_EQ(c.stripe->kyrbCeg()->Checked(), t.firmChecked);
        EXPECT_EQ(c.stripe->TermeszetesSzemelyStripe() != nullptr, t.personStripe);
        EXPECT_EQ(c.stripe->CegmutatoStripe() != nullptr, t.firmStripe);
        // Changed() serves here as the sign that a branch holds data. After a confirmed drop it
        // must be false again, not merely leave the block hidden.
        EXPECT_EQ(c.element->TermészetesSzemély->Changed(), t.personData);
        EXPECT_EQ(c.element->Cégmutató->Changed(), t.firmData);
        EXPECT_EQ(c.element->SzemélyTípus(), t.personChecked ? sztTermészetesSzemély
                                             : t.firmChecked ? sztCégmutató
                                                             : sztNone);
        // Selects the cases in which the click must leave the document alone: every No, and the
        // refused firm click, which has data but no question. The empty person is left out because
        // unchecking it changes the member without asking, and the Yes cases because they drop
        // data.
        if (t.answer == idNo || (t.start != EmptyPerson && !t.answer)) {
            EXPECT_EQ(c.fp->SavedXml(), before);
        }
        // The stripe is as high as its panel and the blocks it shows.
        int expected = c.stripe->Panel()->height();
        // Both pointers are cast to the base type so that they fit in one list. A block that is
        // not shown is null and adds nothing to the height.
        for (TkyStripe *s : {static_cast<TkyStripe *>(c.stripe->TermeszetesSzemelyStripe()),
                             static_cast<TkyStripe *>(c.stripe->CegmutatoStripe())})
            expected += s ? s->height() : 0;
        EXPECT_EQ(c.stripe->height(), expected);
    }
}

// A file may hold both kinds although the screen offers just one. The stripe then shows everything
// and checks neither button, instead of picking a side and hiding or dropping the other's data.
TEST(TkyLOCommonSzemely, AFileWithBothShowsBothBlocksTheFirmUnderThePerson)
{
    Choice c([](TSzemély *e) {
        fillPerson(e->TermészetesSzemély, u"Kiss Anna"_s, u"Győr"_s);
        fillFirm(e->Cégmutató, u"Alfa Kft."_s, u"0109123456"_s, {});
    });
    ASSERT_NE(c.stripe->TermeszetesSzemelyStripe(), nullptr);
    ASSERT_NE(c.stripe->CegmutatoStripe(), nullptr);
    EXPECT_FALSE(c.stripe->kyrbTermeszetesSzemely()->Checked());
    EXPECT_FALSE(c.stripe->kyrbCeg()->Checked());
    EXPECT_EQ(c.stripe->CegmutatoStripe()->y(), c.stripe->TermeszetesSzemelyStripe()->y() +
                                                    c.stripe->TermeszetesSzemelyStripe()->height());
    EXPECT_EQ(c.element->State(), kysError); // both given: the model refuses
    // Unbinding frees both blocks and leaves the data.
    const QString before = c.fp->SavedXml();
    // The XML is compared around this call because removing the blocks must not be taken for
    // unchoosing a kind, which would delete data.
    c.stripe->UnassignControls();
    EXPECT_EQ(c.stripe->TermeszetesSzemelyStripe(), nullptr);
    EXPECT_EQ(c.stripe->CegmutatoStripe(), nullptr);
    EXPECT_FALSE(c.stripe->shpSzemelyTipusHiba()->isVisible());
    EXPECT_EQ(c.fp->SavedXml(), before);
}

// The block is created after the panel's controls, so its place in the tab order is not given by
// itself. The test walks on from the panel's last control and expects the block's first.
TEST(TkyLOCommonSzemely, TabRunsFromThePanelThroughTheChosenBlock)
{
    Choice c([](TSzemély *e) { fillPerson(e->TermészetesSzemély, u"Kiss Anna"_s, u"Győr"_s); });
    TkyLOCommonTermeszetesSzemely *person = c.stripe->TermeszetesSzemelyStripe();
    ASSERT_NE(person, nullptr);
    const QList<QWidget *> panel = FocusableControls(c.stripe->Panel());
    ASSERT_FALSE(panel.isEmpty());
    const QList<QWidget *> block = FocusableControls(person);
    ASSERT_FALSE(block.isEmpty());
    // The focus chain also holds widgets that Tab passes over, such as containers and labels.
    // Those without the TabFocus bit are skipped until the next real Tab stop is found.
    QWidget *next = panel.last()->nextInFocusChain();
    while (next && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    EXPECT_EQ(next, block.first());
}

// ---- pickers
// -------------------------------------------------------------------------------------

namespace {

QString clientBaseParties()
{
    // Every party in the base lives in Szeged, a town that none of the document's parties uses.
    // Finding it in a control proves that the address came from the base.
    const QString address = u"<TagoltCím><Ország>HU</Ország><Irsz>6720</Irsz><Hely>Szeged</Hely>"
                            u"<Ker/><Terület>Kárász</Terület><Jelleg>utca</Jelleg><Hsz>2</Hsz>"
                            u"<Épület/><Lépcsőház/><Szint/><Ajtó/></TagoltCím>"_s;
    // The third person's name is a single space, not an empty string, so a plain test for
    // emptiness would let it into the list. The firm has a registry number but no company number,
    // which the picker and the stripe must show differently.
    return PersonXml(u"Nagy Béla"_s, u"Kovács Éva"_s, address, {}) +
           PersonXml(u"Nagy Béla"_s, u"Kovács Éva"_s, address, {}) + // stored twice
           PersonXml(u" "_s, u"Senki"_s, address, {}) +              // no name
           u"<Cégmutató><CégAzonosító><NyilvántartásiSzám>12345</NyilvántartásiSzám>"
           u"<Név>Béta Egyesület</Név>"_s +
           address + u"</CégAzonosító></Cégmutató>"_s;
}

// Fills the two members: a natural person and a firm with a representative.
void twoMembers(FoundingPaper &f)
{
    auto *first = f.As<TSzemély>(kMember);
    fillPerson(first->TermészetesSzemély, u"Kiss Anna"_s, u"Győr"_s);
    auto *second = f.As<TSzemély>(kSecondMember);
    // The firm gets a company number and no registry number, the reverse of the firm in the client
    // base. Picking that one must therefore swap the numbers, not just overwrite one of them.
    fillFirm(second->Cégmutató, u"Alfa Kft."_s, u"0109123456"_s, {});
    // The representative is a natural person inside a firm, so the person picker finds two people
    // in the document while the firm picker finds one firm.
    fillPerson(second->Cégmutató->KépviseletreJogosult, u"Alfa Képviselő"_s, u"Pécs"_s);
}

} // namespace

TEST(TkyLOTSzemelyPicker, ListsTheDocumentsAndTheClientBasesPersonsOnce)
{
    // The base is not handed to the picker or the paper. Its being alive is what lets the picker
    // find parties, so it must be created before the picker and outlive it.
    MemoryClientBase base(clientBaseParties());
    FoundingPaper fp(tlotKftTársaságiSzerződés, twoMembers);
    TkyLOTSzemelyPicker picker(fp.Root());
    picker.show();
    QStringList document = picker.DocumentLines();
    // The representative of the second member is listed ahead of the first member's person, so the
    // lines are not in document order. Tests that pick by index depend on this.
    EXPECT_EQ(document.size(), 2);
    EXPECT_TRUE(document[0].startsWith(u"Alfa Képviselő; "_s));
    EXPECT_TRUE(document[1].startsWith(u"Kiss Anna; "_s));
    EXPECT_EQ(picker.ClientBaseLines().size(), 1); // twice stored, once offered; no blank name
    EXPECT_TRUE(picker.ClientBaseLines()[0].startsWith(u"Nagy Béla; "_s));
    // Nothing is chosen when the dialog opens, so there is no person for OK to return.
    EXPECT_FALSE(picker.btnOK->isEnabled());

    picker.kyewlAdatbazis->SetText(picker.ClientBaseLines()[0]);
    EXPECT_TRUE(picker.btnOK->isEnabled());
    EXPECT_EQ(picker.ledtNev->text(), u"Nagy Béla"_s);
    EXPECT_TRUE(picker.memLakcim->toPlainText().contains(u"Szeged"_s));
    // Choosing in the other list empties this one.
    picker.kyewlOkiratSzemelyek->SetText(document[1]);
    EXPECT_TRUE(picker.kyewlAdatbazis->text().isEmpty());
    EXPECT_EQ(picker.TSzemély().Név, u"Kiss Anna"_s);
}

// The counterpart of the test above: no client base exists, so that list is empty while the
// document's list still works.
TEST(TkyLOTSzemelyPicker, WithoutAClientBaseTheListIsEmpty)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés, twoMembers);
    TkyLONTSzemelyPicker picker(fp.Root());
    picker.show();
    EXPECT_TRUE(picker.ClientBaseLines().isEmpty());
    ASSERT_EQ(picker.DocumentLines().size(), 1);
    EXPECT_TRUE(picker.DocumentLines()[0].startsWith(u"Alfa Kft."_s));
}

// Each list offers its button whenever it has a person to choose, a single one too.
TEST(TkyLONTSzemelyPicker, AListWithOnePersonShowsItsButton)
{
    // No client base here either, which gives one list with a single line and one with none.
    FoundingPaper fp(tlotKftTársaságiSzerződés, twoMembers);
    TkyLONTSzemelyPicker picker(fp.Root());
    picker.show();
    ASSERT_EQ(picker.DocumentLines().size(), 1);
    EXPECT_TRUE(picker.kyewlOkiratSzemelyek->ButtonVisible());
    EXPECT_FALSE(picker.kyewlAdatbazis->ButtonVisible()); // nothing to choose
    // The button opens the list, and its one line is chosen like any other.
    TkyEditWithList *list = picker.kyewlOkiratSzemelyek;
    // ButtonRect is in the list's own coordinates, so its centre can be passed as the click
    // position unchanged.
    QTest::mouseClick(list, Qt::LeftButton, {}, list->ButtonRect().center());
    // Stops here if the click opened nothing, since the next step needs the open list.
    ASSERT_NE(list->DropList(), nullptr);
    chooseDropListLine(*list, 0);
    EXPECT_EQ(list->text(), picker.DocumentLines()[0]);
    EXPECT_TRUE(picker.btnOK->isEnabled());
}

// The dialog has one place for two kinds of number. A firm with only a registry number shows that
// field and label; choosing a firm with a company number must swap both back.
TEST(TkyLONTSzemelyPicker, ABaseFirmWithoutCompanyNumberShowsItsRegistryNumber)
{
    MemoryClientBase base(clientBaseParties());
    FoundingPaper fp(tlotKftTársaságiSzerződés, twoMembers);
    TkyLONTSzemelyPicker picker(fp.Root());
    picker.show();
    ASSERT_EQ(picker.ClientBaseLines().size(), 1);
    picker.kyewlAdatbazis->SetText(picker.ClientBaseLines()[0]);
    EXPECT_EQ(picker.lblCjNySzam->text(), u"Nyilvántartási szám:"_s);
    EXPECT_TRUE(picker.edtNySzam->isVisible());
    EXPECT_EQ(picker.edtNySzam->text(), u"12345"_s);
    EXPECT_FALSE(picker.kyfrnCegjegyzekszam->isVisible());
    picker.kyewlOkiratSzemelyek->SetText(picker.DocumentLines()[0]);
    EXPECT_EQ(picker.lblCjNySzam->text(), u"Cégjegyzékszám:"_s);
    EXPECT_FALSE(picker.edtNySzam->isVisible());
    EXPECT_TRUE(picker.kyfrnCegjegyzekszam->isVisible());
    EXPECT_EQ(picker.ledtKepviseletreJogosultNev->text(), u"Alfa Képviselő"_s);
}

TEST(TkyLOCommonCegmutato, PickingABaseFirmFillsItAndEmptiesTheRepresentative)
{
    MemoryClientBase base(clientBaseParties());
    FoundingPaper fp(tlotKftTársaságiSzerződés, twoMembers);
    auto *stripe = fp.AddStripe<TkyLOCommonCegmutato>(kSecondMember + u"/Cégmutató"_s);
    TCégmutató *firm = stripe->Element();
    ASSERT_NE(firm, nullptr);
    // The representative has an address before the pick. Without this check the later one, that it
    // is empty, could pass on a control that was never filled.
    EXPECT_FALSE(
        stripe->kyLOCommonTermeszetesSzemely->kyLOAILakcim->kymemAddress->toPlainText().isEmpty());
    {
        // The script must be in place before the click, because the modal dialog runs inside the
        // click and nothing after it executes until the dialog closes. The surrounding block ends
        // this script's life before the second one is set up.
        ScriptedModal modal([](QDialog &dialog) {
            // A cast to a reference throws if another dialog opened, so the wrong picker cannot go
            // unnoticed.
            auto &picker = dynamic_cast<TkyLONTSzemelyPicker &>(dialog);
            picker.kyewlAdatbazis->SetText(picker.ClientBaseLines()[0]);
            QTest::mouseClick(picker.btnOK, Qt::LeftButton);
            return dialog.result();
        });
        click(stripe->btnElnevezes);
        EXPECT_EQ(modal.runs, 1);
    }
    EXPECT_EQ(firm->Elnevezés->NodeText(), u"Béta Egyesület"_s);
    EXPECT_EQ(firm->NyilvántartásiSzám->NodeText(), u"12345"_s);
    // The old firm had 0109123456 here and the picked one has no company number. The pick replaces
    // the firm as a whole: a field missing in the source is emptied, not kept.
    EXPECT_TRUE(firm->Cégjegyzékszám->NodeText().isEmpty());
    EXPECT_TRUE(firm->KépviseletreJogosult->Név->NodeText().isEmpty());
    EXPECT_TRUE(stripe->kyLOAISzekhely->kymemAddress->toPlainText().contains(u"Szeged"_s));
    EXPECT_TRUE(
        stripe->kyLOCommonTermeszetesSzemely->kyLOAILakcim->kymemAddress->toPlainText().isEmpty());
    EXPECT_EQ(stripe->kymemElnevezes->toPlainText(), u"Béta Egyesület"_s);

    // Cancel changes nothing.
    const QString before = fp.SavedXml();
    {
        ScriptedModal modal([](QDialog &dialog) {
            auto &picker = dynamic_cast<TkyLONTSzemelyPicker &>(dialog);
            // A valid choice is made before cancelling, so the test shows that Cancel discards a
            // choice and not merely that an untouched dialog does nothing.
            picker.kyewlOkiratSzemelyek->SetText(picker.DocumentLines()[0]);
            QTest::mouseClick(picker.btnCancel, Qt::LeftButton);
            return dialog.result();
        });
        click(stripe->btnElnevezes);
        EXPECT_EQ(modal.runs, 1);
    }
    EXPECT_EQ(fp.SavedXml(), before);
}

// The second member is filled as a firm only, so the natural person's fields start empty and every
// value checked here must come from the pick.
TEST(TkyLOCommonTermeszetesSzemely, PickingAPersonFillsNameAndResidence)
{
    MemoryClientBase base(clientBaseParties());
    FoundingPaper fp(tlotKftTársaságiSzerződés, twoMembers);
    auto *stripe =
        fp.AddStripe<TkyLOCommonTermeszetesSzemely>(kSecondMember + u"/TermészetesSzemély"_s);
    ScriptedModal modal([](QDialog &dialog) {
        auto &picker = dynamic_cast<TkyLOTSzemelyPicker &>(dialog);
        picker.kyewlAdatbazis->SetText(picker.ClientBaseLines()[0]);
        QTest::mouseClick(picker.btnOK, Qt::LeftButton);
        return dialog.result();
    });
    click(stripe->btnNev);
    EXPECT_EQ(stripe->Element()->Név->NodeText(), u"Nagy Béla"_s);
    EXPECT_EQ(stripe->kymemNev->toPlainText(), u"Nagy Béla"_s);
    EXPECT_TRUE(stripe->kyLOAILakcim->kymemAddress->toPlainText().contains(u"Szeged"_s));
}

TEST(TkyLOCommonTermeszetesSzemely, WithoutADocumentRootNoPickerOpens)
{
    // A natural person outside a founding document: no root above it.
    auto doc = loadDocument(u"<A><TermészetesSzemély/></A>"_s);
    auto *root = new TkyNodeHandler;
    doc->RegisterNode(doc->XMLDocument()->documentElement(), root);
    int position = 0;
    auto *person = TLOParentedNodeHandler::Create<TTermészetesSzemély>(
        root, u"TermészetesSzemély"_s, position);
    QWidget window;
    auto *stripe = new TkyLOCommonTermeszetesSzemely(&window);
    stripe->SetNodeHandler(person);
    stripe->AssignControls();
    window.show();
    // Closes any dialog that does open, so a failure shows up as a count of one instead of a test
    // that hangs.
    ScriptedModal modal([](QDialog &dialog) { return dialog.result(); });
    click(stripe->btnNev);
    EXPECT_EQ(modal.runs, 0);
    // Deletes the stripe while the document and the person's node still exist. Qt takes a deleted
    // child off its parent, so the window does not delete it again.
    delete stripe;
}

// A firm needs exactly one of the two numbers. The mark belongs to the pair, so it depends on both
// values together and on whether errors are displayed at all.
TEST(TkyLOCommonCegmutato, TheNumberPairMark)
{
    struct Case
    {
        const char *name;
        QString nysz, cjsz;
        bool displayed;
        bool mark;
    };
    // With errors displayed, both or neither number raises the mark and exactly one clears it. The
    // last case has both, but 99 is not a valid company number, and there the pair's mark stays
    // off.
    const Case cases[] = {
        {"both, errors displayed", u"123"_s, u"0109123456"_s, true, true},
        {"neither, errors displayed", {}, {}, true, true},
        {"registry number only", u"123"_s, {}, true, false},
        {"company number only", {}, u"0109123456"_s, true, false},
        {"both, not displayed", u"123"_s, u"0109123456"_s, false, false},
        {"neither, not displayed", {}, {}, false, false},
        {"both, the company number wrong", u"123"_s, u"99"_s, true, false},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.name);
        FoundingPaper fp(tlotKftTársaságiSzerződés, [&t](FoundingPaper &f) {
            auto *firm = f.As<TSzemély>(kSecondMember)->Cégmutató;
            fillFirm(firm, u"Alfa Kft."_s, t.cjsz, t.nysz);
            fillPerson(firm->KépviseletreJogosult, u"Alfa Képviselő"_s, u"Pécs"_s);
        });
        auto *stripe = fp.AddStripe<TkyLOCommonCegmutato>(kSecondMember + u"/Cégmutató"_s);
        // Set after binding, so the mark also has to follow a change of display on a stripe that
        // is already shown.
        fp.SetErrorsDisplayed(t.displayed);
        EXPECT_EQ(stripe->shpNyilvantartasiCegjegyzekSzamHiba->isVisible(), t.mark);
    }
}

TEST(TkyLOCommonCegmutato, TheMarkFollowsTypingAndHidesWhenUnbound)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés, [](FoundingPaper &f) {
        auto *firm = f.As<TSzemély>(kSecondMember)->Cégmutató;
        fillFirm(firm, u"Alfa Kft."_s, {}, {});
        fillPerson(firm->KépviseletreJogosult, u"Alfa Képviselő"_s, u"Pécs"_s);
    });
    auto *stripe = fp.AddStripe<TkyLOCommonCegmutato>(kSecondMember + u"/Cégmutató"_s);
    EXPECT_TRUE(stripe->shpNyilvantartasiCegjegyzekSzamHiba->isVisible());
    // The firm starts with neither number, so one typed value makes the pair right, and clearing
    // it below makes it wrong again.
    typeText(stripe->kyedtNyilvantartasiSzam, u"77"_s);
    fp.Evaluate();
    EXPECT_FALSE(stripe->shpNyilvantartasiCegjegyzekSzamHiba->isVisible());
    stripe->kyedtNyilvantartasiSzam->clear();
    fp.Evaluate();
    EXPECT_TRUE(stripe->shpNyilvantartasiCegjegyzekSzamHiba->isVisible());
    // At this moment the mark is visible because both numbers are missing. Unbinding must hide it,
    // as there is no firm left for it to speak about.
    stripe->UnassignControls();
    EXPECT_FALSE(stripe->shpNyilvantartasiCegjegyzekSzamHiba->isVisible());
}

TEST(TkyLOCommonSzemely, ChoosingTheFirmOpensItsBlockWithTheRepresentative)
{
    Choice c;
    click(c.stripe->kyrbCeg());
    c.fp->Settle();
    TkyLOCommonCegmutato *firm = c.stripe->CegmutatoStripe();
    ASSERT_NE(firm, nullptr);
    EXPECT_EQ(c.stripe->TermeszetesSzemelyStripe(), nullptr);
    EXPECT_EQ(c.element->SzemélyTípus(), sztCégmutató);
    EXPECT_TRUE(firm->kyLOCommonTermeszetesSzemely->isVisible());
    // Compares pointers, not text: the nested block must be bound to this firm's own
    // representative, so that typing there writes into the right node.
    EXPECT_EQ(firm->kyLOCommonTermeszetesSzemely->Element(),
              c.element->Cégmutató->KépviseletreJogosult);
    typeText(firm->kymemElnevezes, u"Alfa Kft."_s);
    EXPECT_EQ(c.element->Cégmutató->Elnevezés->NodeText(), u"Alfa Kft."_s);
    c.fp->Evaluate();
    // Neither number given yet: the pair is marked.
    EXPECT_TRUE(firm->shpNyilvantartasiCegjegyzekSzamHiba->isVisible());
    c.fp->Shot(u"founding-person-choice-firm"_s);
}

} // namespace founding_ui_stripes_commonszemely_test
} // namespace
