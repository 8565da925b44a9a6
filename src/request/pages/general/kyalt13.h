#pragma once

#include "request/pages/kypoolablesection.h"

class TkyCheckBox;
class TkyDate;
class TkyEdit;
class TkyLabel;
class TkyRadioButton;
class TkyRadioButtonGroup;

namespace request {

class TAlrovat_13;
class TkyDigitalSigningCertificate;
class TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito;
class TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito;
class TkyTisztseg;

// Section 13: a person or organisation entitled to represent the company, with the way of
// representation, the position, the signer's certificate (inside the person's block) and the
// legal relationship. A request may hold many, so the frame goes back to the pool and is bound
// again to other items.
class TkyAlt13 : public TkyPoolableSection
{
    Q_OBJECT
public:
    explicit TkyAlt13(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt13>(); }
    void AfterConstruction() override;
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    void AssignControls() override;

    request::TAlrovat_13 *Alrovat13() const { return FAlrovat13; }

    TkyLabel *kyLabel2; // "A képviseletre jogosult(ak) adatai:"
    TkyLabel *kyLabel3; // "A képviselet módja:"
    TkyRadioButtonGroup *kyRadioButtonGroup1;
    TkyRadioButton *kyRadioButton1;
    TkyRadioButton *kyRadioButton2;
    TkyRadioButton *kyRadioButton3;
    TkyCheckBox *kyCheckBox1;
    TkyLabel *kyLabel4;
    TkyEdit *kyEdit1;
    request::TkyTisztseg *kyTisztseg;
    request::TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito
        *kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1;
    request::TkyDigitalSigningCertificate *kyDigitalSigningCertificate1;
    TkyLabel *kyLabel5; // "A cég képviseletére feljogosított szervezet adatai:"
    request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito
        *kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1;
    TkyCheckBox *kyCheckBox2;
    TkyLabel *kyLabel6;
    TkyDate *kyDate1;
    TkyLabel *kyLabel7;
    TkyDate *kyDate2;
    TkyLabel *kyLabel11;
    TkyDate *kyDate3;
    TkyCheckBox *kyCheckBox8; // "Törölve:"
    TkyCheckBox *kyCheckBox9; // "Folytatás:"

private:
    request::TAlrovat_13 *FAlrovat13 = nullptr; // not owned
};

} // namespace request
