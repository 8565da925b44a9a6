/*
 * Checks the management chapter of the Zrt and Ec documents, where two radio buttons decide which
 * of two blocks is shown. Fill helpers write the data first, then the stripe is bound and derives
 * its checked button and its blocks from them; clicks, queued answers and a new evaluation follow.
 * The checks compare four things that must agree: the buttons, the blocks and their positions, the
 * type and least count in the model, and the saved text. Two table tests drive both documents
 * through the common TkyLOChoiceStripe interface, and the rest bind the concrete stripes and the
 * chief executive's block.
 */
#include "founding/ui/stripes/vezetestipus.h"

#include "founding/model/namedsequence.h"
#include "founding/ui/loaddressinput.h"
#include "founding/ui/lopickers.h"
#include "founding/ui/stripes/common.h"
#include "founding/ui/stripes/commonszemely.h"
#include "founding/ui/stripes/vezetesugyvezeto.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydatesimple.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyshape.h"
#include "framework/usermessages.h"

#include "../chapterchecks.h"
#include "support/gui/typing.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {
namespace founding_ui_stripes_vezetestipus_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;
using chapterchecks::click;

namespace {

// The Zrt and the Ec documents both keep their management chapter under this name, though its
// element has a different class in each.
const QString kManagement = u"ÜgyvezetésKépviselet"_s;

// The question before the data of a branch go.
QString question(const QString &what)
{
    // The tests compare the message whole, so the line breaks count too. With a sentence about the
    // directors as what, the text has four lines, the second of them empty.
    return u"Figyelem!\r\n\r\n"_s + what + u"\r\nBiztosan tovább szeretne lépni?"_s;
}

// Makes sure there is one director for each name and fills them in order. The sequence must
// already hold at least one item, because new ones are added after the last; it is never
// shortened, so surplus directors would stay as they are.
void fillDirectors(TNamedSequence *directors, const QStringList &names)
{
    // With two names and one item the loop runs once: Count() is 1, the new item goes after
    // Item(0), and Count() is then 2.
    while (directors->Count() < names.size())
        directors->AddNewItemAfter(directors->Item(directors->Count() - 1));
    for (int i = 0; i < names.size(); ++i) {
        auto *director = directors->ItemAs<TÜgyvezető>(i);
        director->SetSzemélyTípus(sztTermészetesSzemély);
        chapterchecks::fillPerson(director->TermészetesSzemély, names[i], u"Győr"_s);
        WriteText(director->Megbízatás->MegbízatásIdeje->MegbízatásKezdete, u"2026-01-02"_s);
        WriteText(director->Megbízatás->MegbízatásIdeje->Határozatlan, u"true"_s);
        WriteText(director->KépviseletiJog, u"Önálló"_s);
    }
}

// The start differs from the 2026-01-02 of the directors, so in a saved text this date can only
// come from a term filled here.
void fillTerm(TMegbízatásIdeje *term)
{
    WriteText(term->MegbízatásKezdete, u"2026-02-03"_s);
    WriteText(term->Határozatlan, u"true"_s);
}

// The chief executive is itself the person element, so name and address are written straight on
// it, not on a child as with a director.
void fillCEO(TVezérigazgató *ceo)
{
    chapterchecks::fillPerson(ceo, u"Vezér Vilma"_s, u"Pécs"_s);
    fillTerm(ceo->Megbízatás->MegbízatásIdeje);
}

// The cast is unchecked: rows must be the container of a directors' block and i an existing row.
TkyLORSVezetesUgyvezeto *directorRow(TkyLORepeatStripeContainer *rows, int i)
{
    return static_cast<TkyLORSVezetesUgyvezeto *>(rows->RepeatStripes().at(i));
}

// Follows the nesting of a director's row: the director, its agent, and in that the choice between
// the kinds of person.
TkyLOCommonSzemely *personChoice(TkyLORSVezetesUgyvezeto *row)
{
    return row->kyLOVezetesUgyvezeto->kyLOCommonMegbizott->kyLOCommonSzemely;
}

} // namespace

