#pragma once

#include "request/pages/members/kysharepage.h"

namespace request {

// The convertible bonds a private company issued.
class TkyCegf10z_6 : public TkyShareCountPage
{
    Q_OBJECT
public:
    explicit TkyCegf10z_6(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf10z_6>(); }
};

} // namespace request
