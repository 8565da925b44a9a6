#pragma once

#include "request/pages/kychangerowpage.h"

class TkyCheckBox;
class TkyDate;
class TkyLabel;
class TkyNumEdit;

namespace request {

class TAlrovat_21_01;
class TkyAddress;
class TkyTermSzemelyXSzuletesiIdoAdo;

// A notary who is a member of a notary office, with the voting right and the office address.
class TkyCegf21_1 : public TkyChangeRowPage
{
    Q_OBJECT
public:
    explicit TkyCegf21_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf21_1>(); }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    void AfterConstruction() override;
    void AssignControls() override;

    TkyLabel *kyLabel2; // the titles
    TkyLabel *kyLabel3;
    request::TkyTermSzemelyXSzuletesiIdoAdo *kyTermSzemelyXSzuletesiIdoAdo1;
    TkyLabel *kyLabel4;
    TkyNumEdit *kyNumEdit2;          // KözjegyzőTagokAdatai/SzavazatiJogTerjedelme
    TkyLabel *kyLabel6;              // "%"
    request::TkyAddress *kyAddress1; // KözjegyzőTagokAdatai/TagoltCím, Hungarian
    TkyCheckBox *kyCheckBox3;        // BizalmiVagyonkezelő
    TkyLabel *kyLabel11;
    TkyDate *kyDate1;         // VáltozásIdőpontja
    TkyCheckBox *kyCheckBox1; // "Törölve:"
    TkyCheckBox *kyCheckBox2; // "Folytatás:"

    request::TAlrovat_21_01 *FAlrovat_21_01 = nullptr; // Not owned.
};

} // namespace request
