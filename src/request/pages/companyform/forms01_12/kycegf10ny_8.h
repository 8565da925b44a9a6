#pragma once

#include "request/pages/companyform/kycegftextpage.h"

namespace request {

// How and where a public company limited by shares publishes its notices.
class TkyCegf10ny_8 : public TkyCegfTextPage
{
    Q_OBJECT
public:
    explicit TkyCegf10ny_8(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf10ny_8>(); }
};

} // namespace request
