/*
 * Runs a choice between two alternatives of one model element with two radio buttons, and builds,
 * places and frees the sub-stripe of each below them. A click enters through CheckedTrue or
 * CheckedFalse, which may veto it, and ends in AddBranch or ClearAndRemove; binding goes from
 * AssignControls straight to AddBranch. What a branch does to the model lies in the callbacks of
 * its TLOChoiceBranch, filled by ElementBranch for a single element and by ListBranch for a list.
 * SetBranch has to come before binding, as a branch without a stripe class or element getter is
 * not shown.
 */
#include "founding/ui/lochoicestripe.h"

#include "founding/model/loparentednodehandler.h"
#include "founding/model/namedsequence.h"
#include "founding/ui/lostripe.h"

#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyshape.h"
#include "framework/kynodehandler.h"

#include <QWidget>

namespace founding {

// The callbacks keep the getter, not the element, and ask it anew at each call, so a null or a
// replaced element is met when the callback runs.
TLOChoiceBranch ElementBranch(const TkyStripeClass *stripeClass,
                              std::function<TkyNodeHandler *()> element,
                              std::function<bool()> confirmDrop)
{
    TLOChoiceBranch branch;
    branch.StripeClass = stripeClass;
    branch.Element = element;
    branch.Notify = element;
    branch.ConfirmDrop = std::move(confirmDrop);
    branch.HoldsData = [element] {
        TkyNodeHandler *e = element();
        return e && e->Changed();
    };
    branch.SwitchOn = [element] {
        if (TkyNodeHandler *e = element()) {
            e->SetMandatory(true);
            e->SetStatusDisplayEnabled(true);
        }
    };
    // Only the mandatory flag goes here; the data stay until Drop, which runs once the sub-stripe
    // is gone.
    branch.SwitchOff = [element] {
        if (TkyNodeHandler *e = element()) {
            e->SetMandatory(false);
            e->InvalidateState();
        }
    };
    branch.Drop = [element] {
        if (TkyNodeHandler *e = element()) {
            if (!e->Clear())
                e->ChildNodeChanged(); // the mandatory flag changed all the same
        }
    };
    return branch;
}

// The sub-stripe binds the holder, while the data and the minimum are read and set on the
// sequence.
TLOChoiceBranch ListBranch(const TkyStripeClass *stripeClass,
                           std::function<TkyNodeHandler *()> holder,
                           std::function<TNamedSequence *()> sequence,
                           std::function<bool()> confirmDrop)
{
    TLOChoiceBranch branch;
    branch.StripeClass = stripeClass;
    branch.Element = holder;
    branch.Notify = holder;
    branch.ConfirmDrop = std::move(confirmDrop);
    branch.HoldsData = [sequence] {
        const TNamedSequence *s = sequence();
        return s && s->Changed();
    };
    branch.SwitchOn = [sequence] {
        if (TNamedSequence *s = sequence()) {
            s->SetMinOccurrences(1);
            s->UpdateStatusDisplays();
        }
    };
    branch.SwitchOff = [sequence] {
        if (TNamedSequence *s = sequence())
            s->SetMinOccurrences(0);
    };
    branch.Drop = [holder, sequence] {
        TNamedSequence *s = sequence();
        if (!s)
            return;
        bool deleted = false;
        // Deletes from the end so that the first item stays: of three items, item 2 goes, then
        // item 1. Remove stands left of the || because the short circuit would otherwise skip it
        // after the first success.
        while (s->Count() > 1)
            deleted = s->Remove(s->Item(s->Count() - 1)) || deleted;
        const bool cleared = s->Count() > 0 && s->Item(0)->Clear();
        // The holder is told from here only when items went and clearing the first one reported no
        // change.
        if (deleted && !cleared)
            if (TkyNodeHandler *h = holder())
                h->ChildNodeChanged();
    };
    return branch;
}

// FPanel is declared before FRadios and members are built in declaration order, so the buttons get
// an existing panel as their parent.
TkyLOChoiceStripe::TkyLOChoiceStripe(QWidget *parent)
    : TkyStripe(parent)
    , FPanel(new QWidget(this))
    , FMark(nullptr)
    , FRadios{new TkyRadioButton(FPanel), new TkyRadioButton(FPanel)}
{
    resize(kLOPaperWidth, 30);
    FPanel->setGeometry(0, 0, kLOPaperWidth, 30);
    FMark = ErrorMark(FPanel, FPanel->rect(), QString());
    FRadios[0]->setGeometry(8, 5, 200, 20);
    FRadios[1]->setGeometry(240, 5, 240, 20);
    for (int i = 0; i < 2; ++i) {
        FRadios[i]->SetOnCheckedTrue(
            [this, i](QObject *, bool &allowChange) { CheckedTrue(i, allowChange); });
        FRadios[i]->SetOnCheckedFalse(
            [this, i](QObject *, bool &allowChange) { CheckedFalse(i, allowChange); });
        FRadios[i]->SetOnCheckChanged([this](QObject *) {
            if (!ChoiceElement())
                return;
            UpdateChoiceError();
            UpdateChoice();
        });
    }
}

TkyLOChoiceStripe::~TkyLOChoiceStripe()
{
    // The sub-stripes are Qt children and go with the stripe; nothing of theirs may outlive it.
    for (TBranchState &state : FBranches)
        if (state.Stripe)
            state.Stripe->UnassignControls();
}

void TkyLOChoiceStripe::SetupChoice(const QString &first, const QString &second,
                                    const char *panelName, const char *firstName,
                                    const char *secondName, const char *markName,
                                    TChoiceRadios radios)
{
    FPanel->setObjectName(QString::fromLatin1(panelName));
    FRadios[0]->SetCaption(first);
    FRadios[0]->setObjectName(QString::fromLatin1(firstName));
    FRadios[1]->SetCaption(second);
    FRadios[1]->setObjectName(QString::fromLatin1(secondName));
    FMark->setObjectName(QString::fromLatin1(markName));
    FRadioRule = radios;
}

// Replaces the callbacks only; a sub-stripe already shown stays as it is. A branch other than 0 or
// 1 makes at() throw.
void TkyLOChoiceStripe::SetBranch(int branch, TLOChoiceBranch value)
{
    FBranches.at(branch).Branch = std::move(value);
}

void TkyLOChoiceStripe::AssignControls()
{
    TkyStripe::AssignControls();
    if (!ChoiceElement())
        return;
    // Read before the loop, so nothing AddBranch sets off can alter which branch it names. Branch
    // i answers to the stored value i + 1: a stored 2 shows branch 1 even when that holds no data.
    const int stored = StoredChoice();
    for (int i = 0; i < 2; ++i) {
        const TLOChoiceBranch &b = FBranches[i].Branch;
        if ((b.HoldsData && b.HoldsData()) || stored == i + 1)
            AddBranch(i);
    }
    const bool first = FBranches[0].Stripe, second = FBranches[1].Stripe;
    for (int i = 0; i < 2; ++i)
        FRadios[i]->SetCheckedSilent(false);
    // With both sub-stripes shown, or none, neither button is checked and UpdateChoice stores 0
    // over an earlier 1 or 2.
    if (first != second)
        FRadios[first ? 0 : 1]->SetCheckedSilent(true);
    UpdateChoice();
    UpdateChoiceError();
}

void TkyLOChoiceStripe::UnassignControls()
{
    RemoveBranchStripe(1);
    RemoveBranchStripe(0);
    // Reset silently, since going through CheckedFalse could ask the user and drop the data.
    for (TkyRadioButton *radio : FRadios)
        radio->SetCheckedSilent(false);
    ShowErrorMark(FMark, false);
    TkyStripe::UnassignControls();
}

void TkyLOChoiceStripe::IncreaseHeightBy(int increaseBy)
{
    // The height changes first, then the sub-stripes are stacked again, so the second follows when
    // the first has grown or shrunk.
    TkyStripe::IncreaseHeightBy(increaseBy);
    PlaceBranches();
}

void TkyLOChoiceStripe::PlaceBranches()
{
    // QRect::bottom() is the last row inside the panel, hence the + 1: a panel 30 high ends at row
    // 29 and the first sub-stripe starts at 30. If that one is 100 high, the second starts at 130.
    int top = FPanel->geometry().bottom() + 1;
    for (TBranchState &state : FBranches) {
        if (!state.Stripe)
            continue;
        state.Stripe->setGeometry(0, top, width(), state.Stripe->height());
        top += state.Stripe->height();
    }
}

void TkyLOChoiceStripe::AddBranch(int branch)
{
    TBranchState &state = FBranches.at(branch);
    const TLOChoiceBranch &b = state.Branch;
    if (!b.StripeClass || !b.Element)
        return;
    if (b.SwitchOn)
        b.SwitchOn();
    if (!state.Stripe) {
        // A control growing while the sub-stripe is made may have grown this stripe already.
        const int before = height();
        TkyStripe *stripe = b.StripeClass->Create(this);
        stripe->hide();
        stripe->resize(width(), stripe->height());
        // Set before the stripe grows, because IncreaseHeightBy calls PlaceBranches, which skips
        // branches without a sub-stripe.
        state.Stripe = stripe;
        // Adds only what is still lacking. From 30, with a sub-stripe of 100 and 20 already gained
        // during its creation, it adds 100 - (50 - 30) = 80 and ends at 130.
        IncreaseHeightBy(stripe->height() - (height() - before));
    }
    PlaceBranches();
    // A sub-stripe that was already there is bound anew, not made twice.
    state.Stripe->SetNodeHandler(b.Element());
    state.Stripe->AssignControls();
    if (TkyNodeHandler *notify = b.Notify ? b.Notify() : nullptr)
        notify->ChildNodeChanged();
    ArrangeTabOrder();
    state.Stripe->show();
}

void TkyLOChoiceStripe::RemoveBranchStripe(int branch)
{
    TBranchState &state = FBranches.at(branch);
    TkyStripe *stripe = state.Stripe;
    if (!stripe)
        return;
    // Cleared first, so that PlaceBranches no longer counts this sub-stripe while the height
    // changes.
    state.Stripe.clear();
    stripe->hide();
    stripe->UnassignControls();
    // The height is read after UnassignControls, so a sub-stripe that shrank while letting go
    // takes off only what it still has.
    IncreaseHeightBy(-stripe->height());
    // Deleted at once, not later from the event loop, so no caller may be running inside a handler
    // of this sub-stripe. The radio buttons sit on the panel and are not affected.
    delete stripe;
}

// Asks nothing: the question belongs to CheckedFalse, and a direct caller drops the data without
// it.
void TkyLOChoiceStripe::ClearAndRemove(int branch)
{
    const TLOChoiceBranch &b = FBranches.at(branch).Branch;
    if (b.SwitchOff)
        b.SwitchOff();
    RemoveBranchStripe(branch);
    if (b.Drop)
        b.Drop();
}

void TkyLOChoiceStripe::UpdateChoiceError()
{
    TkyNodeHandler *element = ChoiceElement();
    ShowErrorMark(FMark, element && ErrorsShown(element) && StoredChoice() == 0 &&
                             !FRadios[0]->Checked() && !FRadios[1]->Checked());
}

void TkyLOChoiceStripe::UpdateChoice()
{
    if (!ChoiceElement())
        return;
    StoreChoice(FRadios[0]->Checked() ? 1 : FRadios[1]->Checked() ? 2 : 0);
}

void TkyLOChoiceStripe::ArrangeTabOrder()
{
    // Qualified because the member of the same name hides the free function.
    founding::ArrangeTabOrder(FPanel, {FBranches[0].Stripe, FBranches[1].Stripe});
}

void TkyLOChoiceStripe::CheckedTrue(int branch, bool &allowChange)
{
    if (!ChoiceElement())
        return;
    const int other = 1 - branch;
    // Take a click on the second button under crUncheckOtherFirst while the first holds data:
    // SetChecked(false) leads to CheckedFalse(0), a No there keeps the first button checked, and
    // the second check below turns the click down.
    if (FRadios[other]->Checked()) {
        if (branch == 1 && FRadioRule == crSecondRefusedWhileFirstChecked) {
            allowChange = false;
            return;
        }
        FRadios[other]->SetChecked(false); // asks before data go
        if (FRadios[other]->Checked()) {
            allowChange = false;
            return;
        }
    } else if (FBranches[other].Stripe) {
        // A file holding both alternatives shows both with neither chosen: choosing one leaves
        // the other, asking before its data go.
        bool allowed = true;
        // Called directly, since the other button is already unchecked and unchecking it would
        // change nothing.
        CheckedFalse(other, allowed);
        if (!allowed) {
            allowChange = false;
            return;
        }
    }
    AddBranch(branch);
}

void TkyLOChoiceStripe::CheckedFalse(int branch, bool &allowChange)
{
    if (!ChoiceElement())
        return;
    const TLOChoiceBranch &b = FBranches.at(branch).Branch;
    // The question comes only when the branch holds data and has a ConfirmDrop; otherwise it is
    // left without asking.
    if (b.HoldsData && b.HoldsData() && b.ConfirmDrop && !b.ConfirmDrop()) {
        allowChange = false;
        return;
    }
    ClearAndRemove(branch);
}

} // namespace founding

#include "moc_lochoicestripe.cpp"
