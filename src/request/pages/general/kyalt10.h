#pragma once

#include "request/pages/general/kyaltpage.h"

class TkyLabel;

namespace request {

// Section 10: the last day of a company founded for a fixed term.
class TkyAlt10 : public TkyAltPage
{
    Q_OBJECT
public:
    explicit TkyAlt10(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt10>(); }
    void AssignControls() override;

    TkyLabel *kyLabel2;
    TkyDate *kyDate1;
};

} // namespace request
