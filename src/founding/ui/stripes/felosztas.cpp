/*
 * Builds three stripes on the distribution of profit: one for a single-member firm, one that also
 * asks which members are entitled to a dividend, and one with a three-way answer on interim
 * dividends. The first two bind their controls directly. The second adds handlers by which the
 * tick box and the day empty each other, and remembers the last day seen to tell real edits from
 * echoes. The third spreads one answer over two child elements, so it fills its buttons in
 * AssignMore, empties them in UnassignMore and writes the element itself on each click.
 */
#include "founding/ui/stripes/felosztas.h"

#include "founding/ui/kydatemonthday.h"
#include "founding/ui/stripes/lodesign.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/controls/kyshape.h"

#include <QScopedValueRollback>

using namespace Qt::Literals::StringLiterals;

namespace founding {

using lodesign::Caption, lodesign::Hint, lodesign::Radio, lodesign::RadioGroup, lodesign::TrueBox,
    lodesign::kInputs;

namespace {

const QString kOneOf = u"Valamelyik pont jelölendő "_s;

// "Az ügyvezető osztalékelőleg fizetéséről " with its two buttons, from y down.
void InterimDividendRow(QWidget *stripe, TkyRadioButtonGroup *&group, TkyRadioButton *&yes,
                        TkyRadioButton *&no, int y)
{
    // The row takes two lines: the question at y and the buttons 22 below. From y = 4 they stand
    // at 26, in a stripe of 52; from y = 82 they stand at 104, in one of 134.
    Caption(stripe, u"Az ügyvezető osztalékelőleg fizetéséről "_s, 8, y);
    Hint(stripe, {kOneOf}, y);
    // The group has to exist before the buttons that join it. All three pointers go back through
    // the reference parameters, straight into the caller's members.
    group = RadioGroup(stripe, "kyrgOsztalekEloleg");
    // The values are boolean texts because the group is bound to a yes-or-no element in both
    // stripes that use this row.
    yes = Radio(stripe, group, "kyrbHatarozhat", u"határozhat"_s, u"true"_s, kInputs, y + 22);
    no = Radio(stripe, group, "kyrbNemHatarozhat", u"nem határozhat"_s, u"false"_s, kInputs + 160,
               y + 22);
}

} // namespace

// ---- TkyLOFelosztasEgyszemelyesNyeresegFelosztas ------------------------------------------------

TkyLOFelosztasEgyszemelyesNyeresegFelosztas::TkyLOFelosztasEgyszemelyesNyeresegFelosztas(
    QWidget *parent)
    : TkyLOFrame(parent)
{
    resize(kLOPaperWidth, 52);
    InterimDividendRow(this, kyrgOsztalekEloleg, kyrbHatarozhat, kyrbNemHatarozhat, 4);
    Bind(kyrgOsztalekEloleg, [](TEgyszemélyesNyereségFelosztás *e) {
        return e->OsztalékelőlegrőlÜgyvezetésHatározhat;
    });
}

// ---- TkyLOFelosztasNyeresegFelosztas ------------------------------------------------------------

TkyLOFelosztasNyeresegFelosztas::TkyLOFelosztasNyeresegFelosztas(QWidget *parent)
    : TkyLOFrame(parent)
    , kycbOsztalekraJogosult(nullptr)
    , kydmdOsztalekraJogosult(new TkyDateMonthDay(this))
{
    resize(kLOPaperWidth, 134);
    Caption(this, u"Osztalékra az a tag jogosult, aki "_s, 8, 4);
    Hint(this,
         {u"Valamelyik pont jelölendő. "_s,
          u"Tárgyév esetén a hónap és a nap két-két számjeggyel írandó. "_s},
         4);
    kycbOsztalekraJogosult =
        TrueBox(this, "kycbOsztalekraJogosult",
                u"döntéskor a tagsági jogai gyakorlására jogosult"_s, kInputs, 26);
    TkyLabel *year = Caption(this, u"a tárgyév "_s, kInputs, 54);
    kydmdOsztalekraJogosult->setObjectName(u"kydmdOsztalekraJogosult"_s);
    // Placed from the measured edge of the caption, since its width depends on the font; the text
    // after the day follows in the same way.
    kydmdOsztalekraJogosult->move(year->geometry().right() + 6, 50);
    Caption(this, u"-ig a tagsági jogai gyakorlására jogosult "_s,
            kydmdOsztalekraJogosult->geometry().right() + 6, 54);
    // Rows 22 to 77, around both the tick box at 26 and the day at 50, ending above the interim
    // dividend row at 82.
    shpOsztalekraJogosultHiba =
        ErrorMark(this, {kInputs - 6, 22, 480, 56}, u"shpOsztalekraJogosultHiba"_s);
    InterimDividendRow(this, kyrgOsztalekEloleg, kyrbHatarozhat, kyrbNemHatarozhat, 82);
    // Qt's default tab order follows creation, and the day field was made in the initialiser list,
    // ahead of the box. Without these calls the focus would reach the day first.
    setTabOrder(kycbOsztalekraJogosult, kydmdOsztalekraJogosult);
    setTabOrder(kydmdOsztalekraJogosult, kyrbHatarozhat);
    setTabOrder(kyrbHatarozhat, kyrbNemHatarozhat);

    Bind(kyrgOsztalekEloleg,
         [](TNyereségFelosztás *e) { return e->OsztalékelőlegrőlÜgyvezetésHatározhat; });
    Bind(kycbOsztalekraJogosult,
         [](TNyereségFelosztás *e) { return e->OsztalékraJogosult->DöntéskorTagságiJog; });
    Bind(kydmdOsztalekraJogosult,
         [](TNyereségFelosztás *e) { return e->OsztalékraJogosult->DátumigTagságiJog; });
    // The handlers below and UpdateHiba test HookAssigned(), so values shown while the stripe is
    // being bound clear nothing and raise no mark.
    UseQueryStateHook();

    // Checking the decision form empties the day; a new day unticks the decision form.
    kycbOsztalekraJogosult->SetOnCheckChanged([this](QObject *) {
        TNyereségFelosztás *element = Element();
        // Unticking the box does nothing here; the day is emptied only when the box ends up
        // checked.
        if (element && HookAssigned() && kycbOsztalekraJogosult->Checked())
            element->OsztalékraJogosult->DátumigTagságiJog->Clear();
    });
    kydmdOsztalekraJogosult->SetOnChange([this](QObject *) { MonthDayChanged(); });
}

void TkyLOFelosztasNyeresegFelosztas::MonthDayChanged()
{
    // Read inside the control's own notification: no further notification.
    const QString value = kydmdOsztalekraJogosult->GetXMLValue();
    const bool changed = value != FLastMonthDay;
    // Remembered even when nothing is cleared below. If a day is emptied and the same day entered
    // again, the empty value in between makes the second entry count as new.
    FLastMonthDay = value;
    // Only a value that is new and not empty counts: a read from outside raises the notification
    // with the same value, and emptying the day (as ticking the box does) echoes an empty one.
    TNyereségFelosztás *element = Element();
    if (element && HookAssigned() && changed && !value.isEmpty())
        element->OsztalékraJogosult->DöntéskorTagságiJog->Clear();
}

void TkyLOFelosztasNyeresegFelosztas::AssignMore(TNyereségFelosztás *element)
{
    // Starts from the stored day, so that a notification which merely repeats it isn't taken for
    // an edit and doesn't untick the box.
    FLastMonthDay = element->OsztalékraJogosult->DátumigTagságiJog->NodeText();
}

void TkyLOFelosztasNyeresegFelosztas::UpdateHiba()
{
    TNyereségFelosztás *element = Element();
    bool show = false;
    if (element && HookAssigned() && element->DisplaysStatus()) {
        const TOsztalékraJogosult *jogosult = element->OsztalékraJogosult;
        // Equal means both forms are given or neither is. The box alone gives true against false
        // and no frame; an untouched pair gives false against false and the frame shows, provided
        // the element displays its status.
        show = jogosult->DöntéskorTagságiJog->Changed() == jogosult->DátumigTagságiJog->Changed();
    }
    ShowErrorMark(shpOsztalekraJogosultHiba, show);
}

// ---- TkyLOFelosztasECNyeresegFelosztas ----------------------------------------------------------

TkyLOFelosztasECNyeresegFelosztas::TkyLOFelosztasECNyeresegFelosztas(QWidget *parent)
    : TkyLOFrame(parent)
    , kyrgOsztalekEloleg(RadioGroup(this, "kyrgOsztalekEloleg"))
{
    // Three answers at 26, 48 and 70, at the same step of 22 as the rows above.
    resize(kLOPaperWidth, 96);
    Caption(this, u"Osztalékelőleg "_s, 8, 4);
    Hint(this, {kOneOf}, 4);
    // One under the other: side by side the longer answers would not fit the band.
    kyrbNemAdhato =
        Radio(this, kyrgOsztalekEloleg, "kyrbNemAdhato", u"nem adható "_s, u"0"_s, kInputs, 26);
    kyrbUgyvezetesHatarozhat = Radio(this, kyrgOsztalekEloleg, "kyrbUgyvezetesHatarozhat",
                                     u"ügyvezetés határozhat róla "_s, u"1"_s, kInputs, 48);
    kyrbUgyvezetesNemHatarozhat = Radio(this, kyrgOsztalekEloleg, "kyrbUgyvezetesNemHatarozhat",
                                        u"ügyvezetés nem határozhat róla "_s, u"2"_s, kInputs, 70);
    // No binding is registered for this group: one answer touches two elements, so ChoiceChanged
    // reads the buttons and writes both.
    for (TkyRadioButton *radio :
         {kyrbNemAdhato, kyrbUgyvezetesHatarozhat, kyrbUgyvezetesNemHatarozhat})
        radio->SetOnCheckChanged([this](QObject *) { ChoiceChanged(); });
}

void TkyLOFelosztasECNyeresegFelosztas::AssignMore(TECNyereségFelosztás *element)
{
    // While this is set, ChoiceChanged returns at once, so showing stored values doesn't write
    // them back. The guard restores the former value on every way out.
    const QScopedValueRollback<bool> showing(FShowing, true);
    if (element->OsztalékelőlegNemAdható->Changed())
        kyrbNemAdhato->SetCheckedSilent(true);
    // An empty element is neither true nor false, so an unanswered question leaves both of these
    // buttons unchecked.
    if (element->OsztalékelőlegrőlÜgyvezetésHatározhat->IsTrue())
        kyrbUgyvezetesHatarozhat->SetCheckedSilent(true);
    else if (element->OsztalékelőlegrőlÜgyvezetésHatározhat->IsFalse())
        kyrbUgyvezetesNemHatarozhat->SetCheckedSilent(true);
}

// AssignMore only checks buttons and never unchecks one. Without this step, an element with no
// answer would show the answer of the element before it.
void TkyLOFelosztasECNyeresegFelosztas::UnassignMore()
{
    const QScopedValueRollback<bool> showing(FShowing, true);
    for (TkyRadioButton *radio :
         {kyrbNemAdhato, kyrbUgyvezetesHatarozhat, kyrbUgyvezetesNemHatarozhat})
        radio->SetCheckedSilent(false);
}

// Each of the three buttons calls this on its own change, so one switch may run it more than once.
// That does no harm to the result, because each run works out the answer from the present state of
// all the buttons and the last run decides.
void TkyLOFelosztasECNyeresegFelosztas::ChoiceChanged()
{
    TECNyereségFelosztás *element = Element();
    // Leaves when there is no element, when the buttons are being set from the element, or when
    // the controls aren't assigned yet.
    if (!element || FShowing || !ControlsAssigned())
        return;
    TLOXMLBoolean *határozhat = element->OsztalékelőlegrőlÜgyvezetésHatározhat;
    if (kyrbNemAdhato->Checked()) {
        // The first answer stores true here and empties the other element. The second and third
        // empty this one and store true or false in the other, so the two are never filled
        // together by this method.
        element->OsztalékelőlegNemAdható->SetTrue();
        határozhat->Clear();
    } else {
        element->OsztalékelőlegNemAdható->Clear();
        // With no button checked, neither branch applies and the final else empties this element
        // too, which leaves the question unanswered.
        if (kyrbUgyvezetesHatarozhat->Checked())
            határozhat->SetTrue();
        else if (kyrbUgyvezetesNemHatarozhat->Checked())
            határozhat->SetFalse();
        else
            határozhat->Clear();
    }
    // Called after both children hold their new values, so whoever reacts to it doesn't meet a
    // half-written answer.
    element->ChildNodeChanged();
}

} // namespace founding

#include "moc_felosztas.cpp"
