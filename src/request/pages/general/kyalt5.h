#pragma once

#include "request/pages/general/kyaltaddresspage.h"

namespace request {

// Section 5: the seat. Its deleted mark decides the seat's address checks, so they run again as
// soon as the mark changes. A company has one seat: its frame stays with it.
class TkyAlt5 : public TkyAltAddressPage
{
    Q_OBJECT
public:
    explicit TkyAlt5(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt5>(); }
    bool Unassignable() const override { return false; }
};

} // namespace request
