/*
 * Checks the capital, share and contribution stripes of founding papers against the document
 * elements they edit. One broad test binds each capital chapter to new and filled documents
 * through the shared chapter check. The others add a single stripe, type or click in it, and read
 * the result from the element, from the visibility of a frame or from the messages shown. Where a
 * state depends on the whole document, it is evaluated again before the controls are read. The
 * caption test needs no document and works on free-standing frames.
 */
#include "founding/ui/stripes/toke.h"

#include "founding/model/namedsequence.h"
#include "founding/ui/stripes/common.h"
#include "founding/ui/stripes/hozzajarulas.h"
#include "founding/ui/stripes/konyvvizsgalo.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyshape.h"
#include "framework/recordhandlers.h"
#include "framework/usermessages.h"

#include "../chapterchecks.h"
#include "support/gui/typing.h"

#include <QToolButton>

#include <memory>
#include <utility>

#include <gtest/gtest.h>

namespace {
namespace founding_ui_stripes_toke_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;
using chapterchecks::click;

namespace {

// The valuation shows a branch once it is chosen: the one not chosen is not entered.
const QStringList kUnchosen{u"TagoltCím"_s, u"Cégmutató"_s, u"TermészetesSzemély"_s};

// Fills an amount consistently: the words are derived from the same digits, and the currency is
// set too, so no part of the amount is left empty.
void FillMoney(TMoneyType *money, const QString &amount)
{
    WriteText(money->Számmal, amount);
    WriteText(money->Betűvel, FillAmountInWords(amount));
    WriteText(money->Pénznem, u"HUF"_s);
}

} // namespace

TEST(TkyLOTokeChapters, EveryCapitalBindsNewAndFilledDocuments)
{
    // New documents of every capital type.
    chapterchecks::CheckChapter<TkyLOTokeTorzstoke>(tlotKftTársaságiSzerződés, u"Törzstőke"_s, {},
                                                    {}, {});
    chapterchecks::CheckChapter<TkyLOTokeTorzstoke>(tlotVégrehajtóiIrodaAlapítóOkirat,
                                                    u"Törzstőke"_s, {}, {}, {});
    chapterchecks::CheckChapter<TkyLOTokeVagyon>(tlotKKTTársaságiSzerződés, u"Vagyon"_s, {}, {},
                                                 {});
    // The extra list names the parts of the valuation that have no controls yet. With nothing
    // chosen in a new document, all three branches are on it.
    chapterchecks::CheckChapter<TkyLOTokeAlaptoke>(tlotZrtAlapszabály, u"AlapTőke"_s, {}, {}, {},
                                                   kUnchosen);
    chapterchecks::CheckChapter<TkyLOTokeReszveny>(tlotZrtAlapszabály, u"Részvény"_s, {}, {}, {});
    chapterchecks::CheckChapter<TkyLOTokeEZRTReszveny>(tlotEgyszemélyesZrtAlapszabály,
                                                       u"Részvény"_s, {}, {}, {});
    chapterchecks::CheckChapter<TkyLOTokeEZRTAlaptoke>(tlotEgyszemélyesZrtAlapszabály,
                                                       u"AlapTőke"_s, {}, {}, {}, kUnchosen);
    chapterchecks::CheckChapter<TkyLOTokeECToke>(tlotEgyéniCégAlapítóOkirat, u"Tőke"_s, {}, {}, {});

    // Filled ones show their values before any touch.
    chapterchecks::CheckChapter<TkyLOTokeTorzstoke>(
        tlotEgyszemélyesKftAlapítóOkirat, u"Törzstőke"_s,
        [](FoundingPaper &f) {
            auto *e = f.As<TTörzsTőke>(u"Törzstőke"_s);
            FillMoney(e->Összeg, u"3000000"_s);
            FillMoney(e->NemPénzbeliVagyoniHozzájárulás->Összege, u"1000000"_s);
            // The rate matches the amounts above: 1000000 of 3000000 is 33.33 percent to two
            // decimals.
            WriteText(e->NemPénzbeliVagyoniHozzájárulás->Aránya, u"33.33"_s);
        },
        [](TkyLOTokeTorzstoke *s) {
            // The digits are expected exactly as stored, without grouping.
            EXPECT_EQ(s->kyLOMoneyTypeTorzstoke->kynedtOsszeg->text(), u"3000000"_s);
            EXPECT_EQ(s->kyLOTokeNemPenzbeliVagyoniHozzajarulas->kyneAranya->text(), u"33.33"_s);
        },
        {});
    chapterchecks::CheckChapter<TkyLOTokeVagyon>(
        tlotBtTársaságiSzerződés, u"Vagyon"_s,
        [](FoundingPaper &f) {
            FillMoney(f.As<TVagyon>(u"Vagyon"_s)->NemPénzbeliVagyoniHozzájárulás, u"500000"_s);
        },
        [](TkyLOTokeVagyon *s) {
            EXPECT_EQ(s->kyLOCMTNemPenzbeliVagyoniHozzajarulas->kynedtOsszeg->text(), u"500000"_s);
        },
        {});
    chapterchecks::CheckChapter<TkyLOTokeAlaptoke>(
        tlotZrtAlapszabály, u"AlapTőke"_s,
        [](FoundingPaper &f) {
            auto *e = f.As<TAlapTőke>(u"AlapTőke"_s)->NemPénzbeliVagyoniHozzájárulás;
            WriteText(e->Aránya, u"10"_s);
            // Filling the person is what selects this branch; no separate choice is written. The
            // list of unshown parts for this case therefore leaves out the natural person and
            // keeps the other two.
            chapterchecks::fillPerson(e->Értékelése->TermészetesSzemély, u"Szakértő Szilvia"_s,
                                      u"Pécs"_s);
        },
        [](TkyLOTokeAlaptoke *s) {
            TkyLOTokeNemPenzbeliVagyoniHozzajarulasE *valuation =
                s->kyLOTokeZrtNemPenzbeliVagyoniHozzajarulas
                    ->kyLOTokeNemPenzbeliVagyoniHozzajarulasE;
            EXPECT_TRUE(valuation->kyrbTermeszetesSzemely()->Checked());
            // An assertion rather than an expectation, so the lambda ends here when the branch was
            // not built.
            ASSERT_NE(valuation->FTermeszetesSzemelyStripe(), nullptr);
            EXPECT_EQ(valuation->FCegmutatoStripe(), nullptr);
        },
        {}, {u"TagoltCím"_s, u"Cégmutató"_s});
    chapterchecks::CheckChapter<TkyLOTokeECToke>(
        tlotEgyéniCégAlapítóOkirat, u"Tőke"_s,
        [](FoundingPaper &f) {
            TNamedSequence *items = f.As<TECTőke>(u"Tőke"_s)->NemPénzbeliVagyoniHozzájárulás.get();
            // The list starts with one item, so this makes two rows, and the text goes to the
            // second. The first stays blank and must still get its own row.
            items->AddNewItemAfter(items->Item(0));
            WriteText(items->ItemAs<TNemPénzbeliVagyoniHozzájárulás>(1)->Megnevezés, u"Gép"_s);
        },
        [](TkyLOTokeECToke *s) {
            EXPECT_EQ(s->kyLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas->RepeatStripes().size(),
                      2);
        },
        {});
}

// The frame depends on two conditions at once, the error state of the element and the status
// display of its parent. The test switches each one off separately and expects the frame to vanish
// both times.
TEST(TkyLOTokeReszveny, TheProductionFrameShowsWhileItIsInErrorAndDisplayed)
{
    FoundingPaper fp(tlotZrtAlapszabály);
    auto *s = fp.AddStripe<TkyLOTokeReszveny>(u"Részvény"_s);
    TRészvény *shares = s->Element();
    // A new document has no production method chosen, and that is the error the frame marks. The
    // assertions establish both conditions before the frame is looked at.
    ASSERT_EQ(shares->Előállítása->State(), kysError);
    ASSERT_TRUE(shares->StatusDisplayEnabled());
    EXPECT_TRUE(s->shpEloallitasaHiba->isVisible());
    fp.Shot(u"founding-zrt-shares"_s);

    click(s->kyrbDematerializalt);
    // The click stores the value, but the state is worked out by an evaluation, so the frame is
    // read only after it.
    fp.Evaluate();
    EXPECT_EQ(shares->Előállítása->NodeText(), u"Dematerializált"_s);
    EXPECT_FALSE(s->shpEloallitasaHiba->isVisible());
    click(s->kyrbNyomdai);
    fp.Evaluate();
    EXPECT_EQ(shares->Előállítása->NodeText(), u"Nyomdai"_s);

    // In error, but the shares' status display off: no frame.
    shares->SetStatusDisplayEnabled(false);
    // Clearing the value brings the error back while the display is off, so the hidden frame below
    // is due to the display switch alone.
    shares->Előállítása->Clear();
    fp.Evaluate();
    EXPECT_FALSE(s->shpEloallitasaHiba->isVisible());
    shares->SetStatusDisplayEnabled(true);
    fp.SetErrorsDisplayed(true); // evaluates every state again
    EXPECT_TRUE(s->shpEloallitasaHiba->isVisible());
    s->UnassignControls();
    // The element is still in error here; the frame has to go because the stripe no longer has an
    // element to report on.
    EXPECT_FALSE(s->shpEloallitasaHiba->isVisible());
}

TEST(TkyLOTokeEZRTReszveny, TheOneMemberZrtWritesItsTwoCountsBesidesTheZrts)
{
    FoundingPaper fp(tlotEgyszemélyesZrtAlapszabály);
    auto *s = fp.AddStripe<TkyLOTokeEZRTReszveny>(u"Részvény"_s);
    // Element() is typed for the general share element. The cast proves that this deed holds the
    // one-member kind, which carries the two additional counts.
    auto *shares = dynamic_cast<TEZRTRészvény *>(s->Element());
    ASSERT_NE(shares, nullptr);
    struct Case
    {
        TkyLOCommonNumber *number;
        TNumber *element;
        QString typed;
    };
    // Three different values, with 60 and 40 adding up to the 100 shares, so a number frame bound
    // to the wrong element shows up as a wrong count.
    const Case cases[] = {
        {s->kyLOCNumDarabszam, shares->Darabszám, u"100"_s},
        {s->kyLOCNumPenzbeliVagyoniHjUtan, shares->PénzbeliVagyoniHozzájárulásUtán, u"60"_s},
        {s->kyLOCNumNemPenzbeliVagyoniHjUtan, shares->NemPénzbeliVagyoniHozzájárulásUtán, u"40"_s}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        typeText(c.number->kynedtSzammal, c.typed);
        EXPECT_EQ(c.element->Számmal->NodeText(), c.typed);
        // Typing the digits also has to fill the words, for example both forms of 60 in the same
        // element.
        EXPECT_EQ(c.element->Betűvel->NodeText(), FillAmountInWords(c.typed));
    }
    // The nominal value comes from the stripe shared with the ordinary Zrt and must still work in
    // the derived one.
    typeText(s->kyLOCMTNevertek->kynedtOsszeg, u"10000"_s);
    EXPECT_EQ(shares->Névérték->Számmal->NodeText(), u"10000"_s);
    s->UnassignControls();
    // Unbinding must reach the nested number frames too, or they would keep pointing at elements
    // of the document.
    EXPECT_EQ(s->kyLOCNumPenzbeliVagyoniHjUtan->Element(), nullptr);
}

// Every row of a list sets the same captions, each measured once for its font: a caption set on
// an amount or a number in a larger font wraps and grows as that font needs, whatever the same
// caption took in the page's font before.
TEST(TkyLOCommonMoneyType, ACaptionWrapsAsItsOwnFontNeeds)
{
    const QString fits = u"A tag vagyoni hozzájárulása "_s;
    const QString wraps = u"A tag pénzbeli vagyoni hozzájárulásának a befizetés helyével együtt "
                          u"megadott összege "_s;
    // Sets a caption on a frame of either kind and returns whether the label wraps and how tall it
    // became. A pixel size of 0 keeps the font the label already has.
    const auto captioned = [](QWidget *frame, TkyLabel *label, int pixelSize,
                              const QString &caption) {
        // The font goes on before the caption, so that the caption is measured in the font it will
        // be shown in.
        if (pixelSize > 0) {
            QFont font = label->font();
            font.setPixelSize(pixelSize);
            label->setFont(font);
        }
        // The static cast in the other branch holds because make below builds just these two frame
        // types.
        if (auto *money = qobject_cast<TkyLOCommonMoneyType *>(frame))
            money->SetCaption(caption);
        else
            static_cast<TkyLOCommonNumber *>(frame)->SetCaption(caption);
        return std::pair{label->wordWrap(), label->height()};
    };
    for (const bool money : {true, false}) {
        SCOPED_TRACE(money ? "amount" : "number");
        const auto make = [money]() -> std::pair<std::unique_ptr<QWidget>, TkyLabel *> {
            if (money) {
                auto frame = std::make_unique<TkyLOCommonMoneyType>();
                // The label is fetched before the frame is moved from. Moving the unique_ptr does
                // not move the widget, so the pointer stays valid as long as the returned frame
                // lives.
                TkyLabel *label = frame->kylblCaption;
                return {std::move(frame), label};
            }
            auto frame = std::make_unique<TkyLOCommonNumber>();
            TkyLabel *label = frame->kylblCaption;
            return {std::move(frame), label};
        };
        // Four separate frames, so that each starts from its untouched size and no result carries
        // over from an earlier caption.
        auto [pageFits, pageFitsLabel] = make();
        auto [pageWraps, pageWrapsLabel] = make();
        auto [largeFits, largeFitsLabel] = make();
        auto [largeWraps, largeWrapsLabel] = make();
        // The page font comes first on purpose: if a measurement were remembered by caption text
        // alone, the larger font would get these results back and the comparisons below would
        // fail.
        const auto [fitsWrapped, fitsHeight] = captioned(pageFits.get(), pageFitsLabel, 0, fits);
        const auto [wrapsWrapped, wrapsHeight] =
            captioned(pageWraps.get(), pageWrapsLabel, 0, wraps);
        EXPECT_FALSE(fitsWrapped);
        // A caption that fits leaves the frame at its one-line height of 30; the wrapped one has
        // to push it to 40 or more.
        EXPECT_EQ(pageFits->height(), 30);
        EXPECT_TRUE(wrapsWrapped);
        EXPECT_GE(pageWraps->height(), 40);
        // The same captions in a font twice as large: the short one wraps now, the long one takes
        // more lines.
        const auto [largeFitsWrapped, largeFitsHeight] =
            captioned(largeFits.get(), largeFitsLabel, 32, fits);
        const auto [largeWrapsWrapped, largeWrapsHeight] =
            captioned(largeWraps.get(), largeWrapsLabel, 32, wraps);
        EXPECT_TRUE(largeFitsWrapped);
        EXPECT_GT(largeFitsHeight, fitsHeight);
        EXPECT_TRUE(largeWrapsWrapped);
        EXPECT_GT(largeWrapsHeight, wrapsHeight);
        // It is not enough for the label to grow: the frame has to grow with it, or the extra
        // lines would be cut off.
        EXPECT_GT(largeWraps->height(), pageWraps->height());
    }
}

// Each case shows what is kept when too much is typed. In 1.234 the length of five is allowed, so
// the dropped 4 proves the limit of two decimals; in 123456 there are no decimals, so the dropped
// 6 proves the limit of five characters.
TEST(TkyLOTokeNemPenzbeliVagyoniHozzajarulas, TheRateTakesFiveCharactersAndTwoDecimals)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *s = fp.AddStripe<TkyLOTokeTorzstoke>(u"Törzstőke"_s);
    TkyNumEdit *rate = s->kyLOTokeNemPenzbeliVagyoniHozzajarulas->kyneAranya;
    TPercent *element = s->Element()->NemPénzbeliVagyoniHozzájárulás->Aránya;
    const struct
    {
        QString typed, kept;
    } cases[] = {{u"12.345"_s, u"12.34"_s}, {u"1.234"_s, u"1.23"_s}, {u"123456"_s, u"12345"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Emptied between cases, since otherwise the next value would be typed behind the old one
        // and hit the limits early.
        rate->clear();
        typeText(rate, c.typed);
        EXPECT_EQ(rate->text(), c.kept);
        // The element must hold the shortened text as well, not the one that was typed.
        EXPECT_EQ(element->NodeText(), c.kept);
    }
}

// Deletes a row that holds data and answers No. The warning must appear once, and both rows must
// survive.
TEST(TkyLOTokeEZRTAlaptoke, AFilledContributionInKindAsksBeforeItGoes)
{
    FoundingPaper fp(tlotEgyszemélyesZrtAlapszabály, [](FoundingPaper &f) {
        TNamedSequence *items =
            f.As<TEZRTAlapTőke>(u"AlapTőke"_s)->NemPénzbeliVagyoniHozzájárulás.get();
        items->AddNewItemAfter(items->Item(0));
        // Only the first item gets a description, and it is this row that is deleted below. The
        // data in it is what makes the question necessary.
        WriteText(items->ItemAs<TNemPénzbeliVagyoniHozzájárulás>(0)->Megnevezés, u"Ingatlan"_s);
    });
    auto *s = fp.AddStripe<TkyLOTokeEZRTAlaptoke>(u"AlapTőke"_s);
    TkyLORepeatStripeContainer *container = s->kyLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas;
    auto rows = container->RepeatStripes();
    ASSERT_EQ(rows.size(), 2);
    // The valuation moved down below the two rows.
    EXPECT_GE(s->kyLOTokeNemPenzbeliVagyoniHozzajarulasE->y(),
              container->y() + container->height());
    // The answer has to be queued before the click, because the question is asked while the
    // deletion is being handled.
    fp.messages.queueAnswer(idNo);
    QTest::mouseClick(rows[0]->DeleteButton(), Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // Asserted, since last() below needs at least one message to read.
    ASSERT_EQ(fp.messages.shown.size(), 1);
    EXPECT_EQ(fp.messages.last().text,
              u"Figyelem!\r\n\r\nA nem pénzbeli vagyoni hozzájárulás adatai törlésre kerülnek.\r\n"
              u"Biztosan tovább szeretne lépni?"_s);
    // Read from the container again, because rows was fetched before the click and would not show
    // a row that had gone.
    EXPECT_EQ(s->kyLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas->RepeatStripes().size(), 2);
}

} // namespace founding_ui_stripes_toke_test
} // namespace
