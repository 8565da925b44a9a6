#pragma once

#include "request/pages/general/kyaltaddresspage.h"

namespace request {

// Section 7: a branch of the company (a Hungarian or foreign address).
class TkyAlt7 : public TkyAltAddressPage
{
    Q_OBJECT
public:
    explicit TkyAlt7(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt7>(); }
};

} // namespace request
