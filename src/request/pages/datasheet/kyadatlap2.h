#pragma once

#include "request/pages/kybsection.h"

class TkyInfo;
class TkyLabel;
class TkyMemo;

namespace request {

// The company's name: the applicant's name in a registration, the name in a change, the
// reserved name in a name reservation.
class TkyAdatlap2 : public TkyBSection
{
    Q_OBJECT
public:
    explicit TkyAdatlap2(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAdatlap2>(); }
    void AssignControls() override;

    TkyLabel *kyLabel2;
    TkyMemo *kyMemo1;
    TkyInfo *kyInfo1;
};

} // namespace request
