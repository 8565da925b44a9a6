#pragma once

#include "request/pages/kymemberpage.h"

namespace request {
class TAlrovat_07_01;
class TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito;
class TkyTermSzemelyXAdoNincsKulfoldiAzonosito;
} // namespace request

// A member of an association; a joining member may limit its liability.
class TkyCegf07_1 : public TkyMemberPage
{
    Q_OBJECT
public:
    explicit TkyCegf07_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf07_1>(); }
    request::TAlrovat_07_01 *Alrovat_07_01() const; // the bound item

    request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito *kyTermSzemelyXAdoNincsKulfoldiAzonosito1;
    request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito
        *kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1;
    TkyLabel *kyLabel8;       // joining date
    TkyDate *kyDate4;         // CsatlakozásIdőpontja, change requests only
    TkyLabel *kyLabel9;       // liability limitation
    TkyEdit *kyEdit1;         // FelelősségKorlátozása, change requests only
    TkyCheckBox *kyCheckBox1; // BizalmiVagyonkezelő

protected:
    TMemberParts Parts() const override;
    void AdjustRequirements(bool propagate) override;
    void BindMember(const TMemberParts &parts) override;
    void FreeRegistrationControls() override;
};
