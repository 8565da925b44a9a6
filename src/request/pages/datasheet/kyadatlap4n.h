/*
 * Declares the section for the fee in a name reservation, whose number field stands between two
 * labels and is bound in AssignControls.
 */
#pragma once

#include "request/pages/requestpage.h"

class TkyLabel;
class TkyNumEdit;
#include "framework/paper/kysection.h"

namespace request {

// The fee of a name reservation.
class TkyAdatlap4N : public TkySection
{
    Q_OBJECT
public:
    explicit TkyAdatlap4N(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAdatlap4N>(); }
    void AssignControls() override;

    TkyLabel *kyLabel1;
    TkyNumEdit *kyNumEdit1;
    TkyLabel *kyLabel2;
};

} // namespace request
