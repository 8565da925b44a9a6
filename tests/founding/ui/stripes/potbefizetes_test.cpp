/*
 * Checks the stripe for supplementary payments, which binds a highest amount and a frequency given
 * either as a tick for one occasion or as a number per business year. Input goes through the
 * widgets and is compared with the model nodes, including the clearing of one frequency when the
 * other is entered. The error shape beside the frequency depends on the state of the whole block
 * as well as on the frequency's own, so the last test sets those states by hand.
 */
#include "founding/ui/stripes/potbefizetes.h"

#include "founding/ui/stripes/common.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyshape.h"

#include "../chapterchecks.h"
#include "support/gui/typing.h"

#include <gtest/gtest.h>

namespace {
namespace founding_ui_stripes_potbefizetes_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;
using chapterchecks::click;

namespace {
const QString kPayment = u"Pótbefizetés"_s;
}

TEST(TkyLOPotbefizetesPotbefizetes, BindsOnNewAndFilledDocumentsOfEachType)
{
    // Each type is checked twice, first without data and then filled. Neither run passes a skip
    // list.
    for (TLOType type : {tlotBtTársaságiSzerződés, tlotKftTársaságiSzerződés, tlotZrtAlapszabály,
                         tlotKKTTársaságiSzerződés, tlotVégrehajtóiIrodaAlapítóOkirat}) {
        SCOPED_TRACE(int(type));
        chapterchecks::CheckChapter<TkyLOPotbefizetesPotbefizetes>(type, kPayment, {}, {}, {});
        chapterchecks::CheckChapter<TkyLOPotbefizetesPotbefizetes>(
            type, kPayment,
            [](FoundingPaper &f) {
                auto *e = f.As<TPótbefizetés>(kPayment);
                WriteText(e->LegmagasabbÖsszeg->Számmal, u"200000"_s);
                WriteText(e->LegmagasabbÖsszeg->Betűvel, u"kétszázezer"_s);
                WriteText(e->LegmagasabbÖsszeg->Pénznem, u"HUF"_s);
                WriteText(e->Gyakoriság->ÜzletiÉvenként, u"2"_s);
            },
            [](TkyLOPotbefizetesPotbefizetes *s) {
                EXPECT_EQ(s->kyLOMoneyTypeLegmagasabbOsszeg->kynedtOsszeg->text(), u"200000"_s);
                EXPECT_EQ(s->kyneUzletiEvenkent->text(), u"2"_s);
                EXPECT_FALSE(s->kycbEgyAlkalommal->Checked());
                // A count of 2 alone makes the frequency valid, so the unticked box is no error.
                EXPECT_FALSE(s->shpGyakorisagaHiba->isVisible());
            },
            {});
    }
}

// Goes from the tick to the number and back, so that clearing is seen in both directions, in the
// widget and in the model.
TEST(TkyLOPotbefizetesPotbefizetes, TheTwoFrequenciesExcludeEachOther)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *s = fp.AddStripe<TkyLOPotbefizetesPotbefizetes>(kPayment);
    TLOGyakoriság *g = s->Element()->Gyakoriság;
    click(s->kycbEgyAlkalommal);
    EXPECT_EQ(g->EgyAlkalommal->NodeText(), u"true"_s);
    typeText(s->kyneUzletiEvenkent, u"2"_s);
    EXPECT_EQ(g->ÜzletiÉvenként->NodeText(), u"2"_s);
    EXPECT_FALSE(s->kycbEgyAlkalommal->Checked());
    // The node is emptied, not set to "false".
    EXPECT_EQ(g->EgyAlkalommal->NodeText(), QString());
    click(s->kycbEgyAlkalommal);
    EXPECT_TRUE(s->kycbEgyAlkalommal->Checked());
    EXPECT_EQ(g->ÜzletiÉvenként->NodeText(), QString());
    EXPECT_EQ(s->kyneUzletiEvenkent->text(), QString());
}

TEST(TkyLOPotbefizetesPotbefizetes, AnUntouchedBlockShowsNoFrameWhateverTheFrequencysState)
{
    for (bool display : {false, true}) {
        SCOPED_TRACE(display);
        FoundingPaper fp(tlotKftTársaságiSzerződés);
        fp.SetErrorsDisplayed(true);
        auto *s = fp.AddStripe<TkyLOPotbefizetesPotbefizetes>(kPayment);
        TPótbefizetés *e = s->Element();
        // Makes the empty frequency an error inside a block that is itself untouched, the
        // combination in which the shape could wrongly appear.
        e->Gyakoriság->SetMandatory(true); // in error while empty
        e->Gyakoriság->SetStatusDisplayEnabled(display);
        // Both states are marked stale after the settings change, so the State calls below work
        // them out anew.
        e->InvalidateState();
        e->Gyakoriság->InvalidateState();
        (void)e->State();
        EXPECT_EQ(e->Gyakoriság->State(), kysError);
        EXPECT_FALSE(s->shpGyakorisagaHiba->isVisible());
    }
    // Filled in, a frequency in error shows the frame.
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *s = fp.AddStripe<TkyLOPotbefizetesPotbefizetes>(kPayment);
    typeText(s->kyLOMoneyTypeLegmagasabbOsszeg->kynedtOsszeg, u"1000"_s);
    fp.Evaluate();
    TLOGyakoriság *g = s->Element()->Gyakoriság;
    // Compares with the model's own flags instead of a fixed value: an amount alone need not put
    // the frequency in error.
    EXPECT_EQ(s->shpGyakorisagaHiba->isVisible(),
              g->StatusDisplayEnabled() && g->State() == kysError);
    // Zero is entered text, so the frequency is no longer empty, yet it must still count as an
    // error.
    typeText(s->kyneUzletiEvenkent, u"0"_s); // not a positive number
    fp.Evaluate();
    EXPECT_EQ(g->State(), kysError);
    EXPECT_EQ(s->shpGyakorisagaHiba->isVisible(), g->StatusDisplayEnabled());
}

} // namespace founding_ui_stripes_potbefizetes_test
} // namespace
