#pragma once

#include "request/pages/kymemberpage.h"

namespace request {
class TAlrovat_17_03;
class TkyNemTermSzemelyX;
class TkyTermSzemelyXAdoNincsKulfoldiAzonosito;
} // namespace request

// An executive officer of the Hungarian branch of a foreign enterprise.
class TkyCegf17_3 : public TkyMemberPage
{
    Q_OBJECT
public:
    explicit TkyCegf17_3(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf17_3>(); }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

    request::TAlrovat_17_03 *FAlrovat_17_03 = nullptr; // the bound item, kept by SetNodeHandler

    request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito *kyTermSzemelyXAdoNincsKulfoldiAzonosito1;
    request::TkyNemTermSzemelyX *kyNemTermSzemelyX1;

protected:
    TMemberParts Parts() const override;
    void AdjustRequirements(bool propagate) override;
};
