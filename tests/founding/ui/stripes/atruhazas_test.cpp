/*
 * Checks the stripes of the two transfer chapters, one for business shares and one for stock. The
 * first has three yes-or-no questions, each with a frame that shows while it is unanswered. The
 * second has a list of reasons for refusing consent, from which a disabled box and a caption are
 * worked out. The tests set values through the controls or the model, evaluate the document, and
 * compare the elements with what the stripe shows. On the stock stripe a click that adds or
 * deletes a row is followed by processEvents, since the rows are looked up afresh afterwards.
 */
#include "founding/ui/stripes/atruhazas.h"

#include "founding/model/namedsequence.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyshape.h"
#include "framework/usermessages.h"

#include "../chapterchecks.h"
#include "support/gui/typing.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {
namespace founding_ui_stripes_atruhazas_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;
using chapterchecks::click;

namespace {

const QString kTransfer = u"ÜzletrészÁtruházás"_s;
const QString kShares = u"RészvényÁtruházás"_s;

// Looks the row up again on each call, so an index means the rows as they stand now, after any
// addition or deletion. The index must be below the current row count.
TkyLORSAtruhazasRAMegtagadasOka *reasonRow(TkyLOAtruhazasReszvenyAtruhazas *s, int i)
{
    return static_cast<TkyLORSAtruhazasRAMegtagadasOka *>(
        s->kyLORSCAtruhazasRAMegtagadasOka->RepeatStripes().at(i));
}

} // namespace

TEST(TkyLOAtruhazasUzletreszAtruhazas, BindsTheThreeQuestionsOnNewAndFilledDocuments)
{
    for (TLOType type : {tlotKftTársaságiSzerződés, tlotVégrehajtóiIrodaAlapítóOkirat}) {
        SCOPED_TRACE(int(type));
        chapterchecks::CheckChapter<TkyLOAtruhazasUzletreszAtruhazas>(
            type, kTransfer, {},
            [](TkyLOAtruhazasUzletreszAtruhazas *s) {
                // Nothing chosen: the three frames show while the status display is on.
                EXPECT_TRUE(s->shpElovasarlasiJogHiba->isVisible());
                EXPECT_TRUE(s->shpKivulalloHiba->isVisible());
                EXPECT_TRUE(s->shpNemPenzertHiba->isVisible());
            },
            {});
        // The answers are true, false, false, and each must tick the button of its own meaning:
        // "false" for the outsider question ticks kyrbKivulalloNemSzukseges. A pair of buttons
        // bound the wrong way round would fail here.
        chapterchecks::CheckChapter<TkyLOAtruhazasUzletreszAtruhazas>(
            type, kTransfer,
            [](FoundingPaper &f) {
                auto *e = f.As<TÜzletrészÁtruházás>(kTransfer);
                WriteText(e->ElővásárlásiJog, u"true"_s);
                WriteText(e->KívülállóraÁtruházáshozBelegyezésSzükséges, u"false"_s);
                WriteText(e->EgyébJogcímenÁtruházható, u"false"_s);
            },
            [](TkyLOAtruhazasUzletreszAtruhazas *s) {
                EXPECT_TRUE(s->kyrbElovasarlasiJogMegilleti->Checked());
                EXPECT_TRUE(s->kyrbKivulalloNemSzukseges->Checked());
                EXPECT_TRUE(s->kyrbNemPenzertNemRuhazhatoAt->Checked());
                EXPECT_FALSE(s->shpElovasarlasiJogHiba->isVisible());
                EXPECT_FALSE(s->shpKivulalloHiba->isVisible());
                EXPECT_FALSE(s->shpNemPenzertHiba->isVisible());
            },
            {});
    }
}

