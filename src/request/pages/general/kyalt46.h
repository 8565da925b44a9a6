#pragma once

#include "request/pages/general/kyaltfurtherpage.h"

namespace request {

// Section 46: the company's membership of a recognised group of companies.
class TkyAlt46 : public TkyAltFurtherPage
{
    Q_OBJECT
public:
    explicit TkyAlt46(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt46>(); }

    TkyLabel *kyLabel2;
    TkyCheckBox *kyCheckBox1;

protected:
    void BindControls(TAlrovat *item) override;
};

} // namespace request
