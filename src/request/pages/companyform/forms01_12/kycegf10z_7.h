#pragma once

#include "request/pages/members/kysharepage.h"

namespace request {

// The bonds with subscription rights a private company issued.
class TkyCegf10z_7 : public TkyShareCountPage
{
    Q_OBJECT
public:
    explicit TkyCegf10z_7(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf10z_7>(); }
};

} // namespace request
