#pragma once

#include "request/pages/kybsection.h"

class TkyCheckBox;
class TkyInfo;

namespace request {

// A data-sheet page of a change request with one box, bound to the element itself.
class TkyAdatlap1V4 : public TkyBSection
{
    Q_OBJECT
public:
    explicit TkyAdatlap1V4(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAdatlap1V4>(); }
    void AssignControls() override;

    TkyCheckBox *kyCheckBox1;
    TkyInfo *kyInfo1;
};

} // namespace request
