#pragma once

#include "request/pages/companyform/kycegfpreviousseatpage.h"

namespace request {

// The previous seat of a European company that moved its seat here.
class TkyCegf20_7 : public TkyCegfPreviousSeatPage
{
    Q_OBJECT
public:
    explicit TkyCegf20_7(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf20_7>(); }
};

} // namespace request
