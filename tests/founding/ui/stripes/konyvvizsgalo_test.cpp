/*
 * Checks the auditor chapter of the founding papers, where a radio choice decides whether a
 * natural person or a firm is entered, and the valuation stripe that offers the same choice. A
 * test builds a FoundingPaper, filling the model in a callback where data must be there first,
 * then adds the stripe, works its buttons and compares widgets with model nodes. Switching away
 * from a branch that holds data raises a question, so its answer has to be queued before the
 * click. Data in both branches leaves the choice undecided and is marked by an error shape. The
 * last test fills the firm from a client base held in memory.
 */
#include "founding/ui/stripes/konyvvizsgalo.h"

#include "founding/ui/loaddressinput.h"
#include "founding/ui/lopickers.h"

#include "framework/controls/kydatesimple.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyshape.h"
#include "framework/recordhandlers.h"
#include "framework/usermessages.h"

#include "../chapterchecks.h"
#include "support/gui/typing.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {
namespace founding_ui_stripes_konyvvizsgalo_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;
using chapterchecks::click;

namespace {

// Serves as the path for adding the stripe as well as for fetching the element, so the two cannot
// drift apart.
const QString kAuditor = u"Könyvvizsgáló"_s;
// Looked for inside the message with contains, so the wording around this sentence may differ.
const QString kNaturalQuestion = u"A természetes személy adatai törlésre kerülnek."_s;

// Writes straight into the model nodes, not through widgets. The callers run it in the callback
// that fills the document, before the stripe exists, so the stripe has to pick its branch from the
// data alone.
void FillAuditorFirm(TKönyvvizsgálóCégmutató *firm)
{
    WriteText(firm->Elnevezés, u"Audit Kft."_s);
    WriteText(firm->Cégjegyzékszám, u"0109123456"_s);
    chapterchecks::fillAddress(firm->Székhely->TagoltCím, u"1051"_s, u"Budapest"_s);
    chapterchecks::fillPerson(firm->FelelősSzemély, u"Felelős Ferenc"_s, u"Győr"_s);
    // The chamber number is written apart, because fillPerson is given just a name and a town
    // here.
    WriteText(firm->FelelősSzemély->KamaraiNyilvántartásiSzám, u"007001"_s);
}

// The radio buttons and the two alternative stripes belong to this inner stripe, while the dates
// belong to the outer one. The tests need both, hence the shortcut.
TkyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus *Choice(TkyLOKonyvvizsgaloKonyvvizsgalo *s)
{
    return s->kyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus;
}

} // namespace

