#pragma once

#include "request/pages/general/kyalttokeegyesito.h"

namespace request {

// Section 64: a successor in a cross-border transformation of capital companies (change requests
// only).
class TkyAlt64 : public TkyAltTokeegyesito
{
    Q_OBJECT
public:
    explicit TkyAlt64(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt64>(); }

protected:
    TElements Elements() const override;
};

} // namespace request
