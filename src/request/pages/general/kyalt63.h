#pragma once

#include "request/pages/general/kyalttokeegyesito.h"

namespace request {

// Section 63: a predecessor in a cross-border transformation of capital companies.
class TkyAlt63 : public TkyAltTokeegyesito
{
    Q_OBJECT
public:
    explicit TkyAlt63(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt63>(); }

protected:
    TElements Elements() const override;
};

} // namespace request
