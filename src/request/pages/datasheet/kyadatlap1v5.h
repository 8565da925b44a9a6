#pragma once

#include "request/pages/kybsection.h"

class TkyCheckBox;
class TkyInfo;

namespace request {

// A data-sheet page of a change request with one box, bound to the element itself.
class TkyAdatlap1V5 : public TkyBSection
{
    Q_OBJECT
public:
    explicit TkyAdatlap1V5(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAdatlap1V5>(); }
    void AssignControls() override;

    TkyCheckBox *kyCheckBox1;
    TkyInfo *kyInfo1;
};

} // namespace request
