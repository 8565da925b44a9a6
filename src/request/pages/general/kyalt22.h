#pragma once

#include "request/pages/general/kyaltjogutodlas.h"

namespace request {

// Section 22: a domestic successor of the company (change requests only).
class TkyAlt22 : public TkyAltJogutodlas
{
    Q_OBJECT
public:
    explicit TkyAlt22(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt22>(); }

protected:
    TElements Elements() const override;
};

} // namespace request
