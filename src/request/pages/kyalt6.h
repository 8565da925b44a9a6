#pragma once

#include "request/pages/kyaltpage.h"

namespace request {
class TkyAddress;
}

// Section 6: a site of the company (a Hungarian address).
class TkyAlt6 : public TkyAltPage
{
    Q_OBJECT
public:
    explicit TkyAlt6(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt6>(); }
    void AssignControls() override;

    request::TkyAddress *kyAddress1;
};
