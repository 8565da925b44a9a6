#pragma once

#include "request/pages/members/kysharepage.h"

namespace request {

// The bonds with subscription rights a public company issued.
class TkyCegf10ny_7 : public TkyShareCountPage
{
    Q_OBJECT
public:
    explicit TkyCegf10ny_7(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf10ny_7>(); }
};

} // namespace request
