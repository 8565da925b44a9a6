#pragma once

#include "request/pages/companyform/kycegfforeignenterprisepage.h"

namespace request {

// A European economic interest grouping with its seat abroad, of its Hungarian establishment.
class TkyCegf22_1 : public TkyCegfForeignEnterprisePage
{
    Q_OBJECT
public:
    explicit TkyCegf22_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf22_1>(); }
};

} // namespace request