// The new documents are tried for nine types with nothing filled, so both alternatives go on the
// skip list. The filled case runs for one type and skips just the natural person and the address
// parts: the firm's nodes must then be bound to controls.
TEST(TkyLOKonyvvizsgaloKonyvvizsgalo, BindsEveryTypesAuditorNewAndFilled)
{
    const TLOType types[] = {tlotBtTársaságiSzerződés,
                             tlotKftTársaságiSzerződés,
                             tlotEgyszemélyesKftAlapítóOkirat,
                             tlotZrtAlapszabály,
                             tlotEgyszemélyesZrtAlapszabály,
                             tlotKKTTársaságiSzerződés,
                             tlotEgyéniCégAlapítóOkirat,
                             tlotVégrehajtóiIrodaAlapítóOkirat,
                             tlotEszVégrehajtóiIrodaAlapítóOkirat};
    for (TLOType type : types) {
        // All types run the same check, so a failure could not be placed without the type's number
        // in the trace.
        SCOPED_TRACE(int(type));
        // Nothing chosen: neither alternative is shown.
        chapterchecks::CheckChapter<TkyLOKonyvvizsgaloKonyvvizsgalo>(
            type, kAuditor, {}, {}, {}, {u"TagoltCím"_s, u"TermészetesSzemély"_s, u"Cégmutató"_s});
    }
    // A file with an auditor firm opens with "Nem természetes személy" checked.
    chapterchecks::CheckChapter<TkyLOKonyvvizsgaloKonyvvizsgalo>(
        tlotKftTársaságiSzerződés, kAuditor,
        [](FoundingPaper &f) {
            auto *auditor = f.As<TKönyvvizsgáló>(kAuditor);
            FillAuditorFirm(auditor->Cégmutató);
            WriteText(auditor->MegbízatásKezdete, u"2025-01-01"_s);
        },
        [](TkyLOKonyvvizsgaloKonyvvizsgalo *s) {
            EXPECT_TRUE(Choice(s)->kyrbCeg()->Checked());
            EXPECT_FALSE(Choice(s)->kyrbTermeszetesSzemely()->Checked());
            // The cast gives null for a missing stripe as well as for one of another class, so the
            // assertion covers both. A failed ASSERT here leaves the lambda, not the whole test.
            auto *firm = dynamic_cast<TkyLOKonyvvizsgaloKonyvvizsgaloCegmutato *>(
                Choice(s)->FCegmutatoStripe());
            ASSERT_NE(firm, nullptr);
            EXPECT_EQ(Choice(s)->FTermeszetesSzemelyStripe(), nullptr);
            EXPECT_EQ(firm->kymemElnevezes->toPlainText(), u"Audit Kft."_s);
            EXPECT_EQ(firm->kymemFelelosSzemelyNeve->toPlainText(), u"Felelős Ferenc"_s);
            EXPECT_EQ(firm->kyedtKamaraiNyilvantartasiSzam->text(), u"007001"_s);
            EXPECT_TRUE(firm->kyLOAISzekhely->kymemAddress->toPlainText().contains(u"Budapest"_s));
            // The model's type was never set by the filling callback. It has to follow from the
            // firm's data being present.
            EXPECT_EQ(Choice(s)->Element()->SzemélyTípus(), sztCégmutató);
            EXPECT_EQ(s->kydsMegbizatasKezdete->GetXMLValue(), u"2025-01-01"_s);
            // The dates moved below the firm.
            EXPECT_GE(s->kydsMegbizatasKezdete->y(), Choice(s)->y() + Choice(s)->height());
        },
        {}, {u"TagoltCím"_s, u"TermészetesSzemély"_s});
}

