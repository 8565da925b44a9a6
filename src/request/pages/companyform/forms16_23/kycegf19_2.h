#pragma once

#include "request/pages/companyform/kycegfpreviousseatpage.h"

namespace request {

// The previous seat of a European economic interest grouping that moved its seat here.
class TkyCegf19_2 : public TkyCegfPreviousSeatPage
{
    Q_OBJECT
public:
    explicit TkyCegf19_2(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf19_2>(); }
};

} // namespace request
