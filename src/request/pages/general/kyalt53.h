#pragma once

#include "request/pages/general/kyaltfurtherpage.h"

class TkyTwoBoxes;

namespace request {

// Section 53: the balance-sheet date of the company's business year.
class TkyAlt53 : public TkyAltFurtherPage
{
    Q_OBJECT
public:
    explicit TkyAlt53(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt53>(); }

    TkyLabel *kyLabel2;
    TkyTwoBoxes *kyTwoBoxes1;
    TkyLabel *kyLabel3;
    TkyTwoBoxes *kyTwoBoxes2;
    TkyLabel *kyLabel4;
    TkyInfo *kyInfo1;

protected:
    void BindControls(TAlrovat *item) override;
};

} // namespace request
