#pragma once

#include "request/pages/general/kyaltpage.h"

class TkyEditWithList;
class TkyLabel;
class TkyMemo;

namespace request {

// Section 4: a foreign-language name and its language, typed as a code or chosen by name.
class TkyAlt4 : public TkyAltPage
{
    Q_OBJECT
public:
    explicit TkyAlt4(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt4>(); }
    void AssignControls() override;

    TkyLabel *kyLabel2;
    TkyMemo *kyMemo1;
    TkyLabel *kyLabel3;
    TkyEditWithList *kyEditWithList1;
};

} // namespace request
