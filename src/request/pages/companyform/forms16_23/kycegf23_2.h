#pragma once

#include "request/pages/companyform/kycegfradiopage.h"

namespace request {

// The type of management of a European cooperative society. The third button's term depends on
// the request: a registration knows it as "igazgató elnök", a change request as "ügyvezető elnök".
class TkyCegf23_2 : public TkyCegfRadioPage
{
    Q_OBJECT
public:
    explicit TkyCegf23_2(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf23_2>(); }
    void AssignControls() override;

    TkyRadioButton *kyRadioButton3;
};

} // namespace request
