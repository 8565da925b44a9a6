#pragma once

#include "request/pages/members/kymemberpage.h"

namespace request {

class TAlrovat_16_02;
class TkyTermSzemelyXAdoNincsKulfoldiAzonosito;

// A member of the supervisory board of a water management association.
class TkyCegf16_2 : public TkyMemberPage
{
    Q_OBJECT
public:
    explicit TkyCegf16_2(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf16_2>(); }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

    request::TAlrovat_16_02 *FAlrovat_16_02 = nullptr; // the bound item, kept by SetNodeHandler

    request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito *kyTermSzemelyXAdoNincsKulfoldiAzonosito1;

protected:
    TMemberParts Parts() const override;
    void AdjustRequirements(bool propagate) override;
};

} // namespace request
