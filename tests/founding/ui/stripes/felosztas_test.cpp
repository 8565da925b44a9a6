/*
 * Tests the month-day input and the three profit-sharing stripes built for different kinds of
 * founding document. The input turns typed digits into the XML form with leading dashes, but hands
 * back a stored value of another form untouched, so opening a file does not alter it. Since
 * reading the input also raises its change notification, the stripes are checked for telling such
 * echoes from real edits. CheckChapter covers binding on new and filled documents; the other tests
 * click or type and then compare nodes, controls and saved XML.
 */
#include "founding/ui/stripes/felosztas.h"

#include "founding/ui/kydatemonthday.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyshape.h"
#include "framework/recordhandlers.h"

#include "../chapterchecks.h"
#include "support/gui/typing.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
namespace founding_ui_stripes_felosztas_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;
using chapterchecks::click;

namespace {

const QString kProfit = u"NyereségFelosztás"_s;

// Takes digits only, because the dash between month and day is a fixed cell. The control is given
// the focus and events are processed first, so the typing starts in a control that is ready for
// it.
void typeMonthDay(TkyDateMonthDay *control, const QString &digits)
{
    control->setFocus();
    QCoreApplication::processEvents();
    typeText(control, digits);
    QCoreApplication::processEvents();
}

} // namespace

// ---- the month-day control ----------------------------------------------------------------------

