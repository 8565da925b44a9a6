#pragma once

#include "request/pages/companyform/kycegfforeignenterprisepage.h"

namespace request {

// The foreign enterprise of a Hungarian branch.
class TkyCegf17_1 : public TkyCegfForeignEnterprisePage
{
    Q_OBJECT
public:
    explicit TkyCegf17_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf17_1>(); }
};

} // namespace request
