/*
 * Checks the management chapters of the Kft and of the bailiff offices, along with the agent block
 * that a director's row is built on. Documents are filled through the model, a stripe is bound,
 * and the controls are reached by going down from the row to the director, its agent and the
 * person choice. Besides binding, the tests cover the question before a delete, marks on an
 * optional agent, and which of two nested stripes holds the hook of an element they share. Marks
 * are read after an evaluation, since they follow the state of the element and not the click
 * itself.
 */
#include "founding/ui/stripes/vezetesugyvezeto.h"

#include "founding/model/namedsequence.h"
#include "founding/ui/loaddressinput.h"
#include "founding/ui/stripes/common.h"
#include "founding/ui/stripes/commonszemely.h"
#include "founding/ui/stripes/vezetes.h"

#include "framework/controls/kydatesimple.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyshape.h"
#include "framework/usermessages.h"

#include "../chapterchecks.h"
#include "support/gui/typing.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {
namespace founding_ui_stripes_vezetesugyvezeto_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;
using chapterchecks::click;

// Only the No is tried here: the question must name the director, and both directors must still be
// in the document.
TEST(TkyLOVezetesKFTUgyvezetes, DeletingAFilledSecondDirectorAsksAndNoKeepsIt)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés, [](FoundingPaper &f) {
        TNamedSequence *d = f.As<TKFTÜgyvezetés>(u"ÜgyvezetésKépviselet"_s)->Ügyvezető.get();
        // A new document has one director, so the second is added before the loop reaches index 1.
        d->AddNewItemAfter(d->Item(0));
        // Index 0 gets Kiss Anna and index 1 Nagy Béla; the different names show below that the
        // row being deleted is the second one.
        for (int i = 0; i < 2; ++i) {
            auto *director = d->ItemAs<TKFTÜgyvezető>(i);
            director->SetSzemélyTípus(sztTermészetesSzemély);
            chapterchecks::fillPerson(director->TermészetesSzemély,
                                      i ? u"Nagy Béla"_s : u"Kiss Anna"_s, u"Győr"_s);
        }
    });
    auto *s = fp.AddStripe<TkyLOVezetesKFTUgyvezetes>(u"ÜgyvezetésKépviselet"_s);
    ASSERT_EQ(s->kyLORSCUgyvezeto->RepeatStripes().size(), 2);
    // The casts are unchecked and rely on the size asserted just before.
    auto *second =
        static_cast<TkyLORSVezetesKFTUgyvezeto *>(s->kyLORSCUgyvezeto->RepeatStripes()[1]);
    TkyLOCommonSzemely *choice =
        second->kyLOVezetesKFTUgyvezeto->kyLOCommonMegbizott->kyLOCommonSzemely;
    // A natural person's block is there only when that kind is chosen, so it is checked before it
    // is used.
    ASSERT_NE(choice->TermeszetesSzemelyStripe(), nullptr);
    EXPECT_EQ(choice->TermeszetesSzemelyStripe()->kymemNev->toPlainText(), u"Nagy Béla"_s);
    fp.messages.queueAnswer(idNo);
    QTest::mouseClick(second->DeleteButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(fp.messages.shown.size(), 1);
    EXPECT_TRUE(fp.messages.last().text.contains(u"Az ügyvezető"_s));
    EXPECT_EQ(s->Element()->Ügyvezető->Count(), 2);
}

// Home and office lie in different towns, Pécs and Budapest, so an address shown in the wrong
// place would be noticed.
TEST(TkyLORSVezetesIrodavezeto, BindsThePremisesAndPutsNameAndHomeOnTheManager)
{
    FoundingPaper fp(tlotVégrehajtóiIrodaAlapítóOkirat, [](FoundingPaper &f) {
        auto *m =
            f.As<TVHIÜgyvezetés>(u"ÜgyvezetésKépviselet"_s)->Irodavezető->ItemAs<TIrodavezető>(0);
        chapterchecks::fillPerson(m, u"Tóth Ede"_s, u"Pécs"_s);
        chapterchecks::fillAddress(m->HivataliHelyiség->TagoltCím, u"1051"_s, u"Budapest"_s);
    });
    // Taken before the stripe is bound, so the comparison at the end covers both binding and
    // unbinding: neither may write into the document.
    const QString before = fp.Xml();
    auto *s = fp.AddStripe<TkyloVezetesVHIUgyvezetes>(u"ÜgyvezetésKépviselet"_s);
    auto *row = static_cast<TkyLORSVezetesIrodavezeto *>(s->kyLORSCIrodavezeto->RepeatStripes()[0]);
    auto *m = row->Element();
    // The person block has no element of its own here. It is bound to the manager itself, so name
    // and home are stored right on the manager.
    EXPECT_EQ(row->kyLOCommonTermeszetesSzemely->Element(), m);
    EXPECT_EQ(row->kyLOCommonTermeszetesSzemely->kymemNev->toPlainText(), u"Tóth Ede"_s);
    // Compares the nodes and not the texts: the premises must be the manager's own address
    // element.
    EXPECT_EQ(row->kyloaiHivataliHelyiseg->TCTagoltCím(), m->HivataliHelyiség->TagoltCím);
    EXPECT_TRUE(row->kyloaiHivataliHelyiseg->kymemAddress->toPlainText().contains(u"Budapest"_s));
    EXPECT_TRUE(
        row->kyLOCommonTermeszetesSzemely->kyLOAILakcim->kymemAddress->toPlainText().contains(
            u"Pécs"_s));
    s->UnassignControls();
    EXPECT_EQ(chapterchecks::Difference(fp.Xml(), before), "");
}

