#pragma once

#include "request/pages/companyform/kycegftextpage.h"

namespace request {

// The type of a state enterprise.
class TkyCegf01_1 : public TkyCegfTextPage
{
    Q_OBJECT
public:
    explicit TkyCegf01_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf01_1>(); }
};

} // namespace request
