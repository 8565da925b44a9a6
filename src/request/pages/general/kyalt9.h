#pragma once

#include "framework/paper/pagebindings.h"
#include "request/pages/kybsection.h"

class TkyCheckBox;
class TkyLabel;
class TkyMemo;
class TkyTEAOR;
class TTEAORFiller;

namespace request {

// An activity of section 9: its code in the framed boxes and its name below. A typed code fills
// in the name. The page serves the further activities, one page each, chained by "Folytatás:".
// A request may hold hundreds of them, so the frame goes back to the pool when it is out of
// sight and is bound again to another activity: only the pages near the view are made.
class TkyAlt9 : public TkyBSection
{
    Q_OBJECT
public:
    explicit TkyAlt9(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt9>(); }
    bool Unassignable() const override { return true; }
    void AfterConstruction() override;
    void AssignControls() override;
    void UnassignControls() override;

    TkyLabel *kyLabel2;
    TkyTEAOR *kyTEAOR1;
    TkyMemo *kyMemo1;
    TkyCheckBox *kyCheckBox2; // "Folytatás:"; null on the main activity's page
    TTEAORFiller *TEAORFiller1;

private:
    TPageBindings FBindings;
};

// The main activity of section 9, the section's fixed first item: the activity page bound to that
// item, without a continue box (the further activities' page below continues the section).
class TkyAlt9Fixed : public TkyAlt9
{
    Q_OBJECT
public:
    explicit TkyAlt9Fixed(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt9Fixed>(); }
    bool Unassignable() const override { return false; }
    void AfterConstruction() override;
};

} // namespace request
