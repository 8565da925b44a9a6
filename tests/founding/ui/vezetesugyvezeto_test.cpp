/*
 * Checks the stripes of the management chapter: the directors of a Kft, the office manager of a
 * bailiff's office, and the agent stripe they share with other chapters. The document is filled
 * before the stripe is added, so the controls show loaded values, and the assertions compare
 * controls with the model elements they are bound to. States are recalculated with Evaluate before
 * marks are read, and the answer to a deletion question is queued before the click that asks it.
 */
#include "founding/ui/stripes/vezetesugyvezeto.h"

#include "founding/model/namedsequence.h"
#include "founding/ui/loaddressinput.h"
#include "founding/ui/stripes/commonszemely.h"

#include "framework/controls/kymemo.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyshape.h"
#include "framework/usermessages.h"

#include "chapterchecks.h"
#include "support/typing.h"

#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace founding;

TEST(TkyLOVezetesKFTUgyvezetes, DeletingAFilledSecondDirectorAsksAndNoKeepsIt)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés, [](FoundingPaper &f) {
        TNamedSequence *d = f.As<TKFTÜgyvezetés>(u"ÜgyvezetésKépviselet"_s)->Ügyvezető.get();
        // A new deed already holds one director, so a single added item makes the two that the
        // loop fills.
        d->AddNewItemAfter(d->Item(0));
        for (int i = 0; i < 2; ++i) {
            auto *director = d->ItemAs<TKFTÜgyvezető>(i);
            director->SetSzemélyTípus(sztTermészetesSzemély);
            chapterchecks::fillPerson(director->TermészetesSzemély,
                                      i ? u"Nagy Béla"_s : u"Kiss Anna"_s, u"Győr"_s);
        }
    });
    auto *s = fp.AddStripe<TkyLOVezetesKFTUgyvezetes>(u"ÜgyvezetésKépviselet"_s);
    ASSERT_EQ(s->kyLORSCUgyvezeto->RepeatStripes().size(), 2);
    auto *second =
        static_cast<TkyLORSVezetesKFTUgyvezeto *>(s->kyLORSCUgyvezeto->RepeatStripes()[1]);
    TkyLOCommonSzemely *choice =
        second->kyLOVezetesKFTUgyvezeto->kyLOCommonMegbizott->kyLOCommonSzemely;
    // The stripe of the natural person is reached through three nested stripes and may be null, so
    // it is asserted before its name is read.
    ASSERT_NE(choice->TermeszetesSzemelyStripe(), nullptr);
    EXPECT_EQ(choice->TermeszetesSzemelyStripe()->kymemNev->toPlainText(), u"Nagy Béla"_s);
    // The second director is filled, which is why the deletion asks. The No must leave both.
    fp.messages.queueAnswer(idNo);
    QTest::mouseClick(second->DeleteButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(fp.messages.shown.size(), 1);
    EXPECT_TRUE(fp.messages.last().text.contains(u"Az ügyvezető"_s));
    EXPECT_EQ(s->Element()->Ügyvezető->Count(), 2);
}

TEST(TkyLORSVezetesIrodavezeto, BindsThePremisesAndPutsNameAndHomeOnTheManager)
{
    FoundingPaper fp(tlotVégrehajtóiIrodaAlapítóOkirat, [](FoundingPaper &f) {
        auto *m =
            f.As<TVHIÜgyvezetés>(u"ÜgyvezetésKépviselet"_s)->Irodavezető->ItemAs<TIrodavezető>(0);
        chapterchecks::fillPerson(m, u"Tóth Ede"_s, u"Pécs"_s);
        chapterchecks::fillAddress(m->HivataliHelyiség->TagoltCím, u"1051"_s, u"Budapest"_s);
    });
    // Taken before binding, so that the comparison at the end covers both attaching the controls
    // and letting them go.
    const QString before = fp.Xml();
    auto *s = fp.AddStripe<TkyloVezetesVHIUgyvezetes>(u"ÜgyvezetésKépviselet"_s);
    auto *row = static_cast<TkyLORSVezetesIrodavezeto *>(s->kyLORSCIrodavezeto->RepeatStripes()[0]);
    auto *m = row->Element();
    // Name and home belong to the manager element itself, while the premises are an address of
    // their own below it. The different settlements, Pécs and Budapest, would expose a mix-up of
    // the two address lines.
    EXPECT_EQ(row->kyLOCommonTermeszetesSzemely->Element(), m);
    EXPECT_EQ(row->kyLOCommonTermeszetesSzemely->kymemNev->toPlainText(), u"Tóth Ede"_s);
    EXPECT_EQ(row->kyloaiHivataliHelyiseg->TCTagoltCím(), m->HivataliHelyiség->TagoltCím);
    EXPECT_TRUE(row->kyloaiHivataliHelyiseg->kymemAddress->toPlainText().contains(u"Budapest"_s));
    EXPECT_TRUE(
        row->kyLOCommonTermeszetesSzemely->kyLOAILakcim->kymemAddress->toPlainText().contains(
            u"Pécs"_s));
    // Detaching the controls must not write anything back into the document.
    s->UnassignControls();
    EXPECT_EQ(chapterchecks::Difference(fp.Xml(), before), "");
}

TEST(TkyLOCommonMegbizott, AnUntouchedOptionalAgentShowsNoMarksUntilItsNameIsTyped)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    // Switched on first, so that a missing mark is due to the agent being optional and not to
    // errors being hidden altogether.
    fp.SetErrorsDisplayed(true);
    auto *agent = fp.As<TMegbízott>(u"FelügyelőBizottság/FelügyelőBizottságiTag"_s);
    ASSERT_NE(agent, nullptr);
    // Makes the agent optional before the stripe binds to it.
    agent->SetMandatory(false);
    auto *s = fp.AddStripe<TkyLOCommonMegbizott>(agent);
    fp.Evaluate();
    EXPECT_FALSE(s->kyLOCommonSzemely->ChoiceMark()->isVisible());
    chapterchecks::click(s->kyLOCommonSzemely->kyrbTermeszetesSzemely());
    typeText(s->kyLOCommonSzemely->TermeszetesSzemelyStripe()->kymemNev, u"Kiss Anna"_s);
    fp.Evaluate();
    // Once a name is typed the optional agent counts as begun, and its state is displayed from
    // then on.
    EXPECT_TRUE(agent->StatusDisplayEnabled());
}
