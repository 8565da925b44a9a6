#pragma once

#include "request/pages/kyaltjogutodlas.h"

namespace request {
class TAlrovat_16;
}

// Section 16: a domestic predecessor of a company formed by transformation.
class TkyAlt16 : public TkyAltJogutodlas
{
    Q_OBJECT
public:
    explicit TkyAlt16(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt16>(); }

    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

    request::TAlrovat_16 *FAlrovat16 = nullptr;

protected:
    TElements Elements() const override;
};