// Goes from the natural person to the firm under three conditions. A question is due just when the
// person holds data, and No must leave the radio buttons, the stripes and the model as they were
// before the click.
TEST(TkyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus, SwitchingBranches)
{
    struct Case
    {
        const char *name;
        bool filled;
        int answer; // 0: no question expected
        // Tells whether the firm is the chosen branch at the end; all checks after the click
        // derive from this flag and from filled.
        bool switched;
    };
    const Case cases[] = {
        {"filled, No keeps the person", true, idNo, false},
        {"filled, Yes drops the person", true, idYes, true},
        {"empty, asks nothing", false, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh paper for each case keeps the count of shown messages and the typed data from
        // carrying over to the next.
        FoundingPaper fp(tlotKftTársaságiSzerződés);
        auto *s = fp.AddStripe<TkyLOKonyvvizsgaloKonyvvizsgalo>(kAuditor);
        TkyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus *choice = Choice(s);
        TKönyvvizsgáló *auditor = choice->Element();
        // A new document has neither branch chosen, so the person stripe has to be brought up by a
        // click before anything can be typed into it.
        click(choice->kyrbTermeszetesSzemely());
        auto *person = dynamic_cast<TkyLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely *>(
            choice->FTermeszetesSzemelyStripe());
        ASSERT_NE(person, nullptr);
        EXPECT_EQ(auditor->SzemélyTípus(), sztTermészetesSzemély);
        // One typed value would do to make the branch count as filled; the assertion then proves
        // that the typing reached the model, without which the question would have no reason to
        // appear.
        if (c.filled) {
            typeText(person->kymemNev, u"Vizsgáló Vera"_s);
            typeText(person->kyedtKamaraiNyilvantartasiSzam, u"123"_s);
            ASSERT_EQ(auditor->TermészetesSzemély->KamaraiNyilvántartásiSzám->NodeText(), u"123"_s);
        }
        // The question is answered while the click is being handled, so the answer must be waiting
        // by then. The empty case queues none, since none should be used up.
        if (c.answer)
            fp.messages.queueAnswer(c.answer);
        click(choice->kyrbCeg());
        // With idNo or idYes one message is expected, with answer 0 none.
        EXPECT_EQ(fp.messages.shown.size(), c.answer ? 1 : 0);
        if (c.answer) {
            EXPECT_TRUE(fp.messages.last().text.contains(kNaturalQuestion));
        }
        // After No the click on the firm's button has to be undone: the firm is unchecked again
        // and the natural person checked.
        EXPECT_EQ(choice->kyrbCeg()->Checked(), c.switched);
        EXPECT_EQ(choice->kyrbTermeszetesSzemely()->Checked(), !c.switched);
        // The stripe of the branch not chosen has to be gone altogether, so its pointer is
        // compared with null instead of testing its visibility.
        EXPECT_EQ(choice->FCegmutatoStripe() != nullptr, c.switched);
        EXPECT_EQ(choice->FTermeszetesSzemelyStripe() != nullptr, !c.switched);
        // True in the first case alone: filled and not switched. In the second the switch has
        // emptied the person, in the third nothing was ever typed.
        EXPECT_EQ(auditor->TermészetesSzemély->Changed(), c.filled && !c.switched);
        EXPECT_EQ(auditor->SzemélyTípus(), c.switched ? sztCégmutató : sztTermészetesSzemély);
        // Just the case filled and answered with Yes gets a picture, so the name is used once and
        // not overwritten by another case.
        if (c.switched && c.filled)
            fp.Shot(u"founding-auditor-firm"_s);
    }
}

// A filled document's auditor switched from a firm to a natural person: every empty required field
// of the person is framed red at once, the chamber number as well as the name and the address.
TEST(TkyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus, SwitchedToANaturalPersonFramesEveryEmptyField)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés, [](FoundingPaper &f) {
        auto *auditor = f.As<TKönyvvizsgáló>(kAuditor);
        FillAuditorFirm(auditor->Cégmutató);
        WriteText(auditor->MegbízatásKezdete, u"2025-01-01"_s);
    });
    // Turned on before the stripe is added, so the person's fields come into being in a document
    // that already displays its errors.
    fp.Doc()->SetXMLInputErrorsDisplayed(true);
    auto *s = fp.AddStripe<TkyLOKonyvvizsgaloKonyvvizsgalo>(kAuditor);
    TkyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus *choice = Choice(s);
    // The question depends on a firm being chosen at the start; without this the test could pass
    // the click without having switched anything.
    ASSERT_TRUE(choice->kyrbCeg()->Checked());
    fp.messages.queueAnswer(idYes);
    click(choice->kyrbTermeszetesSzemely());
    fp.Settle();
    auto *person = dynamic_cast<TkyLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely *>(
        choice->FTermeszetesSzemelyStripe());
    ASSERT_NE(person, nullptr);
    // The three fields lie at different depths: the name and the number are direct members of the
    // person stripe, while the address frame sits on the memo of a nested stripe.
    EXPECT_TRUE(person->kymemNev->XMLError());
    EXPECT_TRUE(person->kyLOAILakcim->kymemAddress->XMLError());
    EXPECT_TRUE(person->kyedtKamaraiNyilvantartasiSzam->XMLError());
    fp.Shot(u"founding-auditor-switched-to-person"_s);
}

