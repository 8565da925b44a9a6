#pragma once

#include "request/pages/companyform/kycegfradiopage.h"

namespace request {

// Whether the articles of a European company restrict the transfer of shares.
class TkyCegf20_10 : public TkyCegfRadioPage
{
    Q_OBJECT
public:
    explicit TkyCegf20_10(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf20_10>(); }
};

} // namespace request
