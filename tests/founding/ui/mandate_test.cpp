/*
 * Checks the stripes for a mandate's term and for the right of representation against the model
 * behind them. An open-ended tick and an end date exclude each other: a change in one control
 * clears the other in the model, and the cleared value comes back to its control. Loading a file
 * that holds both must change nothing, so the rule acts on later changes and not on binding. The
 * tests also follow the error marks, which depend on whether a part is mandatory or has been
 * started, and which are read after the model has been evaluated.
 */
#include "founding/ui/stripes/common.h"
#include "founding/ui/stripes/vezetes.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydatesimple.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyshape.h"

#include "support/gui/foundingpaper.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace founding_ui_mandate_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;

namespace {

const QString kTerm = u"ÜgyvezetésKépviselet/MegbízatásIdeje"_s;
const QString kPartnerManagement = u"Beltagok/Tag/Ügyvezetés"_s;

// Clicks 6 pixels from the left edge at half height, for example at (6, 11) on a control 22 high,
// because the default position would be the middle of the widget. Pending events are then handled
// before the caller goes on.
void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    QCoreApplication::processEvents();
}

} // namespace

// The control changed last keeps its value and the other one loses its own. The test goes from
// date to tick and back to date, so a rule that worked in one direction only would fail.
TEST(TkyLOCommonMegbizatasIdeje, BothKeptOnBindingThenEachClearsTheOtherAndTheStarterStays)
{
    // Writes a contradictory term on purpose: open-ended and with an end date. Both must survive
    // binding, and the mark has to report them.
    FoundingPaper fp(tlotBtTársaságiSzerződés, [](FoundingPaper &f) {
        auto *term = f.As<TMegbízatásIdeje>(kTerm);
        WriteText(term->MegbízatásKezdete, u"2024-01-01"_s);
        WriteText(term->Határozatlan, u"true"_s);
        WriteText(term->MegbízatásLejárta, u"2030-06-30"_s);
    });
    const QString before = fp.SavedXml();
    auto *stripe = fp.AddStripe<TkyLOCommonMegbizatasIdeje>(kTerm);
    TMegbízatásIdeje *term = stripe->Element();
    // Binding pushed both values into the controls and cleared neither.
    EXPECT_TRUE(stripe->kycbHatarozatlan->Checked());
    EXPECT_EQ(stripe->kydsVegDatum->GetXMLValue(), u"2030-06-30"_s);
    EXPECT_EQ(fp.SavedXml(), before);
    EXPECT_TRUE(stripe->shpMegbizatasIdejeHiba->isVisible()); // both given

    // A new end date clears "határozatlan"; the date stays.
    stripe->kydsVegDatum->SetXMLValue(u"2031-12-31"_s);
    fp.Evaluate();
    EXPECT_EQ(term->Határozatlan->NodeText(), QString());
    EXPECT_FALSE(stripe->kycbHatarozatlan->Checked());
    EXPECT_EQ(term->MegbízatásLejárta->NodeText(), u"2031-12-31"_s);
    EXPECT_FALSE(stripe->shpMegbizatasIdejeHiba->isVisible());

    // Ticking "határozatlan" clears the date; the tick stays.
    click(stripe->kycbHatarozatlan);
    fp.Evaluate();
    EXPECT_EQ(term->Határozatlan->NodeText(), u"true"_s);
    EXPECT_TRUE(stripe->kycbHatarozatlan->Checked());
    EXPECT_EQ(term->MegbízatásLejárta->NodeText(), QString());
    EXPECT_EQ(stripe->kydsVegDatum->GetXMLValue(), QString());

    // And back: the date clears the tick again.
    stripe->kydsVegDatum->SetXMLValue(u"2029-01-15"_s);
    fp.Evaluate();
    EXPECT_EQ(term->MegbízatásLejárta->NodeText(), u"2029-01-15"_s);
    EXPECT_EQ(term->Határozatlan->NodeText(), QString());
    EXPECT_FALSE(stripe->kycbHatarozatlan->Checked());

    // Unbound, the controls clear nothing.
    stripe->UnassignControls();
    stripe->kycbHatarozatlan->SetChecked(true);
    EXPECT_EQ(term->MegbízatásLejárta->NodeText(), u"2029-01-15"_s);
    EXPECT_FALSE(stripe->shpMegbizatasIdejeHiba->isVisible());
}

// An optional mandate is judged only once it has been started. Entering a start date makes the
// missing end information an error, and ticking the open-ended box settles it.
TEST(TkyLOVezetesBTUgyvezetes, AnUntouchedOptionalMandateShowsNoMarksUntilItIsFilled)
{
    FoundingPaper fp(tlotBtTársaságiSzerződés);
    auto *stripe = fp.AddStripe<TkyLOVezetesBTUgyvezetes>(kPartnerManagement);
    // The term stripe sits two levels down, so its marks also show that the outer stripe's binding
    // reaches it.
    TkyLOCommonMegbizatasIdeje *term = stripe->kyLOCommonMegbizatas->kyLOCommonMegbizatasIdeje;
    fp.Evaluate();
    EXPECT_FALSE(term->shpMegbizatasKezdeteHiba->isVisible());
    EXPECT_FALSE(term->shpMegbizatasIdejeHiba->isVisible());
    EXPECT_FALSE(stripe->kyLOVezetesKepviseletiJog->shpKepviseletiJogHiba->isVisible());

    // This one value is enough to make the mandate count as filled; the start mark stays off
    // because the start is now given.
    term->kydsMegbizatasKezdete->SetXMLValue(u"2024-03-01"_s);
    fp.Evaluate();
    EXPECT_FALSE(term->shpMegbizatasKezdeteHiba->isVisible());
    EXPECT_TRUE(term->shpMegbizatasIdejeHiba->isVisible()); // neither "határozatlan" nor a date
    click(term->kycbHatarozatlan);
    fp.Evaluate();
    EXPECT_FALSE(term->shpMegbizatasIdejeHiba->isVisible());
}

// The mark appears only for a right that is mandatory and still empty. Choosing the radio button
// writes "Együttes" into the model, which removes the reason for it.
TEST(TkyLOVezetesKepviseletiJog, EgyuttesWritesItsValueAndAMandatoryEmptyRightIsMarked)
{
    struct Case
    {
        const char *name;
        bool mandatory;
        bool chooseEgyuttes;
        bool mark;
    };
    const Case cases[] = {
        {"optional, empty", false, false, false},
        {"mandatory, empty", true, false, true},
        {"mandatory, együttes", true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FoundingPaper fp(tlotBtTársaságiSzerződés);
        auto *right = fp.As<TKépviseletiJog>(kPartnerManagement + u"/Képviselet"_s);
        // Set before the stripe is added, so the stripe meets the element with its final setting.
        right->SetMandatory(c.mandatory);
        auto *stripe = fp.AddStripe<TkyLOVezetesKepviseletiJog>(right);
        if (c.chooseEgyuttes) {
            click(stripe->kyrbEgyuttes);
            EXPECT_EQ(right->NodeText(), u"Együttes"_s);
        }
        (void)right->State();
        // Read after State() has been asked for, so the mark reflects the choice just made.
        EXPECT_EQ(stripe->shpKepviseletiJogHiba->isVisible(), c.mark);
    }
}

} // namespace founding_ui_mandate_test
} // namespace
