#pragma once

#include "request/pages/kychangerowpage.h"

class TkyCheckBox;
class TkyDate;
class TkyEdit;
class TkyLabel;
class TkyRadioButtonGroup;

namespace request {

class TAlrovat_11_01;
class TkyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito;

// The member of a sole trader company: the owner or the owner's legal representative.
class TkyCegf11_1 : public TkyChangeRowPage
{
    Q_OBJECT
public:
    explicit TkyCegf11_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf11_1>(); }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    void AfterConstruction() override;
    void AssignControls() override;

    request::TkyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito
        *kyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito1;
    // EgyéniCégTagja: its two members are check boxes, of which at most one is ticked.
    TkyRadioButtonGroup *kyRadioButtonGroup1;
    TkyCheckBox *kyCheckBox3;
    TkyCheckBox *kyCheckBox4;
    TkyLabel *kyLabel3;
    TkyEdit *kyEdit1; // EgyéniVállalkozóiNyilvántartásiSzám
    TkyLabel *kyLabel11;
    TkyDate *kyDate3;
    TkyCheckBox *kyCheckBox8; // "Törölve:"
    TkyCheckBox *kyCheckBox9; // "Folytatás:"

    request::TAlrovat_11_01 *Alrovat_11_01 = nullptr; // Not owned.
};

} // namespace request
