#pragma once

#include "request/pages/general/kyaltfurtherpage.h"

namespace request {

// Section 25: the decision to dissolve the company without a successor (change requests only).
// The date row shows the date of the decision.
class TkyAlt25 : public TkyAltFurtherPage
{
    Q_OBJECT
public:
    explicit TkyAlt25(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt25>(); }

    TkyLabel *kyLabel2;

protected:
    void BindControls(TAlrovat *item) override;
};

} // namespace request
