#pragma once

#include "request/pages/kybsection.h"

class TkyCheckBox;

namespace request {

// A data-sheet page of a change request with one box, bound to the element itself.
class TkyAdatlap1V6 : public TkyBSection
{
    Q_OBJECT
public:
    explicit TkyAdatlap1V6(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAdatlap1V6>(); }
    void AssignControls() override;

    TkyCheckBox *kyCheckBox1;
};

} // namespace request