// Gives each question the answer opposite to the filled document above (false, true, true), so the
// two tests together use both buttons of each question.
TEST(TkyLOAtruhazasUzletreszAtruhazas, EachFrameGoesAsItsChoiceIsMade)
{
    struct Case
    {
        const char *caption;
        QString value;
    };
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *s = fp.AddStripe<TkyLOAtruhazasUzletreszAtruhazas>(kTransfer);
    TÜzletrészÁtruházás *e = s->Element();
    click(s->kyrbElovasarlasiJogNemIlletiMeg);
    fp.Evaluate();
    EXPECT_EQ(e->ElővásárlásiJog->NodeText(), u"false"_s);
    EXPECT_FALSE(s->shpElovasarlasiJogHiba->isVisible());
    // One answer takes away only its own frame; the others wait for theirs.
    EXPECT_TRUE(s->shpKivulalloHiba->isVisible());
    click(s->kyrbKivulalloSzukseges);
    click(s->kyrbNemPenzertAtruhazhato);
    fp.Evaluate();
    EXPECT_EQ(e->KívülállóraÁtruházáshozBelegyezésSzükséges->NodeText(), u"true"_s);
    EXPECT_EQ(e->EgyébJogcímenÁtruházható->NodeText(), u"true"_s);
    EXPECT_FALSE(s->shpKivulalloHiba->isVisible());
    EXPECT_FALSE(s->shpNemPenzertHiba->isVisible());
    // The status display off hides every frame.
    click(s->kyrbNemPenzertAtruhazhato); // unchosen again
    fp.Evaluate();
    // The frame must be seen to return first, otherwise its absence after the display is switched
    // off would prove nothing.
    EXPECT_TRUE(s->shpNemPenzertHiba->isVisible());
    e->SetStatusDisplayEnabled(false);
    // State() is called for its effect and its value is dropped: the frame follows when the state
    // is worked out again. InvalidateState comes first so that a state worked out earlier is not
    // simply reused.
    e->InvalidateState();
    (void)e->State();
    EXPECT_FALSE(s->shpNemPenzertHiba->isVisible());
}

