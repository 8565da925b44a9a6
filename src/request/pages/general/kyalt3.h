/*
 * Declares a page that adds one caption and one memo to TkyAltPage and extends its AssignControls
 * to bind the memo.
 */
#pragma once

#include "request/pages/general/kyaltpage.h"

class TkyLabel;
class TkyMemo;

namespace request {

// Section 3: the company's short name.
class TkyAlt3 : public TkyAltPage
{
    Q_OBJECT
public:
    explicit TkyAlt3(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt3>(); }
    void AssignControls() override;

    TkyLabel *kyLabel2;
    TkyMemo *kyMemo1;
};

} // namespace request
