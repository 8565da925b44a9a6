#pragma once

#include "request/pages/general/kyaltpage.h"

class TkyEdit;
class TkyLabel;
class TkyMemo;

namespace request {

// Section 2: the company's name and the number of the government decision behind it.
class TkyAlt2 : public TkyAltPage
{
    Q_OBJECT
public:
    explicit TkyAlt2(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt2>(); }
    void AssignControls() override;

    TkyLabel *kyLabel2;
    TkyMemo *kyMemo1;
    TkyLabel *kyLabel3;
    TkyEdit *kyEdit1;
};

} // namespace request
