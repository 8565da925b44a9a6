#pragma once

#include "request/pages/members/kyrepresentativepage.h"

namespace request {

class TAlrovat_12_03;

// A person or body entitled to represent the foreign enterprise of a commercial representation.
class TkyCegf12_3 : public TkyRepresentativePage
{
    Q_OBJECT
public:
    explicit TkyCegf12_3(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf12_3>(); }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

    request::TAlrovat_12_03 *FAlrovat_12_03 = nullptr; // the bound item, kept by SetNodeHandler

protected:
    request::TRepresentativeItem *RepresentativeItem() const override;
};

} // namespace request
