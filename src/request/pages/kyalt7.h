#pragma once

#include "request/pages/kyaltpage.h"

namespace request {
class TkyAddress;
}

// Section 7: a branch of the company (a Hungarian or foreign address).
class TkyAlt7 : public TkyAltPage
{
    Q_OBJECT
public:
    explicit TkyAlt7(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt7>(); }
    void AssignControls() override;

    request::TkyAddress *kyAddress1;
};
