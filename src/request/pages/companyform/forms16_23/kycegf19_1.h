#pragma once

#include "request/pages/members/kymemberpage.h"

namespace request {

class TAlrovat_19_01;
class TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito;
class TkyTermSzemelyXAdoNincsKulfoldiAzonosito;

// A member of a European economic interest grouping; a joining member may limit its liability.
class TkyCegf19_1 : public TkyMemberPage
{
    Q_OBJECT
public:
    explicit TkyCegf19_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf19_1>(); }
    request::TAlrovat_19_01 *Alrovat_19_01() const; // the bound item

    request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito *kyTermSzemelyXAdoNincsKulfoldiAzonosito1;
    request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito
        *kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1;
    TkyCheckBox *kyCheckBox1; // BizalmiVagyonkezelő
    TkyLabel *kyLabel8;       // joining date
    TkyDate *kyDate4;         // CsatlakozásIdőpontja, change requests only
    TkyLabel *kyLabel9;       // liability limitation
    TkyEdit *kyEdit1;         // FelelősségKorlátozása

protected:
    TMemberParts Parts() const override;
    void AdjustRequirements(bool propagate) override;
    void FreeRegistrationControls() override;
    void BindMember(const TMemberParts &parts) override;
};

} // namespace request
