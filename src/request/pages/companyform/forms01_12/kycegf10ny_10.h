#pragma once

#include "request/pages/members/kysharepage.h"

namespace request {

// A class of the shares of a public company.
class TkyCegf10ny_10 : public TkyShareClassPage
{
    Q_OBJECT
public:
    explicit TkyCegf10ny_10(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf10ny_10>(); }
};

} // namespace request
