#pragma once

#include "request/pages/general/kyaltceglista.h"

namespace request {

// Section 52: the other companies included in the consolidated annual report.
class TkyAlt52 : public TkyAltCegLista
{
    Q_OBJECT
public:
    explicit TkyAlt52(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt52>(); }
};

} // namespace request
