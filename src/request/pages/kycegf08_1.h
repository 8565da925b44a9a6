#pragma once

#include "request/pages/kymemberpage.h"

namespace request {
class TAlrovat_08_01;
class TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito;
class TkyTermSzemelyXAdoNincsKulfoldiAzonosito;
} // namespace request

// A member of a joint venture; a joining member may limit its liability.
class TkyCegf08_1 : public TkyMemberPage
{
    Q_OBJECT
public:
    explicit TkyCegf08_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf08_1>(); }
    request::TAlrovat_08_01 *Alrovat_08_01() const; // the bound item

    request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito *kyTermSzemelyXAdoNincsKulfoldiAzonosito1;
    request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito
        *kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1;
    TkyLabel *kyLabel8; // joining date
    TkyDate *kyDate4;   // CsatlakozásIdőpontja, change requests only
    TkyLabel *kyLabel9; // liability limitation
    TkyEdit *kyEdit1;   // FelelősségKorlátozása, change requests only

protected:
    TMemberParts Parts() const override;
    void AdjustRequirements(bool propagate) override;
    void BindMember(const TMemberParts &parts) override;
    void FreeRegistrationControls() override;
};