// Such a document cannot be made with the radio buttons, since choosing one branch drops the
// other. Both are therefore written into the model, and the stripe must show them without deciding
// for either.
TEST(TkyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus, AFileWithBothBranchesShowsBothAndChoosesNone)
{
    FoundingPaper fp(tlotZrtAlapszabály, [](FoundingPaper &f) {
        auto *auditor = f.As<TKönyvvizsgáló>(kAuditor);
        chapterchecks::fillPerson(auditor->TermészetesSzemély, u"Vizsgáló Vera"_s, u"Pécs"_s);
        FillAuditorFirm(auditor->Cégmutató);
    });
    auto *s = fp.AddStripe<TkyLOKonyvvizsgaloKonyvvizsgalo>(kAuditor);
    TkyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus *choice = Choice(s);
    ASSERT_NE(choice->FTermeszetesSzemelyStripe(), nullptr);
    ASSERT_NE(choice->FCegmutatoStripe(), nullptr);
    EXPECT_FALSE(choice->kyrbTermeszetesSzemely()->Checked());
    EXPECT_FALSE(choice->kyrbCeg()->Checked());
    EXPECT_EQ(choice->Element()->SzemélyTípus(), sztNone);
    // The two stripes are stacked without gap or overlap: the firm begins exactly where the person
    // ends.
    EXPECT_EQ(choice->FCegmutatoStripe()->y(), choice->FTermeszetesSzemelyStripe()->y() +
                                                   choice->FTermeszetesSzemelyStripe()->height());
    EXPECT_TRUE(choice->shpSzemelyTipusHiba()->isVisible());
}

// Uses the valuation stripe twice: on an optional element without data, where the error shape must
// stay hidden even with errors displayed, and on one with data in both branches, where it must
// appear until a choice is made.
TEST(TkyLOTokeNemPenzbeliVagyoniHozzajarulasE, AnUntouchedValuationShowsNoFrame)
{
    FoundingPaper fp(tlotEgyszemélyesZrtAlapszabály);
    fp.SetErrorsDisplayed(true);
    auto *s = fp.AddStripe<TkyLOTokeNemPenzbeliVagyoniHozzajarulasE>(u"AlapTőke/Értékelés"_s);
    ASSERT_NE(s->Element(), nullptr);
    // The quiet shape is expected because the element is optional, so that condition is checked
    // first.
    ASSERT_FALSE(s->Element()->Mandatory());
    fp.Evaluate();
    EXPECT_FALSE(s->shpSzemelyTipusHiba()->isVisible());

    // Data in both branches, none chosen: the frame shows.
    FoundingPaper both(tlotEgyszemélyesZrtAlapszabály, [](FoundingPaper &f) {
        // A single field on each side is enough to leave the choice undecided.
        auto *valuation = f.As<TNemPénzbeliVagyoniHozzájárulásÉrtékelése>(u"AlapTőke/Értékelés"_s);
        WriteText(valuation->TermészetesSzemély->Név, u"Szakértő Szilvia"_s);
        WriteText(valuation->Cégmutató->Elnevezés, u"Érték Kft."_s);
    });
    both.SetErrorsDisplayed(true);
    auto *t = both.AddStripe<TkyLOTokeNemPenzbeliVagyoniHozzajarulasE>(u"AlapTőke/Értékelés"_s);
    both.Evaluate();
    EXPECT_EQ(t->Element()->SzemélyTípus(), sztNone);
    EXPECT_TRUE(t->shpSzemelyTipusHiba()->isVisible());
    // Choosing the natural person asks before the firm's data go.
    both.messages.queueAnswer(idYes);
    click(t->kyrbTermeszetesSzemely());
    both.Evaluate();
    EXPECT_EQ(both.messages.shown.size(), 1);
    // Yes clears the firm's data and removes its stripe. The shape goes too, although the person
    // still has nothing but a name: it marks the undecided choice, not missing fields.
    EXPECT_FALSE(t->Element()->Cégmutató->Changed());
    EXPECT_EQ(t->FCegmutatoStripe(), nullptr);
    EXPECT_FALSE(t->shpSzemelyTipusHiba()->isVisible());
}

