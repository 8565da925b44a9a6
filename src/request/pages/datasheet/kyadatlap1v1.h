#pragma once

#include "request/pages/kybsection.h"

class TkyFirmRegNo;
class TkyInfo;
class TkyLabel;

namespace request {

// The company registration number: the request's attribute in a change request, the data
// sheet's element in a name reservation.
class TkyAdatlap1V1 : public TkyBSection
{
    Q_OBJECT
public:
    explicit TkyAdatlap1V1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAdatlap1V1>(); }
    void AssignControls() override;

    TkyFirmRegNo *kyFirmRegNo1;
    TkyLabel *kyLabel2;
    TkyInfo *kyInfo1;
};

} // namespace request
