#pragma once

#include "request/pages/members/kysharepage.h"

namespace request {

// The convertible bonds a public company issued.
class TkyCegf10ny_6 : public TkyShareCountPage
{
    Q_OBJECT
public:
    explicit TkyCegf10ny_6(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf10ny_6>(); }
};

} // namespace request
