#pragma once

#include "request/pages/kybsection.h"

class TkyFirmRegNo;
class TkyLabel;

namespace request {

// The court decision number of the name reservation, in a change request.
class TkyAdatlap1V2 : public TkyBSection
{
    Q_OBJECT
public:
    explicit TkyAdatlap1V2(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAdatlap1V2>(); }
    void AssignControls() override;

    TkyFirmRegNo *kyFirmRegNo1;
    TkyLabel *kyLabel2;
};

} // namespace request