namespace {

// Joins a natural person's record and a firm's record into one client base text, so that each
// picker has something to find and something to leave out.
QString BaseWithAFirmAndAPerson()
{
    const QString address = u"<TagoltCím><Ország>HU</Ország><Irsz>6720</Irsz><Hely>Szeged</Hely>"
                            u"<Ker/><Terület>Kárász</Terület><Jelleg>utca</Jelleg><Hsz>2</Hsz>"
                            u"<Épület/><Lépcsőház/><Szint/><Ajtó/></TagoltCím>"_s;
    return chapterchecks::clientBaseNagyBela() +
           u"<Cégmutató><CégAzonosító><Cégjegyzékszám>06-09-654321</Cégjegyzékszám>"
           u"<Név>Szegedi Audit Kft.</Név>"_s +
           address + u"</CégAzonosító></Cégmutató>"_s;
}

} // namespace

// Opens the two pickers in turn. The second pick must fill the responsible person without touching
// the firm filled by the first.
TEST(TkyLOKonyvvizsgaloKonyvvizsgaloCegmutato, ThePickersFillTheFirmAndTheResponsiblePerson)
{
    // Declared before the paper, so it is destroyed after it and is there whenever a picker opens.
    MemoryClientBase base(BaseWithAFirmAndAPerson());
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *s = fp.AddStripe<TkyLOKonyvvizsgaloKonyvvizsgalo>(kAuditor);
    click(Choice(s)->kyrbCeg());
    auto *firm =
        dynamic_cast<TkyLOKonyvvizsgaloKonyvvizsgaloCegmutato *>(Choice(s)->FCegmutatoStripe());
    ASSERT_NE(firm, nullptr);
    auto *element = Choice(s)->Element()->Cégmutató;
    {
        // A modal dialog holds up the click that opens it, so the script has to be in place
        // beforehand and press OK from inside. The reference cast throws if another kind of dialog
        // comes up. The enclosing block ends this script before the next one is set.
        ScriptedModal modal([](QDialog &dialog) {
            auto &picker = dynamic_cast<TkyLONTSzemelyPicker &>(dialog);
            // The first line offered has to be the firm, although the person's record stands
            // before it in the base.
            picker.kyewlAdatbazis->SetText(picker.ClientBaseLines().value(0));
            QTest::mouseClick(picker.btnOK, Qt::LeftButton);
            return dialog.result();
        });
        click(firm->btnNev);
        // Without this count a click that opened no dialog would show up only as missing data
        // further down.
        EXPECT_EQ(modal.runs, 1);
    }
    // The pick is checked in the model and in the memo, as either could be updated without the
    // other.
    EXPECT_EQ(element->Elnevezés->NodeText(), u"Szegedi Audit Kft."_s);
    EXPECT_EQ(firm->kymemElnevezes->toPlainText(), u"Szegedi Audit Kft."_s);
    EXPECT_TRUE(firm->kyLOAISzekhely->kymemAddress->toPlainText().contains(u"Szeged"_s));
    {
        ScriptedModal modal([](QDialog &dialog) {
            // The responsible person is chosen in a different dialog class, whose first line must
            // be the natural person.
            auto &picker = dynamic_cast<TkyLOTSzemelyPicker &>(dialog);
            picker.kyewlAdatbazis->SetText(picker.ClientBaseLines().value(0));
            QTest::mouseClick(picker.btnOK, Qt::LeftButton);
            return dialog.result();
        });
        click(firm->btnFelelosSzemelyNeve);
        EXPECT_EQ(modal.runs, 1);
    }
    EXPECT_EQ(element->FelelősSzemély->Név->NodeText(), u"Nagy Béla"_s);
    EXPECT_EQ(firm->kymemFelelosSzemelyNeve->toPlainText(), u"Nagy Béla"_s);
    EXPECT_TRUE(firm->kyLOAIFelelosSzemelyCime->kymemAddress->toPlainText().contains(u"Szeged"_s));
    EXPECT_EQ(element->Elnevezés->NodeText(), u"Szegedi Audit Kft."_s); // the firm stays
    // Gives the filled firm stripe enough height for the picture; the paper does not follow the
    // window here and is sized by hand.
    fp.window.resize(760, 900);
    fp.paper->setGeometry(fp.window.rect());
    fp.Shot(u"founding-auditor-firm-picked"_s);
}

} // namespace founding_ui_stripes_konyvvizsgalo_test
} // namespace
