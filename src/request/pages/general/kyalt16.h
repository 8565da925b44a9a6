#pragma once

#include "request/pages/general/kyaltjogutodlas.h"

namespace request {

// Section 16: a domestic predecessor of a company formed by transformation.
class TkyAlt16 : public TkyAltJogutodlas
{
    Q_OBJECT
public:
    explicit TkyAlt16(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt16>(); }

protected:
    TElements Elements() const override;
};

} // namespace request
