#pragma once

#include "request/pages/general/kyaltfurtherpage.h"

class QPushButton;

namespace request {

class TkyAddress;

// Section 50: the place of the company's central administration. The page's button carries
// the section's title in place of the address block's caption and opens the block's picker.
class TkyAlt50 : public TkyAltFurtherPage
{
    Q_OBJECT
public:
    explicit TkyAlt50(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt50>(); }

    QPushButton *Button1;
    request::TkyAddress *kyAddress1;

protected:
    void BindControls(TAlrovat *item) override;
};

} // namespace request
