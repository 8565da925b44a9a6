/*
 * Lays out chapter stripes of the founding editor one at a time and checks their geometry. A table
 * pairs each chapter with a document type and a function that adds its stripe to a paper, opens
 * further rows or branches where the case needs them, and returns the stripe. One loop then runs
 * the same steps on each entry: make a paper of that type, turn the error display on, add the
 * stripe, evaluate, settle and measure. The cases share no paper, so what one opens cannot shift
 * the layout of another. A new chapter needs only a new table entry.
 */
#include "founding/ui/stripes/atruhazas.h"
#include "founding/ui/stripes/felosztas.h"
#include "founding/ui/stripes/felugyelobizottsag.h"
#include "founding/ui/stripes/gyules.h"
#include "founding/ui/stripes/kepviselet.h"
#include "founding/ui/stripes/potbefizetes.h"
#include "founding/ui/stripes/uzletresz.h"
#include "founding/ui/stripes/vezetestipus.h"
#include "founding/ui/stripes/vezetesugyvezeto.h"
#include "founding/ui/stripes/vezeto.h"
#include "founding/ui/stripes/zaro.h"

#include "chapterchecks.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace founding_ui_layout_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;

// Every chapter stripe of these chapters, bound on a new document with its errors shown (so the red
// frames are up) and with its alternatives opened: nested blocks neither overlap nor leave their
// owner, and no caption runs into the control beside it.
TEST(FoundingChapterLayout, BlocksStackAndCaptionsStayClearOfTheirControls)
{
    // One row of the table. The type must be one whose new document has the part that the add
    // function names.
    struct Case
    {
        // Goes into the failure trace, so a failed check tells which chapter it came from.
        const char *name;
        TLOType type;
        // Must return the stripe itself, not a row or block inside it, because the checks start
        // from the returned pointer.
        std::function<TkyStripe *(FoundingPaper &)> add;
    };
    const Case cases[] = {
        {"additional payment", tlotKftTársaságiSzerződés,
         [](FoundingPaper &f) {
             return f.AddStripe<TkyLOPotbefizetesPotbefizetes>(u"Pótbefizetés"_s);
         }},
        {"joint shares", tlotKftTársaságiSzerződés,
         [](FoundingPaper &f) {
             return f.AddStripe<TkyLOUzletreszKozosUzletresz>(u"KözösÜzletrész"_s);
         }},
        {"share transfer", tlotKftTársaságiSzerződés,
         [](FoundingPaper &f) {
             return f.AddStripe<TkyLOAtruhazasUzletreszAtruhazas>(u"ÜzletrészÁtruházás"_s);
         }},
        {"Zrt share transfer", tlotZrtAlapszabály,
         [](FoundingPaper &f) {
             return f.AddStripe<TkyLOAtruhazasReszvenyAtruhazas>(u"RészvényÁtruházás"_s);
         }},
        {"profit", tlotKftTársaságiSzerződés,
         [](FoundingPaper &f) {
             // The three profit cases pass the same name but differ in document type and stripe
             // class, so each layout is measured by itself.
             return f.AddStripe<TkyLOFelosztasNyeresegFelosztas>(u"NyereségFelosztás"_s);
         }},
        {"one-member profit", tlotEgyszemélyesKftAlapítóOkirat,
         [](FoundingPaper &f) {
             return f.AddStripe<TkyLOFelosztasEgyszemelyesNyeresegFelosztas>(
                 u"NyereségFelosztás"_s);
         }},
        {"Ec profit", tlotEgyéniCégAlapítóOkirat,
         [](FoundingPaper &f) {
             return f.AddStripe<TkyLOFelosztasECNyeresegFelosztas>(u"NyereségFelosztás"_s);
         }},
        {"Kft meeting", tlotKftTársaságiSzerződés,
         [](FoundingPaper &f) { return f.AddStripe<TkyLOGyulesTaggyules>(u"TagGyűlés"_s); }},
        {"Zrt meeting", tlotZrtAlapszabály,
         [](FoundingPaper &f) { return f.AddStripe<TkyLOGyulesKozGyules>(u"Közgyűlés"_s); }},
        {"Kft directors", tlotKftTársaságiSzerződés,
         [](FoundingPaper &f) {
             auto *s = f.AddStripe<TkyLOVezetesKFTUgyvezetes>(u"ÜgyvezetésKépviselet"_s);
             // Relies on the new document already giving the stripe one row, since at(0) needs a
             // non-empty list. The cast is unchecked, so the class must match what this repeater
             // creates.
             auto *row = static_cast<TkyLORSVezetesKFTUgyvezeto *>(
                 s->kyLORSCUgyvezeto->RepeatStripes().at(0));
             // Opens branch 0 of the person block nested in the row; the supervisory board case
             // opens branch 1, so both indexes get laid out.
             row->kyLOVezetesKFTUgyvezeto->kyLOCommonMegbizott->kyLOCommonSzemely->AddBranch(0);
             return s;
         }},
        {"office managers", tlotVégrehajtóiIrodaAlapítóOkirat,
         [](FoundingPaper &f) {
             return f.AddStripe<TkyloVezetesVHIUgyvezetes>(u"ÜgyvezetésKépviselet"_s);
         }},
        {"Zrt management", tlotZrtAlapszabály,
         [](FoundingPaper &f) {
             auto *s = f.AddStripe<TkyLOVezetesZrtUgyvezetes>(u"ÜgyvezetésKépviselet"_s);
             // Adds a row of both kinds, so that the two are measured together in one stripe.
             s->AddUgyvezetoStripe();
             s->AddVezerigazgatoStripe();
             return s;
         }},
        {"Ec management", tlotEgyéniCégAlapítóOkirat,
         [](FoundingPaper &f) {
             auto *s = f.AddStripe<TkyLOVezetesECUgyvezetes>(u"ÜgyvezetésKépviselet"_s);
             // As in the Zrt case, both kinds of row are added before the layout is measured.
             s->AddTagStripe();
             s->AddUgyvezetoStripe();
             return s;
         }},
        {"company managers", tlotKftTársaságiSzerződés,
         [](FoundingPaper &f) {
             return f.AddStripe<TkyLOVezetoCegvezetokKepviseletiJogMegadhato>(u"Cégvezetők"_s);
         }},
        {"joint representation", tlotKftTársaságiSzerződés,
         [](FoundingPaper &f) {
             return f.AddStripe<TkyLOKepviseletKepviselet>(u"EgyüttesKépviselet"_s);
         }},
        {"supervisory board", tlotZrtAlapszabály,
         [](FoundingPaper &f) {
             auto *s =
                 f.AddStripe<TkyLOFelugyeloBizottsagFelugyeloBizottsag>(u"FelügyelőBizottság"_s);
             // The same preconditions hold as for the Kft directors' row: a first row exists, and
             // it is of exactly this class.
             auto *row = static_cast<TkyLORSFelugyeloBizottsagFelugyeloBizottsagiTag *>(
                 s->kyLORSCFelugyelobizottsagiTag->RepeatStripes().at(0));
             row->kyLOCommonMegbizott->kyLOCommonSzemely->AddBranch(1);
             return s;
         }},
        {"publication place", tlotKftTársaságiSzerződés,
         [](FoundingPaper &f) {
             return f.AddStripe<TkyLOCommonKozlemenyHelye>(u"KözleményHelye"_s);
         }},
        {"closing", tlotKftTársaságiSzerződés,
         [](FoundingPaper &f) { return f.AddStripe<TkyLOCommonKelt>(u"Kelt"_s); }},
        {"countersignature", tlotKftTársaságiSzerződés,
         [](FoundingPaper &f) { return f.AddStripe<TkyLOEllenjegyzes>(u"Ellenjegyzés"_s); }},
    };
    // A failed expectation does not stop the loop, so one run reports every chapter that breaks.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FoundingPaper fp(c.type);
        fp.SetErrorsDisplayed(true);
        TkyStripe *s = c.add(fp);
        // Evaluating and settling come after the add function, so that the rows and branches it
        // opened are part of what is measured. Measuring earlier could read positions from before
        // those blocks were placed.
        fp.Evaluate();
        fp.Settle();
        // The helper returns a text, and an empty one means that nothing overlaps; otherwise the
        // failure message prints what it returned.
        EXPECT_EQ(chapterchecks::Overlaps(s), "");
        EXPECT_EQ(chapterchecks::CaptionsClear(s), "");
    }
}

} // namespace founding_ui_layout_test
} // namespace
