#pragma once

#include "request/pages/general/kyaltfurtherpage.h"

namespace request {

// Section 48: the company's public-benefit status. The date row shows when the status was
// acquired; change requests also show when it was removed.
class TkyAlt48 : public TkyAltFurtherPage
{
    Q_OBJECT
public:
    explicit TkyAlt48(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt48>(); }

    TkyLabel *kyLabel2;
    TkyLabel *kyLabel3;
    TkyDate *kyDate2;

protected:
    void BindControls(TAlrovat *item) override;
    void FreeRegistrationControls() override;
};

} // namespace request