// Follows one change of branch in full. The document starts with two directors, No must leave
// everything as it was, and Yes must clear them and bring up the other block.
TEST(TkyLOVezetesZrtUgyvezetes, TheChiefExecutiveAfterTwoDirectorsAsksAndYesDropsTheDirectors)
{
    // The directors are written before the stripe exists, so the first branch is chosen by the
    // data alone, without a click.
    FoundingPaper fp(tlotZrtAlapszabály, [](FoundingPaper &f) {
        fillDirectors(f.As<TZRTÜgyvezetés>(kManagement)->Ügyvezető.get(),
                      {u"Kiss Anna"_s, u"Nagy Béla"_s});
    });
    auto *s = fp.AddStripe<TkyLOVezetesZrtUgyvezetes>(kManagement);
    TZRTÜgyvezetés *m = s->Element();
    ASSERT_NE(s->UgyvezetoStripe(), nullptr);
    EXPECT_EQ(s->VezerigazgatoStripe(), nullptr);
    TkyLORepeatStripeContainer *rows = s->UgyvezetoStripe()->kyLORSCVezetesUgyvezeto;
    ASSERT_EQ(rows->RepeatStripes().size(), 2);
    EXPECT_EQ(
        personChoice(directorRow(rows, 1))->TermeszetesSzemelyStripe()->kymemNev->toPlainText(),
        u"Nagy Béla"_s);
    EXPECT_TRUE(s->kyrbUgyvezeto()->Checked());
    EXPECT_EQ(m->ÜgyvezetőTípus(), utÜgyvezető);
    // With the directors chosen the list needs at least one; the choice of the other branch has to
    // take this back to 0.
    EXPECT_EQ(m->Ügyvezető->MinOccurrences(), 1);
    // QRect's bottom() is the last row inside the rectangle, so the block must start one below: a
    // panel at 0 with a height of 40 has its bottom at 39 and the block belongs at 40.
    EXPECT_EQ(s->UgyvezetoStripe()->y(), s->pnlUgyvezetesTipus()->geometry().bottom() + 1);
    EXPECT_EQ(chapterchecks::Overlaps(s), "");
    fp.Shot(u"founding_zrt_ugyvezetok"_s);

    // No changes nothing.
    const QString before = fp.Xml();
    // The answer must be waiting before the click, since the question comes up while the click is
    // handled.
    fp.messages.queueAnswer(idNo);
    click(s->kyrbVezerigazgato());
    ASSERT_EQ(fp.messages.shown.size(), 1);
    EXPECT_EQ(fp.messages.last().text,
              question(u"Az összes ügyvezető adatai törlésre kerülnek."_s));
    // The click must not leave its own button checked after a No, or the buttons would contradict
    // the data.
    EXPECT_TRUE(s->kyrbUgyvezeto()->Checked());
    EXPECT_FALSE(s->kyrbVezerigazgato()->Checked());
    // Compares the container itself and not only its contents: after No the block is still the
    // same one and was not built again.
    EXPECT_EQ(s->UgyvezetoStripe()->kyLORSCVezetesUgyvezeto, rows);
    EXPECT_EQ(s->VezerigazgatoStripe(), nullptr);
    EXPECT_EQ(m->Ügyvezető->MinOccurrences(), 1);
    EXPECT_EQ(chapterchecks::Difference(fp.Xml(), before), "");

    // Yes: the second director goes, the first is emptied, the list may be empty again and the
    // chief executive's block shows under the panel.
    fp.messages.queueAnswer(idYes);
    click(s->kyrbVezerigazgato());
    fp.Settle();
    // One item remains although none is required any more. The last director is emptied in place,
    // and Changed() being false tells the blank item from one with data.
    EXPECT_EQ(m->Ügyvezető->Count(), 1);
    EXPECT_FALSE(m->Ügyvezető->Item(0)->Changed());
    EXPECT_EQ(m->Ügyvezető->MinOccurrences(), 0);
    EXPECT_EQ(s->UgyvezetoStripe(), nullptr);
    ASSERT_NE(s->VezerigazgatoStripe(), nullptr);
    EXPECT_EQ(s->VezerigazgatoStripe()->y(), s->pnlUgyvezetesTipus()->geometry().bottom() + 1);
    EXPECT_TRUE(s->kyrbVezerigazgato()->Checked());
    EXPECT_FALSE(s->kyrbUgyvezeto()->Checked());
    EXPECT_EQ(m->ÜgyvezetőTípus(), utVezérigazgató);
    // The duty moves with the choice: the list of directors may be empty now and the chief
    // executive has become mandatory.
    EXPECT_TRUE(m->Vezérigazgató->Mandatory());
    // The directors' block must leave no gap behind, so the stripe is exactly as tall as the panel
    // and the new block together.
    EXPECT_EQ(s->height(), s->pnlUgyvezetesTipus()->height() + s->VezerigazgatoStripe()->height());
    EXPECT_EQ(chapterchecks::Overlaps(s), "");
    // Both names are looked for, because one director was deleted and the other only emptied, and
    // neither may reach the saved text.
    const QString saved = fp.SavedXml();
    EXPECT_FALSE(saved.contains(u"Kiss Anna"_s));
    EXPECT_FALSE(saved.contains(u"Nagy Béla"_s));

    // The chief executive's block writes into the chief executive.
    typeText(s->VezerigazgatoStripe()->kymemNev, u"Vezér Vilma"_s);
    EXPECT_EQ(m->Vezérigazgató->Név->NodeText(), u"Vezér Vilma"_s);
    // The mandate inside the block must be bound to the chief executive's own mandate, not just to
    // something of the same class.
    EXPECT_EQ(s->VezerigazgatoStripe()->kyLOCommonMegbizatas->Element(),
              m->Vezérigazgató->Megbízatás);
}