TEST(TkyDateMonthDay, ShowsAndGivesTheGMonthDayForm)
{
    struct Case
    {
        const char *name;
        QString set;
        // A null string here means that the boxes are not compared, which differs from expecting
        // them to be empty.
        QString shown; // the boxes
        QString read;
    };
    // Only the first value has the full XML form. The others must come back exactly as they were
    // set: 03-15 fills the boxes just as --03-15 does, yet it is read back without the leading
    // dashes.
    const Case cases[] = {
        {"gMonthDay", u"--03-15"_s, u"03-15"_s, u"--03-15"_s},
        {"four characters kept", u"0315"_s, {}, u"0315"_s},
        {"too short kept", u"--3"_s, {}, u"--3"_s},
        {"empty", QString(), QString(), QString()},
        {"without the dashes kept", u"03-15"_s, u"03-15"_s, u"03-15"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto *control = new TkyDateMonthDay(&window);
        showActive(window);
        control->SetXMLValue(c.set);
        // Tests for null, not for empty, so a case can leave the boxes unchecked.
        if (!c.shown.isNull()) {
            EXPECT_EQ(control->BoxesValue(), c.shown);
        }
        EXPECT_EQ(control->GetXMLValue(), c.read);
        EXPECT_EQ(control->GetXMLValue(), c.read); // reading twice changes nothing
        // Month and day take cells 0 to 1 and 3 to 4, so cell 2 is the separator. On screen it is
        // an en dash, while BoxesValue gives a plain hyphen.
        EXPECT_EQ(control->IsFixedCell(2), true);
        EXPECT_EQ(control->DisplayText().mid(2, 1), u"\u2013"_s);
    }
}

TEST(TkyDateMonthDay, TypedDigitsGiveTheValueAndEveryReadNotifies)
{
    QWidget window;
    auto *control = new TkyDateMonthDay(&window);
    showActive(window);
    int changes = 0;
    control->SetOnChange([&changes](QObject *) { ++changes; });
    typeMonthDay(control, u"0315"_s);
    EXPECT_EQ(control->GetXMLValue(), u"--03-15"_s);
    EXPECT_EQ(control->DisplayText(), u"03\u201315"_s);
    // A read from outside counts as a change; a read inside the notification does not recurse.
    changes = 0;
    // This handler reads the value inside the notification, as a bound stripe may do. If that read
    // notified again, the handler would call itself without end; the count of exactly one shows
    // that it does not.
    control->SetOnChange([&changes, control](QObject *) {
        ++changes;
        (void)control->GetXMLValue();
    });
    (void)control->GetXMLValue();
    EXPECT_EQ(changes, 1);
    // Emptied, it writes nothing.
    control->SetXMLValue(QString());
    EXPECT_EQ(control->GetXMLValue(), QString());
}

TEST(TkyDateMonthDay, AStoredValueOfAnotherFormOpensUnchangedAndNotModified)
{
    // Each of these differs from the --MM-DD form in its own way, and a tidy-up on loading would
    // rewrite it.
    for (const QString &stored : {u"0315"_s, u"--3"_s, u"03-15"_s}) {
        SCOPED_TRACE(stored.toStdString());
        FoundingPaper fp(tlotKftTársaságiSzerződés, [stored](FoundingPaper &f) {
            WriteText(f.As<TNyereségFelosztás>(kProfit)->OsztalékraJogosult->DátumigTagságiJog,
                      stored);
        });
        // Taken before the stripe is bound, so the comparison below catches any change that
        // binding makes.
        const QString before = fp.Xml();
        auto *stripe = fp.AddStripe<TkyLOFelosztasNyeresegFelosztas>(kProfit);
        TLOXMLGMonthDay *day = stripe->Element()->OsztalékraJogosult->DátumigTagságiJog;
        EXPECT_EQ(day->NodeText(), stored);
        EXPECT_FALSE(fp.Doc()->IsDocumentModified());
        EXPECT_EQ(chapterchecks::Difference(fp.Xml(), before), "");
        // The user's edit replaces it.
        stripe->kydmdOsztalekraJogosult->SetXMLValue(QString());
        // The boxes were emptied first, since 03-15 fills them and the new digits should not mix
        // with old ones. The digits 1231 then give --12-31.
        typeMonthDay(stripe->kydmdOsztalekraJogosult, u"1231"_s);
        EXPECT_EQ(day->NodeText(), u"--12-31"_s);
    }
}

// ---- the multi-member stripe --------------------------------------------------------------------

TEST(TkyLOFelosztasNyeresegFelosztas, BindsOnNewAndFilledDocumentsOfEachType)
{
    // The same stripe serves several document types, so both the new and the filled state are
    // checked for each.
    const QStringList none;
    for (TLOType type :
         {tlotKftTársaságiSzerződés, tlotZrtAlapszabály, tlotVégrehajtóiIrodaAlapítóOkirat}) {
        SCOPED_TRACE(int(type));
        chapterchecks::CheckChapter<TkyLOFelosztasNyeresegFelosztas>(
            type, kProfit, {},
            [](TkyLOFelosztasNyeresegFelosztas *s) {
                // In a new document the answer about advances is absent, which is not the same as
                // false: neither button is checked.
                EXPECT_FALSE(s->kycbOsztalekraJogosult->Checked());
                EXPECT_EQ(s->kydmdOsztalekraJogosult->BoxesValue(), QString());
                EXPECT_FALSE(s->kyrbHatarozhat->Checked());
                EXPECT_FALSE(s->kyrbNemHatarozhat->Checked());
            },
            none);
        chapterchecks::CheckChapter<TkyLOFelosztasNyeresegFelosztas>(
            type, kProfit,
            [](FoundingPaper &f) {
                auto *e = f.As<TNyereségFelosztás>(kProfit);
                // An explicit false checks the second button. Together with the new document
                // above, this separates no answer from the answer no.
                WriteText(e->OsztalékelőlegrőlÜgyvezetésHatározhat, u"false"_s);
                WriteText(e->OsztalékraJogosult->DátumigTagságiJog, u"--05-31"_s);
            },
            [](TkyLOFelosztasNyeresegFelosztas *s) {
                EXPECT_FALSE(s->kycbOsztalekraJogosult->Checked());
                EXPECT_EQ(s->kydmdOsztalekraJogosult->DisplayText(), u"05\u201331"_s);
                EXPECT_TRUE(s->kyrbNemHatarozhat->Checked());
                EXPECT_FALSE(s->shpOsztalekraJogosultHiba->isVisible());
            },
            none);
    }
}

// Entitlement is given either by a ticked box or by a day, and giving one clears the other. Since
// clearing a control also notifies, the danger is a loop in which the emptied day unticks the box
// that has just cleared it.
TEST(TkyLOFelosztasNyeresegFelosztas, TheTwoEntitlementFormsExcludeEachOther)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *stripe = fp.AddStripe<TkyLOFelosztasNyeresegFelosztas>(kProfit);
    TOsztalékraJogosult *jogosult = stripe->Element()->OsztalékraJogosult;
    // A new document shows the frame at once: neither form is given.
    EXPECT_TRUE(stripe->Element()->DisplaysStatus());
    EXPECT_TRUE(stripe->shpOsztalekraJogosultHiba->isVisible());

    typeMonthDay(stripe->kydmdOsztalekraJogosult, u"0315"_s);
    fp.Evaluate();
    EXPECT_EQ(jogosult->DátumigTagságiJog->NodeText(), u"--03-15"_s);
    EXPECT_FALSE(stripe->shpOsztalekraJogosultHiba->isVisible());

    // The day was given as --03-15, so this tick must both write true and empty the day, in the
    // node and in the boxes.
    click(stripe->kycbOsztalekraJogosult);
    fp.Evaluate();
    EXPECT_EQ(jogosult->DöntéskorTagságiJog->NodeText(), u"true"_s);
    EXPECT_EQ(jogosult->DátumigTagságiJog->NodeText(), QString());
    EXPECT_EQ(stripe->kydmdOsztalekraJogosult->BoxesValue(), QString());
    // The emptied day echoed its change: the box stays ticked.
    EXPECT_TRUE(stripe->kycbOsztalekraJogosult->Checked());
    EXPECT_FALSE(stripe->shpOsztalekraJogosultHiba->isVisible());
    // A read of the day from outside changes nothing.
    (void)stripe->kydmdOsztalekraJogosult->GetXMLValue();
    EXPECT_TRUE(stripe->kycbOsztalekraJogosult->Checked());

    // A single digit is enough to switch forms: the box is unticked although the day is not
    // complete yet.
    typeMonthDay(stripe->kydmdOsztalekraJogosult, u"1"_s);
    fp.Evaluate();
    EXPECT_FALSE(stripe->kycbOsztalekraJogosult->Checked());
    EXPECT_EQ(jogosult->DöntéskorTagságiJog->NodeText(), QString());
}

