/*
 * Declares a data-sheet page with two register-number fields, three check boxes and their
 * explanations, all created as children of the page, so Qt deletes them with it.
 */
#pragma once

#include "request/pages/kybsection.h"

class TkyCheckBox;
class TkyFirmRegNo;
class TkyInfo;
class TkyLabel;

namespace request {

// The procedure data of a registration request.
class TkyAdatlap1B : public TkyBSection
{
    Q_OBJECT
public:
    explicit TkyAdatlap1B(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAdatlap1B>(); }
    void AssignControls() override;

    TkyLabel *kyLabel2;
    // Bound to "NévfoglalásiHatározat".
    TkyFirmRegNo *kyFirmRegNo1;
    TkyCheckBox *kyCheckBox1;
    TkyLabel *kyLabel3;
    // Bound to "Cégjegyzékszám", the number from an earlier request.
    TkyFirmRegNo *kyFirmRegNo2;
    TkyCheckBox *kyCheckBox2;
    TkyCheckBox *kyCheckBox4;
    TkyInfo *kyInfo1;
    TkyInfo *kyInfo2;
    TkyInfo *kyInfo3;
};

} // namespace request
