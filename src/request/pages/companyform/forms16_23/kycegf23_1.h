#pragma once

#include "request/pages/companyform/kycegfpreviousseatpage.h"

namespace request {

// The previous seat of a European cooperative society that moved its seat here.
class TkyCegf23_1 : public TkyCegfPreviousSeatPage
{
    Q_OBJECT
public:
    explicit TkyCegf23_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf23_1>(); }
};

} // namespace request