// The exclusion applies to the user's edits, not to loading. A file with both forms keeps both,
// and the frame shows the conflict until the user settles it.
TEST(TkyLOFelosztasNyeresegFelosztas, AFileWithBothFormsKeepsThemAndShowsTheFrame)
{
    FoundingPaper fp(tlotZrtAlapszabály, [](FoundingPaper &f) {
        auto *e = f.As<TNyereségFelosztás>(kProfit);
        WriteText(e->OsztalékraJogosult->DöntéskorTagságiJog, u"true"_s);
        WriteText(e->OsztalékraJogosult->DátumigTagságiJog, u"--01-10"_s);
    });
    auto *stripe = fp.AddStripe<TkyLOFelosztasNyeresegFelosztas>(kProfit);
    EXPECT_TRUE(stripe->kycbOsztalekraJogosult->Checked());
    // This read raises the change notification while the day has a value, the very combination
    // that would untick the box if it were taken for an edit.
    EXPECT_EQ(stripe->kydmdOsztalekraJogosult->GetXMLValue(), u"--01-10"_s); // read from outside
    fp.Evaluate();
    EXPECT_TRUE(stripe->kycbOsztalekraJogosult->Checked());
    EXPECT_TRUE(stripe->shpOsztalekraJogosultHiba->isVisible());
}

TEST(TkyLOFelosztasEgyszemelyesNyeresegFelosztas, TheButtonsWriteTrueAndFalse)
{
    // These types have a single member, so their stripe asks only about advances and has no
    // entitlement part to test.
    for (TLOType type : {tlotEgyszemélyesKftAlapítóOkirat, tlotEgyszemélyesZrtAlapszabály,
                         tlotEszVégrehajtóiIrodaAlapítóOkirat}) {
        SCOPED_TRACE(int(type));
        chapterchecks::CheckChapter<TkyLOFelosztasEgyszemelyesNyeresegFelosztas>(
            type, kProfit,
            [](FoundingPaper &f) {
                WriteText(f.As<TEgyszemélyesNyereségFelosztás>(kProfit)
                              ->OsztalékelőlegrőlÜgyvezetésHatározhat,
                          u"true"_s);
            },
            [](TkyLOFelosztasEgyszemelyesNyeresegFelosztas *s) {
                EXPECT_TRUE(s->kyrbHatarozhat->Checked());
            },
            {});
        // A fresh paper for the opposite direction: the check above goes from element to button,
        // this one from click to element.
        FoundingPaper fp(type);
        auto *stripe = fp.AddStripe<TkyLOFelosztasEgyszemelyesNyeresegFelosztas>(kProfit);
        click(stripe->kyrbNemHatarozhat);
        EXPECT_EQ(stripe->Element()->OsztalékelőlegrőlÜgyvezetésHatározhat->NodeText(), u"false"_s);
        click(stripe->kyrbHatarozhat);
        EXPECT_EQ(stripe->Element()->OsztalékelőlegrőlÜgyvezetésHatározhat->NodeText(), u"true"_s);
    }
}

