#pragma once

#include "request/pages/members/kyrepresentativepage.h"

namespace request {

class TAlrovat_17_03;

// An executive officer of the Hungarian branch of a foreign enterprise.
class TkyCegf17_3 : public TkyRepresentativePage
{
    Q_OBJECT
public:
    explicit TkyCegf17_3(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf17_3>(); }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

    request::TAlrovat_17_03 *FAlrovat_17_03 = nullptr; // the bound item, kept by SetNodeHandler

protected:
    request::TRepresentativeItem *RepresentativeItem() const override;
};

} // namespace request
