#pragma once

#include "request/pages/general/kyaltaddresspage.h"

namespace request {

// Section 6: a site of the company (a Hungarian address).
class TkyAlt6 : public TkyAltAddressPage
{
    Q_OBJECT
public:
    explicit TkyAlt6(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt6>(); }
};

} // namespace request
