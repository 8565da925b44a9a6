#pragma once

#include "request/pages/general/kyaltfurtherpage.h"

namespace request {

class TAlrovat_54;
class TkyAddress;

// Section 54: the body that exercises the Hungarian State's ownership rights in the company.
class TkyAlt54 : public TkyAltFurtherPage
{
    Q_OBJECT
public:
    explicit TkyAlt54(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt54>(); }

    TkyLabel *kyLabel2;
    TkyLabel *kyLabel3;
    TkyMemo *kyMemo1;
    request::TkyAddress *kyAddress1;

    request::TAlrovat_54 *Alrovat_54 = nullptr;

protected:
    void BindControls(TAlrovat *item) override;
};

} // namespace request
