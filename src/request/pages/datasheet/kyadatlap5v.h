#pragma once

#include "request/pages/datasheet/kyadatlap5.h"

namespace request {

// The costs and the fee of a change request.
class TkyAdatlap5V : public TkyAdatlap5Base
{
    Q_OBJECT
public:
    explicit TkyAdatlap5V(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAdatlap5V>(); }
};

} // namespace request
