#pragma once

#include "request/pages/companyform/kycegfradiopage.h"

namespace request {

// Whether the articles of a private company limited by shares restrict the transfer of shares.
class TkyCegf10z_3 : public TkyCegfRadioPage
{
    Q_OBJECT
public:
    explicit TkyCegf10z_3(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf10z_3>(); }
};

} // namespace request
