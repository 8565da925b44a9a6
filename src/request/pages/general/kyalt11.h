/*
 * Declares a page whose constructor creates the controls and whose AssignControls ties the two
 * input fields to the request's nodes.
 */
#pragma once

#include "request/pages/general/kyaltpage.h"

class TkyEdit;
class TkyLabel;
class TkyNumEdit;

namespace request {

// Section 11: the registered capital, its amount and currency.
class TkyAlt11 : public TkyAltPage
{
    Q_OBJECT
public:
    explicit TkyAlt11(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt11>(); }
    void AssignControls() override;

    TkyLabel *kyLabel2;
    TkyLabel *kyLabel3;
    // The page is its parent, so Qt's object tree owns it.
    TkyNumEdit *kyNumEdit2;
    TkyLabel *kyLabel4;
    TkyEdit *kyEdit1;
};

} // namespace request
