#pragma once

#include "framework/paper/kystripe.h"

#include <QPointer>
#include <QString>

#include <array>
#include <functional>

class QWidget;
class TkyRadioButton;
class kyShape;

namespace founding {

class TNamedSequence;

// One alternative of a choice stripe: its radio button, the sub-stripe shown while it is chosen
// (made on demand) and what choosing and leaving it does to the model.
struct TLOChoiceBranch
{
    // The class of the sub-stripe, made under the panel when the branch is added.
    const TkyStripeClass *StripeClass = nullptr;
    // The element the sub-stripe binds.
    std::function<TkyNodeHandler *()> Element;
    // The branch holds data: it is shown when bound, and leaving it asks first.
    std::function<bool()> HoldsData;
    // Asked before data are dropped; true goes on.
    std::function<bool()> ConfirmDrop;
    // Before the sub-stripe is bound: the branch becomes required.
    std::function<void()> SwitchOn;
    // Leaving the branch: SwitchOff before the sub-stripe goes, Drop after it went.
    std::function<void()> SwitchOff;
    std::function<void()> Drop;
    // Told with ChildNodeChanged once the sub-stripe is bound.
    std::function<TkyNodeHandler *()> Notify;
};

// A branch that is one optional element: chosen, it is mandatory with its status display on;
// left, it is optional again and cleared.
TLOChoiceBranch ElementBranch(const TkyStripeClass *stripeClass,
                              std::function<TkyNodeHandler *()> element,
                              std::function<bool()> confirmDrop);
// A branch that is a list of items held by holder (the sub-stripe binds the holder): chosen, the
// list's minimum becomes 1; left, it becomes 0, every item but the first is deleted and the first
// is cleared.
TLOChoiceBranch ListBranch(const TkyStripeClass *stripeClass,
                           std::function<TkyNodeHandler *()> holder,
                           std::function<TNamedSequence *()> sequence,
                           std::function<bool()> confirmDrop);

// How the two radio buttons of a choice treat each other.
enum TChoiceRadios {
    // Checking either button first unchecks the other (which may ask), and is refused when the
    // other stays checked.
    crUncheckOtherFirst,
    // The same for the first button; the second is refused while the first is checked (the user
    // unchecks the first one by clicking it).
    crSecondRefusedWhileFirstChecked,
};

// The choice between two alternatives of one element (natural person or firm, managing directors
// or chief executive, ...): a panel of two radio buttons with a red frame shown while no
// alternative is chosen, and below it the sub-stripe of each chosen alternative, made on demand
// and freed when the alternative is left. Leaving an alternative that holds data asks first; a No
// keeps the radio button, the sub-stripe and the data.
//
// A choice stripe is bound as the section stripes are (subclasses use TkyLOFrame over it): its
// AssignControls shows the alternatives that hold data or match the stored choice, checks the
// radio button of a single one and stores the choice; UnassignControls frees the sub-stripes
// without touching their elements.
class TkyLOChoiceStripe : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkyLOChoiceStripe(QWidget *parent = nullptr);
    ~TkyLOChoiceStripe() override;

    QWidget *Panel() const { return FPanel; }
    kyShape *ChoiceMark() const { return FMark; }
    TkyRadioButton *Radio(int branch) const { return FRadios.at(branch); }
    // The sub-stripe of a branch; null while the branch is not shown.
    TkyStripe *BranchStripe(int branch) const { return FBranches.at(branch).Stripe; }

    void AssignControls() override;
    void UnassignControls() override;
    void IncreaseHeightBy(int increaseBy) override;

    // Shows a branch: makes it required, makes its sub-stripe when there is none, places it,
    // binds it and notifies its element.
    void AddBranch(int branch);
    // Leaves a branch: switched off, its sub-stripe removed, its data dropped.
    void ClearAndRemove(int branch);
    // Shows the choice frame exactly while the choice is bound, its errors are shown and nothing
    // is chosen.
    void UpdateChoiceError();
    // The panel, then the first shown branch, then the second.
    virtual void ArrangeTabOrder();

protected:
    // The design: the panel's captions and names, and how the radio buttons behave.
    void SetupChoice(const QString &first, const QString &second, const char *panelName,
                     const char *firstName, const char *secondName, const char *markName,
                     TChoiceRadios radios);
    void SetBranch(int branch, TLOChoiceBranch value);
    // The element of the choice; null while unbound.
    virtual TkyNodeHandler *ChoiceElement() const = 0;
    // The stored choice: 0 none, 1 the first branch, 2 the second.
    virtual int StoredChoice() const = 0;
    virtual void StoreChoice(int value) = 0;
    // The stored choice := the checked radio button.
    void UpdateChoice();

private:
    struct TBranchState
    {
        TLOChoiceBranch Branch;
        QPointer<TkyStripe> Stripe; // owned (a Qt child) while shown
    };
    void RemoveBranchStripe(int branch);
    void PlaceBranches();
    void CheckedTrue(int branch, bool &allowChange);
    void CheckedFalse(int branch, bool &allowChange);

    QWidget *FPanel;
    kyShape *FMark;
    std::array<TkyRadioButton *, 2> FRadios;
    std::array<TBranchState, 2> FBranches;
    TChoiceRadios FRadioRule = crUncheckOtherFirst;
};

} // namespace founding
