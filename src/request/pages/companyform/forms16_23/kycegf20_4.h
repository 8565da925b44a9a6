#pragma once

#include "request/pages/members/kysharepage.h"

namespace request {

// The convertible bonds a European company issued.
class TkyCegf20_4 : public TkyShareCountPage
{
    Q_OBJECT
public:
    explicit TkyCegf20_4(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf20_4>(); }
};

} // namespace request
