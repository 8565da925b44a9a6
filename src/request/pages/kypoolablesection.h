#pragma once

#include "request/pages/kychangerowpage.h"

class QWidget;
class TkyCheckBox;

namespace request {

// The base of the pages that may go back to the stripe pool (the officer and member pages of
// which a request may hold many). Their frames pass through any number of rounds of binding and
// unbinding, so:
// - the once-per-frame work (continue box, block properties, controls moved into blocks) is done
//   in AfterConstruction;
// - the adjustment to the request kind runs at the first binding only (a reused frame never
//   frees or moves its controls twice);
// - every binding is recorded and UnassignControls undoes them, the last one first.
class TkyPoolableSection : public TkyChangeRowPage
{
    Q_OBJECT
public:
    explicit TkyPoolableSection(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyPoolableSection>(); }
    bool Unassignable() const override { return true; }
    void UnassignControls() override;

    int BindingCount() const { return FBindings.Count(); }

protected:
    // The page's own change row, when it named one.
    using TkyChangeRowPage::BindChangeControls;
    // The change date and the "Törölve:" box, bound in change requests only (freed controls are
    // null and bind nothing). The box writes "true" or "false".
    void BindChangeControls(IkyXMLHandlerComponent *changeDate, IkyXMLInputControl *dateControl,
                            TkyCheckBox *deletedBox);
    TPageBindings *Bindings() override { return &FBindings; }

    TPageBindings FBindings;
};

} // namespace request
