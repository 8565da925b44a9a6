#pragma once

#include "request/pages/members/kyrepresentativepage.h"

namespace request {

class TAlrovat_22_02;

// A person or body entitled to represent a European economic interest grouping with its seat
// abroad, in a change request.
class TkyCegf22_2v : public TkyRepresentativePage
{
    Q_OBJECT
public:
    explicit TkyCegf22_2v(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf22_2v>(); }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

    request::TAlrovat_22_02 *FAlrovat_22_02 = nullptr; // the bound item, kept by SetNodeHandler

protected:
    request::TRepresentativeItem *RepresentativeItem() const override;
};

} // namespace request