// An optional agent that nobody touched is not an error, even with error display on. Once a name
// is typed it has become an agent in use, and its state must be shown.
TEST(TkyLOCommonMegbizott, AnUntouchedOptionalAgentShowsNoMarksUntilItsNameIsTyped)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    fp.SetErrorsDisplayed(true);
    // The path goes through the supervisory board to its member, an agent outside the management
    // chapter, so the block is tested away from a director's row.
    auto *agent = fp.As<TMegbízott>(u"FelügyelőBizottság/FelügyelőBizottságiTag"_s);
    ASSERT_NE(agent, nullptr);
    // Made optional before the stripe is bound; for a required agent the missing choice would be
    // marked.
    agent->SetMandatory(false);
    auto *s = fp.AddStripe<TkyLOCommonMegbizott>(agent);
    fp.Evaluate();
    EXPECT_FALSE(s->kyLOCommonSzemely->ChoiceMark()->isVisible());
    // The name field exists only after this click, because the block of a natural person comes
    // with the choice.
    chapterchecks::click(s->kyLOCommonSzemely->kyrbTermeszetesSzemely());
    typeText(s->kyLOCommonSzemely->TermeszetesSzemelyStripe()->kymemNev, u"Kiss Anna"_s);
    fp.Evaluate();
    EXPECT_TRUE(agent->StatusDisplayEnabled());
}

TEST(TkyLOVezetesKFTUgyvezetes, TheManagementChaptersBindNewAndFilledDocuments)
{
    // Only the kind of person chosen has a block: an untouched director shows neither kind, a
    // natural person no firm.
    const QStringList untouched{u"TagoltCím"_s, u"TermészetesSzemély"_s, u"Cégmutató"_s};
    const QStringList naturalPerson{u"TagoltCím"_s, u"Cégmutató"_s};
    // The contract of several members and the deed of a single one share this chapter, so each
    // runs with a new and with a filled document.
    for (TLOType type : {tlotKftTársaságiSzerződés, tlotEgyszemélyesKftAlapítóOkirat}) {
        SCOPED_TRACE(int(type));
        // Nothing is filled, so the director has no kind of person yet and the elements of both
        // kinds are expected to be without a control.
        chapterchecks::CheckChapter<TkyLOVezetesKFTUgyvezetes>(type, u"ÜgyvezetésKépviselet"_s, {},
                                                               {}, {}, untouched);
        chapterchecks::CheckChapter<TkyLOVezetesKFTUgyvezetes>(
            type, u"ÜgyvezetésKépviselet"_s,
            [](FoundingPaper &f) {
                auto *d = f.As<TKFTÜgyvezetés>(u"ÜgyvezetésKépviselet"_s)
                              ->Ügyvezető->ItemAs<TKFTÜgyvezető>(0);
                // Without the kind the person's block would not be shown, and the name below could
                // not be read from it.
                d->SetSzemélyTípus(sztTermészetesSzemély);
                chapterchecks::fillPerson(d->TermészetesSzemély, u"Kiss Anna"_s, u"Győr"_s);
                WriteText(d->Megbízatás->MegbízatásIdeje->MegbízatásKezdete, u"2026-01-02"_s);
                WriteText(d->Megbízatás->MegbízatásIdeje->Határozatlan, u"true"_s);
                WriteText(d->KépviseletiJog, u"Együttes"_s);
            },
            [](TkyLOVezetesKFTUgyvezetes *s) {
                auto *row = static_cast<TkyLORSVezetesKFTUgyvezeto *>(
                    s->kyLORSCUgyvezeto->RepeatStripes().at(0));
                auto *director = row->kyLOVezetesKFTUgyvezeto;
                EXPECT_EQ(
                    director->kyLOCommonMegbizott->kyLOCommonSzemely->TermeszetesSzemelyStripe()
                        ->kymemNev->toPlainText(),
                    u"Kiss Anna"_s);
                // The right of representation is stored as text and shown as a button: Együttes
                // must check kyrbEgyuttes.
                EXPECT_TRUE(director->kyLOVezetesKepviseletiJog->kyrbEgyuttes->Checked());
                EXPECT_EQ(chapterchecks::Overlaps(s), "");
            },
            {}, naturalPerson);
    }
}

