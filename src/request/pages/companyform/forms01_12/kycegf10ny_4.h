#pragma once

#include "request/pages/members/kysharepage.h"

namespace request {

// The bearer shares of a public company by class (change requests only).
class TkyCegf10ny_4 : public TkyShareCountPage
{
    Q_OBJECT
public:
    explicit TkyCegf10ny_4(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf10ny_4>(); }
};

} // namespace request
