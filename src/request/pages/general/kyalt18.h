#pragma once

#include "request/pages/general/kyaltfurtherpage.h"

namespace request {

// Section 18: the chamber the company is a member of.
class TkyAlt18 : public TkyAltFurtherPage
{
    Q_OBJECT
public:
    explicit TkyAlt18(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt18>(); }

    TkyLabel *kyLabel2;
    TkyMemo *kyMemo1;
    TkyLabel *kyLabel3;
    TkyEdit *kyEdit1;

protected:
    void BindControls(TAlrovat *item) override;
};

} // namespace request
