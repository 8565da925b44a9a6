#pragma once

#include "request/pages/kychangerowpage.h"

class TkyCheckBox;
class TkyDate;
class TkyEdit;
class TkyLabel;
class TkyMemo;
class TkyNumEdit;
class TkyZipNoHandler;

namespace request {

class TAlrovat_18_02;
class TkyAddress;
class TkyTermSzemelyAdoCsakMagyarAzonosito;

// An independent court bailiff who is a member of a bailiff office, with the voting right and
// the place of service.
class TkyCegf18_2 : public TkyChangeRowPage
{
    Q_OBJECT
public:
    explicit TkyCegf18_2(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf18_2>(); }
    void AfterConstruction() override;
    void AssignControls() override;

    TkyLabel *kyLabel2; // the titles
    TkyLabel *kyLabel3;
    request::TkyTermSzemelyAdoCsakMagyarAzonosito *kyTermSzemelyAdoCsakMagyarAzonosito1;
    TkyLabel *kyLabel4;
    TkyNumEdit *kyNumEdit2; // SzavazatiJogTerjedelme
    TkyLabel *kyLabel6;     // "%"
    TkyLabel *kyLabel7;     // the place of service
    TkyLabel *kyLabel8;
    TkyMemo *kyMemo1; // BíróságNeve
    TkyLabel *kyLabel9;
    TkyZipNoHandler *kyZipNoHandler1; // JelzőSzám
    request::TkyAddress *kyAddress1;  // TagoltCím, Hungarian
    TkyLabel *kyLabel10;
    TkyEdit *kyEdit4; // IlletékességKiterjesztése
    TkyLabel *kyLabel12;
    TkyDate *kyDate1; // Jogviszony/Kezdete
    TkyLabel *kyLabel13;
    TkyDate *kyDate2;   // Jogviszony/Vége
    TkyLabel *kyLabel5; // "A változás időpontja:"
    TkyDate *kyDate3;
    TkyCheckBox *kyCheckBox8; // "Törölve:"
    TkyCheckBox *kyCheckBox9; // "Folytatás:"
};

} // namespace request
