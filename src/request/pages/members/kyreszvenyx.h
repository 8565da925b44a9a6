#pragma once

#include "framework/paper/kystripe.h"

class TkyEdit;
class TkyLabel;

namespace request {

class TkyReszveny;

// A class of shares: its kind, class and series, the count stripe over the same element, and its
// name. Share pages embed it and hand it their "RészvényAdatok"; it binds in SetNodeHandler.
class TkyReszvenyX : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkyReszvenyX(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return StripeClass<TkyReszvenyX>(); }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

    TkyLabel *kyLabel1;
    TkyEdit *kyEdit1; // Részvényfajta
    TkyLabel *kyLabel2;
    TkyEdit *kyEdit2; // Részvényosztály
    TkyLabel *kyLabel3;
    TkyEdit *kyEdit3; // Sorozatszám
    TkyReszveny *kyReszveny1;
    TkyLabel *kyLabel4;
    TkyEdit *kyEdit4; // Név
};

} // namespace request
