#pragma once

#include "request/pages/general/kyaltfurtherpage.h"

namespace request {

// Section 26: the voluntary liquidation (change requests only). The date row shows its start;
// the "Törölve:" box is kyCheckBox4.
class TkyAlt26 : public TkyAltFurtherPage
{
    Q_OBJECT
public:
    explicit TkyAlt26(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt26>(); }

    TkyLabel *kyLabel2;
    TkyLabel *kyLabel3;
    TkyDate *kyDate1;
    TkyCheckBox *kyCheckBox1;
    TkyCheckBox *kyCheckBox3;
    TkyCheckBox *kyCheckBox4;

protected:
    void BindControls(TAlrovat *item) override;
};

} // namespace request
