#pragma once

#include "request/pages/kypledgepage.h"

namespace request {
class TAlrovat_09_04;
}

// A sub-pledge on a pledge of a business share.
class TkyCegf09_4 : public TkyPledgePage
{
    Q_OBJECT
public:
    explicit TkyCegf09_4(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf09_4>(); }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

private:
    request::TAlrovat_09_04 *FAlrovat_09_04 = nullptr; // Not owned.
};
