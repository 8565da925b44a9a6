#pragma once

#include "request/pages/companyform/kycegfregisterkeeperpage.h"

namespace request {

// The court or authority that keeps the register of the foreign enterprise of a commercial
// representation.
class TkyCegf12_2 : public TkyCegfRegisterKeeperPage
{
    Q_OBJECT
public:
    explicit TkyCegf12_2(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf12_2>(); }
};

} // namespace request