// The box is ticked only while there is a single, empty row. One empty row: ticked; one filled
// row: not ticked; two rows, even with one empty: not ticked; back to one empty row: ticked again.
// The caption turns plural with the second row.
TEST(TkyLOAtruhazasReszvenyAtruhazas, TheBoxFollowsTheReasonsAndTheCaptionTheirNumber)
{
    FoundingPaper fp(tlotZrtAlapszabály);
    auto *s = fp.AddStripe<TkyLOAtruhazasReszvenyAtruhazas>(kShares);
    TRészvényÁtruházás *e = s->Element();
    // The two captions differ only in the final "i" of the plural, and the trailing space is part
    // of both.
    const QString oka = u"A társasági beleegyezés megtagadásának oka "_s;
    const QString okai = u"A társasági beleegyezés megtagadásának okai "_s;
    // Run after each step, because the stripe changes the box's element while the document is
    // being evaluated. The root state must come out the same when read twice and again after the
    // error display is set, so that the write leaves no outdated state behind. The step name goes
    // into failure messages.
    auto settled = [&fp](const char *step) {
        SCOPED_TRACE(step);
        fp.Evaluate();
        const TkyState first = fp.Root()->State();
        EXPECT_EQ(fp.Root()->State(), first); // the hook wrote during the evaluation
        // The state left behind is the state of the document as it now stands.
        fp.SetErrorsDisplayed(true);
        EXPECT_EQ(fp.Root()->State(), first);
    };
    // The user can't set the box; it is worked out from the reasons. Its value is still written to
    // the document, as "true" or as an empty element.
    EXPECT_FALSE(s->kycbBeleegyezesNemKell->isEnabled());
    EXPECT_TRUE(s->kycbBeleegyezesNemKell->Checked());
    EXPECT_EQ(e->KívülállóraÁtruházáshozBelegyezésNemSzükséges->NodeText(), u"true"_s);
    EXPECT_EQ(s->kylblMegtagadasOka->text(), oka);
    settled("new");

    typeText(reasonRow(s, 0)->kymemMegtagadasOka, u"Versenytárs"_s);
    settled("first reason");
    EXPECT_FALSE(s->kycbBeleegyezesNemKell->Checked());
    EXPECT_EQ(e->KívülállóraÁtruházáshozBelegyezésNemSzükséges->NodeText(), QString());
    EXPECT_EQ(s->kylblMegtagadasOka->text(), oka);

    // The new row is there for reasonRow(s, 1) once the events have been processed.
    QTest::mouseClick(reasonRow(s, 0)->AddButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    typeText(reasonRow(s, 1)->kymemMegtagadasOka, u"Külföldi"_s);
    settled("second reason");
    EXPECT_EQ(s->kylblMegtagadasOka->text(), okai);
    EXPECT_FALSE(s->kycbBeleegyezesNemKell->Checked());

    // Two rows count as reasons given, empty or not.
    reasonRow(s, 1)->kymemMegtagadasOka->clear();
    settled("second reason emptied");
    EXPECT_FALSE(s->kycbBeleegyezesNemKell->Checked());
    QTest::mouseClick(reasonRow(s, 1)->DeleteButton(), Qt::LeftButton); // empty: not asked
    QCoreApplication::processEvents();
    EXPECT_TRUE(fp.messages.shown.isEmpty());
    // Row 0 still held "Versenytárs" until here. Clearing it leaves one empty row, which counts as
    // no reason given.
    reasonRow(s, 0)->kymemMegtagadasOka->clear();
    settled("every reason emptied");
    EXPECT_EQ(e->MegtagadásOka->Count(), 1);
    EXPECT_TRUE(s->kycbBeleegyezesNemKell->Checked());
    EXPECT_EQ(e->KívülállóraÁtruházáshozBelegyezésNemSzükséges->NodeText(), u"true"_s);
    EXPECT_EQ(s->kylblMegtagadasOka->text(), oka);
}

TEST(TkyLOAtruhazasReszvenyAtruhazas, AFilledStatuteBindsUnchangedAndAFilledReasonAsksBeforeItGoes)
{
    chapterchecks::CheckChapter<TkyLOAtruhazasReszvenyAtruhazas>(
        tlotZrtAlapszabály, kShares,
        [](FoundingPaper &f) {
            // The sequence starts with one item, so one addition makes two. Here the items
            // themselves hold the text, with no child element in between.
            TNamedSequence *reasons = f.As<TRészvényÁtruházás>(kShares)->MegtagadásOka.get();
            reasons->AddNewItemAfter(reasons->Item(0));
            WriteText(reasons->Item(0), u"Első ok"_s);
            WriteText(reasons->Item(1), u"Második ok"_s);
        },
        [](TkyLOAtruhazasReszvenyAtruhazas *s) {
            EXPECT_FALSE(s->kycbBeleegyezesNemKell->Checked());
            EXPECT_EQ(reasonRow(s, 0)->kymemMegtagadasOka->toPlainText(), u"Első ok"_s);
            EXPECT_EQ(reasonRow(s, 1)->kymemMegtagadasOka->toPlainText(), u"Második ok"_s);
            EXPECT_EQ(s->kylblMegtagadasOka->text(),
                      u"A társasági beleegyezés megtagadásának okai "_s);
        },
        {});

    // Filled before the stripe is added, so both rows come from binding existing data and not from
    // clicks.
    FoundingPaper fp(tlotZrtAlapszabály, [](FoundingPaper &f) {
        TNamedSequence *reasons = f.As<TRészvényÁtruházás>(kShares)->MegtagadásOka.get();
        reasons->AddNewItemAfter(reasons->Item(0));
        WriteText(reasons->Item(0), u"Első ok"_s);
        WriteText(reasons->Item(1), u"Második ok"_s);
    });
    auto *s = fp.AddStripe<TkyLOAtruhazasReszvenyAtruhazas>(kShares);
    // The No must be queued before the click that raises the question. Both reasons then have to
    // remain.
    fp.messages.queueAnswer(idNo);
    QTest::mouseClick(reasonRow(s, 1)->DeleteButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(fp.messages.shown.size(), 1);
    EXPECT_TRUE(fp.messages.last().text.contains(u"A megtagadás"_s));
    EXPECT_EQ(s->Element()->MegtagadásOka->Count(), 2);
}

} // namespace founding_ui_stripes_atruhazas_test
} // namespace