// Covers two offices whose chapters differ: one has rows of managers with premises and a term, the
// other only a start date.
TEST(TkyloVezetesVHIUgyvezetes, TheBailiffOfficesManagementBindsNewAndFilledDocuments)
{
    chapterchecks::CheckChapter<TkyloVezetesVHIUgyvezetes>(tlotVégrehajtóiIrodaAlapítóOkirat,
                                                           u"ÜgyvezetésKépviselet"_s, {}, {}, {});
    chapterchecks::CheckChapter<TkyloVezetesVHIUgyvezetes>(
        tlotVégrehajtóiIrodaAlapítóOkirat, u"ÜgyvezetésKépviselet"_s,
        [](FoundingPaper &f) {
            auto *m = f.As<TVHIÜgyvezetés>(u"ÜgyvezetésKépviselet"_s)
                          ->Irodavezető->ItemAs<TIrodavezető>(0);
            chapterchecks::fillPerson(m, u"Tóth Ede"_s, u"Pécs"_s);
            chapterchecks::fillAddress(m->HivataliHelyiség->TagoltCím, u"1051"_s, u"Budapest"_s);
            WriteText(m->MegbízatásIdeje->MegbízatásKezdete, u"2026-01-02"_s);
            // This term has an end date where the other tests set it as open-ended, so the end
            // field gets a value to show.
            WriteText(m->MegbízatásIdeje->MegbízatásLejárta, u"2030-01-01"_s);
            WriteText(m->KépviseletiJog, u"Önálló"_s);
        },
        [](TkyloVezetesVHIUgyvezetes *s) {
            auto *row =
                static_cast<TkyLORSVezetesIrodavezeto *>(s->kyLORSCIrodavezeto->RepeatStripes()[0]);
            EXPECT_EQ(row->kyLOCommonMegbizatasIdeje->kydsVegDatum->GetXMLValue(), u"2030-01-01"_s);
            // The counterpart of the Kft case: Önálló must check the other button, kyrbOnallo.
            EXPECT_TRUE(row->kyLOVezetesKepviseletiJog->kyrbOnallo->Checked());
            EXPECT_EQ(chapterchecks::Overlaps(s), "");
        },
        {});
    // In this document the start date lies directly under the chapter, without a manager or a term
    // in between, so it is reached by a plain path.
    chapterchecks::CheckChapter<TkyLOVezeteseVHIUgyvezetes>(
        tlotEszVégrehajtóiIrodaAlapítóOkirat, u"ÜgyvezetésKépviselet"_s,
        [](FoundingPaper &f) {
            WriteText(f.At(u"ÜgyvezetésKépviselet/MegbízatásKezdete"_s), u"2026-04-05"_s);
        },
        [](TkyLOVezeteseVHIUgyvezetes *s) {
            EXPECT_EQ(s->kydsMegbizatasKezdete->GetXMLValue(), u"2026-04-05"_s);
        },
        {});
}

// The director's stripe and the agent's inside it are bound to one element, but only one hook can
// be in force. The outer one wins, so it has to do the agent's work of refreshing the person
// choice as well.
TEST(TkyLOVezetesKFTUgyvezeto, TheDirectorsHookReplacesTheAgentsAndRefreshesThePersonChoice)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *s = fp.AddStripe<TkyLOVezetesKFTUgyvezetes>(u"ÜgyvezetésKépviselet"_s);
    auto *row = static_cast<TkyLORSVezetesKFTUgyvezeto *>(s->kyLORSCUgyvezeto->RepeatStripes()[0]);
    TkyLOVezetesKFTUgyvezeto *director = row->kyLOVezetesKFTUgyvezeto;
    // The director and its agent check the same element; the director's hook came second.
    ASSERT_EQ(director->Element(), director->kyLOCommonMegbizott->Element());
    // Both sides are checked: the director must hold the hook, and the agent must know that it has
    // lost its own.
    EXPECT_TRUE(director->HookAssigned());
    EXPECT_FALSE(director->kyLOCommonMegbizott->HookAssigned());
    // A query of the director refreshes its person choice: the required director's missing
    // person shows.
    TkyLOCommonSzemely *choice = director->kyLOCommonMegbizott->kyLOCommonSzemely;
    fp.Doc()->SetXMLInputErrorsDisplayed(true);
    // Makes the element's state be worked out anew, so that the evaluation queries the director
    // and runs its hook.
    director->Element()->InvalidateState();
    fp.Evaluate();
    EXPECT_TRUE(choice->ChoiceMark()->isVisible());
    click(choice->kyrbTermeszetesSzemely());
    fp.Evaluate();
    // The mark stands for the missing choice alone: it goes as soon as a kind is chosen, although
    // no name has been entered yet.
    EXPECT_FALSE(choice->ChoiceMark()->isVisible());
}

} // namespace founding_ui_stripes_vezetesugyvezeto_test
} // namespace
