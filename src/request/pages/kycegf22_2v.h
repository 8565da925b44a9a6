#pragma once

#include "request/pages/kymemberpage.h"

namespace request {
class TAlrovat_22_02;
class TkyNemTermSzemelyX;
class TkyTermSzemelyXAdoNincsKulfoldiAzonosito;
} // namespace request

// A person or body entitled to represent a European economic interest grouping with its seat
// abroad, in a change request.
class TkyCegf22_2v : public TkyMemberPage
{
    Q_OBJECT
public:
    explicit TkyCegf22_2v(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf22_2v>(); }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

    request::TAlrovat_22_02 *FAlrovat_22_02 = nullptr; // the bound item, kept by SetNodeHandler

    request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito *kyTermSzemelyXAdoNincsKulfoldiAzonosito1;
    request::TkyNemTermSzemelyX *kyNemTermSzemelyX1;

protected:
    TMemberParts Parts() const override;
    void AdjustRequirements(bool propagate) override;
};
