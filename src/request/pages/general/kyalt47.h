#pragma once

#include "request/pages/general/kyaltceglista.h"

namespace request {

// Section 47: the other companies of the recognised group.
class TkyAlt47 : public TkyAltCegLista
{
    Q_OBJECT
public:
    explicit TkyAlt47(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt47>(); }
};

} // namespace request
