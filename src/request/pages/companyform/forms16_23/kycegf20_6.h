#pragma once

#include "request/pages/companyform/kycegftextpage.h"

namespace request {

// How and where a European company publishes its notices.
class TkyCegf20_6 : public TkyCegfTextPage
{
    Q_OBJECT
public:
    explicit TkyCegf20_6(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf20_6>(); }
};

} // namespace request
