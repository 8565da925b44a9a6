#pragma once

#include "request/pages/companyform/kycegfradiopage.h"

namespace request {

// The type of management of a private company limited by shares.
class TkyCegf10z_9 : public TkyCegfRadioPage
{
    Q_OBJECT
public:
    explicit TkyCegf10z_9(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf10z_9>(); }
};

} // namespace request