TEST(TkyLOFelosztasECNyeresegFelosztas, ThreeButtonsMapToTwoElementsAndLoadBack)
{
    // Three answers are stored in two elements, so each button has to write one and clear the
    // other.
    struct Case
    {
        const char *name;
        int button; // 0 "nem adható ", 1 "ügyvezetés határozhat róla ", 2 "… nem határozhat …"
        QString nemAdható, határozhat;
    };
    // The first element is either true or absent, and the second holds true or false. An empty
    // string stands for an element that must not be in the saved file.
    const Case cases[] = {
        {"nem adható", 0, u"true"_s, QString()},
        {"határozhat", 1, QString(), u"true"_s},
        {"nem határozhat", 2, QString(), u"false"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FoundingPaper fp(tlotEgyéniCégAlapítóOkirat);
        auto *stripe = fp.AddStripe<TkyLOFelosztasECNyeresegFelosztas>(kProfit);
        // The order matches the button numbers in the cases; the arithmetic below depends on it.
        TkyRadioButton *buttons[] = {stripe->kyrbNemAdhato, stripe->kyrbUgyvezetesHatarozhat,
                                     stripe->kyrbUgyvezetesNemHatarozhat};
        // Each answer is read whole on its own line.
        for (int i = 0; i < 3; ++i) {
            EXPECT_LE(buttons[i]->geometry().right(), stripe->width()) << i;
            // Comparing each button with the next, wrapping round, covers all the pairs: 0 with 1,
            // 1 with 2 and 2 with 0.
            EXPECT_FALSE(buttons[i]->geometry().intersects(buttons[(i + 1) % 3]->geometry())) << i;
            // Compares the button's width with that of its caption in its own font, so a caption
            // too long for its button fails here instead of being cut off on screen.
            EXPECT_GE(buttons[i]->width(),
                      buttons[i]->fontMetrics().horizontalAdvance(buttons[i]->Caption()))
                << i;
        }
        // From another choice first, so that the switch has to clear it.
        click(buttons[(c.button + 1) % 3]);
        // The click before this chose the next button round, so button 0 is reached from 1, button
        // 1 from 2 and button 2 from 0. Going from 2 to 1 stays within one element and must turn
        // false into true, while the other two must also empty the element used before.
        click(buttons[c.button]);
        TECNyereségFelosztás *e = stripe->Element();
        EXPECT_EQ(e->OsztalékelőlegNemAdható->NodeText(), c.nemAdható);
        EXPECT_EQ(e->OsztalékelőlegrőlÜgyvezetésHatározhat->NodeText(), c.határozhat);
        const QString saved = fp.SavedXml();
        // Checks that the cleared element is left out of the file altogether, not saved as an
        // empty tag.
        EXPECT_EQ(saved.contains(u"OsztalékelőlegNemAdható"_s), !c.nemAdható.isEmpty());
        EXPECT_EQ(saved.contains(u"OsztalékelőlegrőlÜgyvezetésHatározhat"_s),
                  !c.határozhat.isEmpty());

        // Loaded back, the same button shows checked, the others not.
        chapterchecks::CheckChapter<TkyLOFelosztasECNyeresegFelosztas>(
            tlotEgyéniCégAlapítóOkirat, kProfit,
            [&c](FoundingPaper &f) {
                auto *e2 = f.As<TECNyereségFelosztás>(kProfit);
                // Both values are written, the empty one too, so this document corresponds to what
                // the clicks above produced.
                WriteText(e2->OsztalékelőlegNemAdható, c.nemAdható);
                WriteText(e2->OsztalékelőlegrőlÜgyvezetésHatározhat, c.határozhat);
            },
            [&c](TkyLOFelosztasECNyeresegFelosztas *s) {
                // Kept in the same order as the buttons above, so i can be compared with the
                // case's button number.
                TkyRadioButton *loaded[] = {s->kyrbNemAdhato, s->kyrbUgyvezetesHatarozhat,
                                            s->kyrbUgyvezetesNemHatarozhat};
                for (int i = 0; i < 3; ++i)
                    EXPECT_EQ(loaded[i]->Checked(), i == c.button) << i;
            },
            // Written by code, not bound to a control.
            {u"OsztalékelőlegNemAdható"_s, u"OsztalékelőlegrőlÜgyvezetésHatározhat"_s});
    }
}

} // namespace founding_ui_stripes_felosztas_test
} // namespace
