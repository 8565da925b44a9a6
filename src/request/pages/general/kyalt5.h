#pragma once

#include "request/pages/general/kyaltaddresspage.h"

namespace request {

// Section 5: the seat. Its deleted mark decides the seat's address checks, so they run again as
// soon as the mark changes. A company has one seat, but a file may hold a section of many: the
// frame goes back to the pool as the sites' frames do.
class TkyAlt5 : public TkyAltAddressPage
{
    Q_OBJECT
public:
    explicit TkyAlt5(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt5>(); }
};

} // namespace request
