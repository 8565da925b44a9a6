#pragma once

#include "request/pages/kybsection.h"

class TkyCheckBox;

namespace request {

// The stock-exchange and online-procedure boxes of a change request.
class TkyAdatlap1V7 : public TkyBSection
{
    Q_OBJECT
public:
    explicit TkyAdatlap1V7(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAdatlap1V7>(); }
    void AssignControls() override;

    TkyCheckBox *kyCheckBox1;
    TkyCheckBox *kyCheckBox2;
    TkyCheckBox *kyCheckBox3;
};

} // namespace request
