#pragma once

#include "request/pages/kybsection.h"

namespace request {

class TkyAddress;

// The company's registered seat: the applicant's address in a registration, the data sheet's
// address in a change and a name reservation, always a Hungarian one.
class TkyAdatlap3 : public TkyBSection
{
    Q_OBJECT
public:
    explicit TkyAdatlap3(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAdatlap3>(); }
    void AssignControls() override;

    request::TkyAddress *kyAddress1;
};

} // namespace request
