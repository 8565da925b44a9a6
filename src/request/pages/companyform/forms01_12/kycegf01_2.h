#pragma once

#include "request/pages/companyform/kycegftextpage.h"

namespace request {

// The form of management of a state enterprise.
class TkyCegf01_2 : public TkyCegfTextPage
{
    Q_OBJECT
public:
    explicit TkyCegf01_2(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf01_2>(); }
};

} // namespace request
