#pragma once

#include "request/pages/companyform/kycegfregisterkeeperpage.h"

namespace request {

// The court or authority that keeps the register of the foreign enterprise of a branch.
class TkyCegf17_2 : public TkyCegfRegisterKeeperPage
{
    Q_OBJECT
public:
    explicit TkyCegf17_2(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf17_2>(); }
};

} // namespace request
