#pragma once

#include "request/pages/general/kyaltfurtherpage.h"

namespace request {

// Section 51: the company's part in a consolidated annual report.
class TkyAlt51 : public TkyAltFurtherPage
{
    Q_OBJECT
public:
    explicit TkyAlt51(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt51>(); }

    TkyLabel *kyLabel2;
    TkyCheckBox *kyCheckBox1;
    TkyCheckBox *kyCheckBox2;

protected:
    void BindControls(TAlrovat *item) override;
};

} // namespace request
