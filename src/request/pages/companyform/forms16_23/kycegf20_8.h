#pragma once

#include "request/pages/companyform/kycegfradiopage.h"

namespace request {

// The type of management of a European company.
class TkyCegf20_8 : public TkyCegfRadioPage
{
    Q_OBJECT
public:
    explicit TkyCegf20_8(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf20_8>(); }
};

} // namespace request