// Leaving a branch that holds data asks its own question; No keeps the buttons, the blocks and
// the data, Yes empties the branch and shows the other one.
TEST(TkyLOChoiceStripe, EachManagementBranchAsksItsQuestionBeforeItsDataGo)
{
    // One row of the table. The callables take the paper as a parameter because every case builds
    // a document of its own, and nodes can be looked up only once that exists.
    struct Case
    {
        const char *name;
        TLOType type;
        int from; // the branch that holds data; the test chooses the other
        std::function<void(FoundingPaper &)> fill;
        std::function<TkyLOChoiceStripe *(FoundingPaper &)> bind;
        QString question;
        QString marker; // a text of the data that go
        std::function<bool(FoundingPaper &)> dataLeft;
    };
    // Looks the chapter up at each call, so no pointer into the document of an earlier case is
    // kept.
    auto zrt = [](FoundingPaper &f) { return f.As<TZRTÜgyvezetés>(kManagement); };
    auto ec = [](FoundingPaper &f) { return f.As<TECÜgyvezetés>(kManagement); };
    // The return type is spelled out so that the pointer is converted to the common base and both
    // binders fit the same field.
    auto bindZrt = [](FoundingPaper &f) -> TkyLOChoiceStripe * {
        return f.AddStripe<TkyLOVezetesZrtUgyvezetes>(kManagement);
    };
    auto bindEc = [](FoundingPaper &f) -> TkyLOChoiceStripe * {
        return f.AddStripe<TkyLOVezetesECUgyvezetes>(kManagement);
    };
    // The branch numbers follow the order of the buttons and differ by document: the directors are
    // 0 in a Zrt but 1 in an Ec, where the member comes first.
    const Case cases[] = {
        {"Zrt directors", tlotZrtAlapszabály, 0,
         [zrt](FoundingPaper &f) { fillDirectors(zrt(f)->Ügyvezető.get(), {u"Kiss Anna"_s}); },
         bindZrt, u"Az összes ügyvezető adatai törlésre kerülnek."_s, u"Kiss Anna"_s,
         [zrt](FoundingPaper &f) { return zrt(f)->Ügyvezető->Changed(); }},
        {"Zrt chief executive", tlotZrtAlapszabály, 1,
         [zrt](FoundingPaper &f) { fillCEO(zrt(f)->Vezérigazgató); }, bindZrt,
         u"A vezérigazgató adatai törlésre kerülnek."_s, u"Vezér Vilma"_s,
         [zrt](FoundingPaper &f) { return zrt(f)->Vezérigazgató->Changed(); }},
        {"one-member Zrt chief executive", tlotEgyszemélyesZrtAlapszabály, 1,
         [zrt](FoundingPaper &f) { fillCEO(zrt(f)->Vezérigazgató); }, bindZrt,
         u"A vezérigazgató adatai törlésre kerülnek."_s, u"Vezér Vilma"_s,
         [zrt](FoundingPaper &f) { return zrt(f)->Vezérigazgató->Changed(); }},
        {"Ec member", tlotEgyéniCégAlapítóOkirat, 0,
         [ec](FoundingPaper &f) { fillTerm(ec(f)->Megbízatás); }, bindEc,
         u"A tag megbízatásának adatai törlésre kerülnek."_s, u"2026-02-03"_s,
         [ec](FoundingPaper &f) { return ec(f)->Megbízatás->Changed(); }},
        {"Ec directors", tlotEgyéniCégAlapítóOkirat, 1,
         [ec](FoundingPaper &f) { fillDirectors(ec(f)->Ügyvezető.get(), {u"Kiss Anna"_s}); },
         bindEc, u"Az összes ügyvezető adatai törlésre kerülnek."_s, u"Kiss Anna"_s,
         [ec](FoundingPaper &f) { return ec(f)->Ügyvezető->Changed(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new paper for each case also starts with no messages, so the counts below are 1 and 2
        // every time.
        FoundingPaper fp(c.type, c.fill);
        TkyLOChoiceStripe *s = c.bind(fp);
        // The two branches are numbered 0 and 1, so 1 - from is the other one: from 0 gives 1 and
        // from 1 gives 0.
        const int to = 1 - c.from;
        // A failure here ends the whole test and not only this case, so later rows of the table
        // would not run.
        ASSERT_NE(s->BranchStripe(c.from), nullptr);
        EXPECT_EQ(s->BranchStripe(to), nullptr);
        EXPECT_TRUE(s->Radio(c.from)->Checked());
        const QString before = fp.Xml();

        fp.messages.queueAnswer(idNo);
        click(s->Radio(to));
        ASSERT_EQ(fp.messages.shown.size(), 1);
        EXPECT_EQ(fp.messages.last().text, question(c.question));
        EXPECT_TRUE(s->Radio(c.from)->Checked());
        EXPECT_FALSE(s->Radio(to)->Checked());
        EXPECT_NE(s->BranchStripe(c.from), nullptr);
        EXPECT_EQ(s->BranchStripe(to), nullptr);
        // Buttons and blocks could look right while the data had already changed, so the document
        // is compared as well.
        EXPECT_EQ(chapterchecks::Difference(fp.Xml(), before), "");

        fp.messages.queueAnswer(idYes);
        click(s->Radio(to));
        // The No must not be remembered: the second click asks again, and only once.
        EXPECT_EQ(fp.messages.shown.size(), 2);
        EXPECT_FALSE(s->Radio(c.from)->Checked());
        EXPECT_TRUE(s->Radio(to)->Checked());
        EXPECT_EQ(s->BranchStripe(c.from), nullptr);
        EXPECT_NE(s->BranchStripe(to), nullptr);
        // The model and the saved text are checked apart: the branch must count as unchanged, and
        // the marker must be gone from the output.
        EXPECT_FALSE(c.dataLeft(fp));
        EXPECT_FALSE(fp.SavedXml().contains(c.marker));
    }
}

// Starts from an untouched statute and goes there and back: no choice, the directors, then no
// choice again. With nothing entered there is nothing to lose, so no answer is queued.
TEST(TkyLOVezetesZrtUgyvezetes, ChoosingTheDirectorsRequiresOneAndLeavingAnEmptyListAsksNothing)
{
    FoundingPaper fp(tlotZrtAlapszabály);
    // The error frames checked below depend on this display being on.
    fp.SetErrorsDisplayed(true);
    auto *s = fp.AddStripe<TkyLOVezetesZrtUgyvezetes>(kManagement);
    TZRTÜgyvezetés *m = s->Element();
    // A new statute: the chapter is required, so its missing choice shows at once.
    EXPECT_EQ(s->UgyvezetoStripe(), nullptr);
    EXPECT_EQ(s->VezerigazgatoStripe(), nullptr);
    EXPECT_EQ(m->Ügyvezető->MinOccurrences(), 0);
    EXPECT_TRUE(s->shpUgyvezetesTipusHiba()->isVisible());
    EXPECT_TRUE(m->StatusDisplayEnabled());
    // Only the chapter itself reports its state. The chief executive must stay quiet as long as
    // that branch is not chosen, or its empty fields would be marked too.
    EXPECT_FALSE(m->Vezérigazgató->StatusDisplayEnabled()); // not chosen

    click(s->kyrbUgyvezeto());
    // The marks are read after an evaluation, because the click changes what is required and the
    // frames have to follow the new state.
    fp.Evaluate();
    EXPECT_FALSE(s->shpUgyvezetesTipusHiba()->isVisible());
    EXPECT_EQ(m->Ügyvezető->MinOccurrences(), 1);
    EXPECT_EQ(m->ÜgyvezetőTípus(), utÜgyvezető);
    ASSERT_NE(s->UgyvezetoStripe(), nullptr);
    TkyLORepeatStripeContainer *rows = s->UgyvezetoStripe()->kyLORSCVezetesUgyvezeto;
    // No director was added here: the row belongs to the blank item that a new list already holds.
    ASSERT_EQ(rows->RepeatStripes().size(), 1);
    // The director is required now: its empty person choice is marked.
    EXPECT_TRUE(personChoice(directorRow(rows, 0))->ChoiceMark()->isVisible());

    // Nothing was entered: leaving the branch asks nothing.
    click(s->kyrbUgyvezeto());
    // The same button was clicked a second time. That takes the choice back instead of keeping it,
    // so the type is utNone again, the list may be empty and the frame returns.
    fp.Evaluate();
    EXPECT_TRUE(fp.messages.shown.isEmpty());
    EXPECT_EQ(s->UgyvezetoStripe(), nullptr);
    EXPECT_EQ(m->Ügyvezető->MinOccurrences(), 0);
    EXPECT_EQ(m->ÜgyvezetőTípus(), utNone);
    EXPECT_TRUE(s->shpUgyvezetesTipusHiba()->isVisible());
    // Without a block the stripe shrinks back to the bare panel.
    EXPECT_EQ(s->height(), s->pnlUgyvezetesTipus()->height());
}

// A document can hold data of both branches, which the buttons alone could not bring about. Both
// blocks are then shown so that nothing is hidden, but no button is checked.
TEST(TkyLOVezetesECUgyvezetes, AFileWithTheMembersTermAndADirectorShowsBothTheDirectorsUnder)
{
    FoundingPaper fp(tlotEgyéniCégAlapítóOkirat, [](FoundingPaper &f) {
        auto *m = f.As<TECÜgyvezetés>(kManagement);
        fillTerm(m->Megbízatás);
        fillDirectors(m->Ügyvezető.get(), {u"Kiss Anna"_s});
    });
    fp.SetErrorsDisplayed(true);
    auto *s = fp.AddStripe<TkyLOVezetesECUgyvezetes>(kManagement);
    ASSERT_NE(s->TagStripe(), nullptr);
    ASSERT_NE(s->UgyvezetoStripe(), nullptr);
    EXPECT_EQ(s->TagStripe()->y(), s->pnlUgyvezetesTipus()->geometry().bottom() + 1);
    // The blocks are stacked in the order of the buttons: panel, member's term, directors, each
    // starting on the row after the one before.
    EXPECT_EQ(s->UgyvezetoStripe()->y(), s->TagStripe()->geometry().bottom() + 1);
    EXPECT_EQ(chapterchecks::Overlaps(s), "");
    EXPECT_EQ(s->TagStripe()->kyLOCommonMegbizatasIdeje->kydsMegbizatasKezdete->GetXMLValue(),
              u"2026-02-03"_s);
    EXPECT_TRUE(s->TagStripe()->kyLOCommonMegbizatasIdeje->kycbHatarozatlan->Checked());
    // Neither is chosen: the frame asks for a choice.
    EXPECT_FALSE(s->kyrbTag()->Checked());
    EXPECT_FALSE(s->kyrbUgyvezeto()->Checked());
    // Data in both branches do not settle the choice, so the type is none, the same as for a
    // chapter without any data.
    EXPECT_EQ(s->Element()->ÜgyvezetőTípus(), ecutNone);
    fp.Evaluate();
    EXPECT_TRUE(s->shpUgyvezetesTipusHiba()->isVisible());
    // The member's term grows (a line of its own) and the directors move down with it.
    const int directorsTop = s->UgyvezetoStripe()->y();
    // The growth must be passed on in full: if the directors began at 200, they have to begin at
    // 220 afterwards.
    s->TagStripe()->IncreaseHeightBy(20);
    fp.Settle();
    EXPECT_EQ(s->UgyvezetoStripe()->y(), directorsTop + 20);
}

// An optional block nobody touched shows no choice frame; data without a checked button do.
TEST(TkyLOChoiceStripe, TheManagementChoiceFrameShowsOnlyForDataWithoutAChoice)
{
    // Here bind takes the node as well, because the test sets its mandatory flag before the stripe
    // is attached to it.
    struct Case
    {
        const char *name;
        TLOType type;
        bool mandatory;
        std::function<void(FoundingPaper &)> fill;
        std::function<TkyLOChoiceStripe *(FoundingPaper &, TkyNodeHandler *)> bind;
        bool frame;
    };
    auto bindZrt = [](FoundingPaper &f, TkyNodeHandler *e) -> TkyLOChoiceStripe * {
        return f.AddStripe<TkyLOVezetesZrtUgyvezetes>(e);
    };
    auto bindEc = [](FoundingPaper &f, TkyNodeHandler *e) -> TkyLOChoiceStripe * {
        return f.AddStripe<TkyLOVezetesECUgyvezetes>(e);
    };
    // Fills both branches on purpose, so that there are data but no single branch they could point
    // to.
    auto bothZrt = [](FoundingPaper &f) {
        auto *m = f.As<TZRTÜgyvezetés>(kManagement);
        fillDirectors(m->Ügyvezető.get(), {u"Kiss Anna"_s});
        fillCEO(m->Vezérigazgató);
    };
    auto bothEc = [](FoundingPaper &f) {
        auto *m = f.As<TECÜgyvezetés>(kManagement);
        fillDirectors(m->Ügyvezető.get(), {u"Kiss Anna"_s});
        fillTerm(m->Megbízatás);
    };
    // The frame is expected when the chapter is required or holds data, so of the three rows for
    // each document only the optional, untouched one expects none.
    const Case cases[] = {
        {"Zrt optional, untouched", tlotZrtAlapszabály, false, {}, bindZrt, false},
        {"Zrt optional, both branches", tlotZrtAlapszabály, false, bothZrt, bindZrt, true},
        {"Zrt required, untouched", tlotZrtAlapszabály, true, {}, bindZrt, true},
        {"Ec optional, untouched", tlotEgyéniCégAlapítóOkirat, false, {}, bindEc, false},
        {"Ec optional, both branches", tlotEgyéniCégAlapítóOkirat, false, bothEc, bindEc, true},
        {"Ec required, untouched", tlotEgyéniCégAlapítóOkirat, true, {}, bindEc, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FoundingPaper fp(c.type, c.fill);
        fp.SetErrorsDisplayed(true);
        TkyNodeHandler *m = fp.At(kManagement);
        // Set before binding and evaluating, so the stripe meets the chapter as optional or
        // required from the start.
        m->SetMandatory(c.mandatory);
        TkyLOChoiceStripe *s = c.bind(fp, m);
        fp.Evaluate();
        EXPECT_EQ(s->ChoiceMark()->isVisible(), c.frame);
        // The buttons are clear in all six cases, so a difference in the frame comes from the duty
        // and the data and not from the choice.
        EXPECT_FALSE(s->Radio(0)->Checked());
        EXPECT_FALSE(s->Radio(1)->Checked());
    }
}

TEST(TkyLOVezetesZrtUgyvezetes, BindsNewAndFilledStatutes)
{
    // The branch not chosen has no block, so its elements have no control; neither has the firm of
    // a director who is a natural person.
    const QStringList directorsShown{u"TagoltCím"_s, u"Vezérigazgató"_s, u"Cégmutató"_s};
    // With the chief executive shown the directors have no control at all, so naming Ügyvezető is
    // enough; a director's firm needs its own entry only where the directors' block is there.
    const QStringList ceoShown{u"TagoltCím"_s, u"Ügyvezető"_s};
    for (TLOType type : {tlotZrtAlapszabály, tlotEgyszemélyesZrtAlapszabály}) {
        SCOPED_TRACE(int(type));
        // The last argument names the elements that are expected to have no control. In a new
        // statute neither branch is chosen, so both are listed.
        chapterchecks::CheckChapter<TkyLOVezetesZrtUgyvezetes>(
            type, kManagement, {},
            [](TkyLOVezetesZrtUgyvezetes *s) {
                EXPECT_EQ(s->UgyvezetoStripe(), nullptr);
                EXPECT_EQ(s->VezerigazgatoStripe(), nullptr);
            },
            {}, {u"Ügyvezető"_s, u"Vezérigazgató"_s});
        chapterchecks::CheckChapter<TkyLOVezetesZrtUgyvezetes>(
            type, kManagement,
            [](FoundingPaper &f) {
                fillDirectors(f.As<TZRTÜgyvezetés>(kManagement)->Ügyvezető.get(),
                              {u"Kiss Anna"_s, u"Nagy Béla"_s});
            },
            [](TkyLOVezetesZrtUgyvezetes *s) {
                ASSERT_NE(s->UgyvezetoStripe(), nullptr);
                auto *rows = s->UgyvezetoStripe()->kyLORSCVezetesUgyvezeto;
                // Both filled directors must have got a row, and the check also guards the access
                // to row 0 below.
                ASSERT_EQ(rows->RepeatStripes().size(), 2);
                EXPECT_TRUE(personChoice(directorRow(rows, 0))
                                ->TermeszetesSzemelyStripe()
                                ->kyLOAILakcim->kymemAddress->toPlainText()
                                .contains(u"Győr"_s));
            },
            {}, directorsShown);
        // The same statute with only the other branch filled: the chief executive's block must
        // come up and its button be checked without a click.
        chapterchecks::CheckChapter<TkyLOVezetesZrtUgyvezetes>(
            type, kManagement,
            [](FoundingPaper &f) { fillCEO(f.As<TZRTÜgyvezetés>(kManagement)->Vezérigazgató); },
            [](TkyLOVezetesZrtUgyvezetes *s) {
                ASSERT_NE(s->VezerigazgatoStripe(), nullptr);
                EXPECT_EQ(s->VezerigazgatoStripe()->kymemNev->toPlainText(), u"Vezér Vilma"_s);
                EXPECT_EQ(s->VezerigazgatoStripe()
                              ->kyLOCommonMegbizatas->kyLOCommonMegbizatasIdeje
                              ->kydsMegbizatasKezdete->GetXMLValue(),
                          u"2026-02-03"_s);
                EXPECT_TRUE(s->kyrbVezerigazgato()->Checked());
            },
            {}, ceoShown);
    }
}

// The Ec counterpart runs three documents: a new one, one with the member's term and one with a
// director. The list of elements without a control changes with the branch that is shown.
TEST(TkyLOVezetesECUgyvezetes, BindsNewAndFilledDeeds)
{
    chapterchecks::CheckChapter<TkyLOVezetesECUgyvezetes>(
        tlotEgyéniCégAlapítóOkirat, kManagement, {},
        [](TkyLOVezetesECUgyvezetes *s) {
            EXPECT_EQ(s->TagStripe(), nullptr);
            EXPECT_EQ(s->UgyvezetoStripe(), nullptr);
        },
        {}, {u"Megbízatás"_s, u"Ügyvezető"_s});
    chapterchecks::CheckChapter<TkyLOVezetesECUgyvezetes>(
        tlotEgyéniCégAlapítóOkirat, kManagement,
        [](FoundingPaper &f) { fillTerm(f.As<TECÜgyvezetés>(kManagement)->Megbízatás); },
        [](TkyLOVezetesECUgyvezetes *s) {
            ASSERT_NE(s->TagStripe(), nullptr);
            EXPECT_TRUE(s->kyrbTag()->Checked());
            // A term filled in for the member is enough to make the member the chosen type;
            // nothing in the filler sets the type itself.
            EXPECT_EQ(s->Element()->ÜgyvezetőTípus(), ecutTag);
        },
        {}, {u"Ügyvezető"_s});
    chapterchecks::CheckChapter<TkyLOVezetesECUgyvezetes>(
        tlotEgyéniCégAlapítóOkirat, kManagement,
        [](FoundingPaper &f) {
            fillDirectors(f.As<TECÜgyvezetés>(kManagement)->Ügyvezető.get(), {u"Kiss Anna"_s});
        },
        [](TkyLOVezetesECUgyvezetes *s) {
            ASSERT_NE(s->UgyvezetoStripe(), nullptr);
            EXPECT_TRUE(s->kyrbUgyvezeto()->Checked());
            // Binding a document with a director must set the least count as a click would, or the
            // only director could be left out unnoticed.
            EXPECT_EQ(s->Element()->Ügyvezető->MinOccurrences(), 1);
        },
        {}, {u"TagoltCím"_s, u"Megbízatás"_s, u"Cégmutató"_s});
}

// Takes the chief executive's block through its whole life: refused for a wrong element, bound by
// the choice, filled by typing and by the picker, and unbound at the end.
TEST(TkyLOVezetesVezerigazgato, BindsOnlyAChiefExecutiveWithItsMandateAndThePickerFillsIt)
{
    FoundingPaper fp(tlotZrtAlapszabály);
    fp.SetErrorsDisplayed(true);
    auto *m = fp.As<TZRTÜgyvezetés>(kManagement);
    // Another natural person (a director's) leaves it unbound.
    auto *director = m->Ügyvezető->ItemAs<TÜgyvezető>(0);
    // The element offered is a natural person too, but not the chief executive, so the stripe and
    // the mandate inside it must both stay without an element.
    auto *other = fp.AddStripe<TkyLOVezetesVezerigazgato>(director->TermészetesSzemély);
    EXPECT_EQ(other->Element(), nullptr);
    EXPECT_EQ(other->kyLOCommonMegbizatas->Element(), nullptr);

    // Chosen, the chief executive is required and shows its errors at once.
    auto *choice = fp.AddStripe<TkyLOVezetesZrtUgyvezetes>(m);
    click(choice->kyrbVezerigazgato());
    fp.Evaluate();
    // The block is made by the choice, so its pointer can be fetched only after the click.
    TkyLOVezetesVezerigazgato *s = choice->VezerigazgatoStripe();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->Element(), m->Vezérigazgató);
    EXPECT_TRUE(m->Vezérigazgató->StatusDisplayEnabled());
    auto *term = s->kyLOCommonMegbizatas->kyLOCommonMegbizatasIdeje;
    EXPECT_EQ(term->Element(), m->Vezérigazgató->Megbízatás->MegbízatásIdeje);
    EXPECT_TRUE(term->shpMegbizatasKezdeteHiba->isVisible());
    // Only the digits are typed; the document must hold the date with its hyphens, 2026-02-03.
    typeText(term->kydsMegbizatasKezdete, u"20260203"_s);
    fp.Evaluate();
    EXPECT_EQ(m->Vezérigazgató->Megbízatás->MegbízatásIdeje->MegbízatásKezdete->NodeText(),
              u"2026-02-03"_s);
    // The start was marked because it was missing, so a complete date has to clear the mark.
    EXPECT_FALSE(term->shpMegbizatasKezdeteHiba->isVisible());
    // The mandate follows the address in the tab order.
    const QList<QWidget *> chain = FocusableControls(s);
    const qsizetype address = chain.indexOf(s->kyLOAILakcim->kymemAddress);
    const qsizetype kind = chain.indexOf(s->kyLOCommonMegbizatas->kyrbMegbizasiJogviszony);
    // indexOf gives -1 for a control that is not in the chain. With address at least 0, a kind
    // greater than address is sure to have been found as well.
    EXPECT_GE(address, 0);
    EXPECT_GT(kind, address);

    // The picker fills name and residence.
    MemoryClientBase base(chapterchecks::clientBaseNagyBela());
    {
        // The script takes the first line of the client base and accepts it; it is set up before
        // the click, since the dialog opens during it.
        ScriptedModal modal([](QDialog &dialog) {
            auto &picker = dynamic_cast<TkyLOTSzemelyPicker &>(dialog);
            picker.kyewlAdatbazis->SetText(picker.ClientBaseLines()[0]);
            QTest::mouseClick(picker.btnOK, Qt::LeftButton);
            return dialog.result();
        });
        click(s->btnNev);
    }
    EXPECT_EQ(m->Vezérigazgató->Név->NodeText(), u"Nagy Béla"_s);
    // Unlike the picker for a holder of a joint share, which writes the name alone, this one must
    // bring the residence along.
    EXPECT_TRUE(s->kyLOAILakcim->kymemAddress->toPlainText().contains(u"Szeged"_s));

    // Unbinding unbinds the mandate too and hides its marks; nothing of the stripe runs after.
    s->UnassignControls();
    EXPECT_EQ(s->kyLOCommonMegbizatas->Element(), nullptr);
    EXPECT_EQ(term->Element(), nullptr);
    EXPECT_FALSE(term->shpMegbizatasKezdeteHiba->isVisible());
    // A missing start brought the mark up earlier in this test. Emptying it again would do the
    // same if the term still listened to the element, so a hidden mark shows that the link is cut.
    WriteText(m->Vezérigazgató->Megbízatás->MegbízatásIdeje->MegbízatásKezdete, QString());
    fp.Evaluate();
    EXPECT_FALSE(term->shpMegbizatasKezdeteHiba->isVisible());
}

} // namespace founding_ui_stripes_vezetestipus_test
} // namespace
