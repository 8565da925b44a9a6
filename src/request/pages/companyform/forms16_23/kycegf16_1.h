#pragma once

#include "request/pages/companyform/kycegfradiopage.h"

namespace request {

// The type of a water management association.
class TkyCegf16_1 : public TkyCegfRadioPage
{
    Q_OBJECT
public:
    explicit TkyCegf16_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf16_1>(); }
};

} // namespace request
