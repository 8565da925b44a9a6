/*
 * Declares a section page with two number edits among five labels and an initially null data sheet
 * pointer.
 */
#pragma once

#include "request/pages/requestpage.h"

class TkyLabel;
class TkyNumEdit;
#include "framework/paper/kysection.h"

namespace request {
class TAdatlapBaseBV;
}

// The costs and the fee of a change request.
class TkyAdatlap5V : public TkySection
{
    Q_OBJECT
public:
    explicit TkyAdatlap5V(QWidget *parent = nullptr);

    // PageClass is given this very class, so a subclass that inherits the override would report
    // TkyAdatlap5V.
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAdatlap5V>(); }
    void AssignControls() override;

    TkyLabel *kyLabel1;
    TkyLabel *kyLabel2;
    TkyNumEdit *kyNumEdit1;
    TkyLabel *kyLabel3;
    TkyLabel *kyLabel4;
    TkyNumEdit *kyNumEdit2;
    TkyLabel *kyLabel5;
    request::TAdatlapBaseBV *Adatlap = nullptr; // not owned
};
