#pragma once

#include "request/pages/kypledgepage.h"

namespace request {
class TAlrovat_09_02;
}

// A pledge on a business share, with the amount it secures.
class TkyCegf09_2 : public TkyPledgePage
{
    Q_OBJECT
public:
    explicit TkyCegf09_2(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf09_2>(); }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

protected:
    void BindSecuredAmount() override;

private:
    request::TAlrovat_09_02 *FAlrovat_09_02 = nullptr; // Not owned.
};
