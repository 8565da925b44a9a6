#pragma once

#include "request/pages/members/kysharepage.h"

namespace request {

// The bonds with subscription rights a European company issued.
class TkyCegf20_5 : public TkyShareCountPage
{
    Q_OBJECT
public:
    explicit TkyCegf20_5(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf20_5>(); }
};

} // namespace request
