#pragma once

#include "request/pages/datasheet/kyadatlap5.h"

namespace request {

// The costs and the fee of a registration request.
class TkyAdatlap5B : public TkyAdatlap5Base
{
    Q_OBJECT
public:
    explicit TkyAdatlap5B(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAdatlap5B>(); }
};

} // namespace request
