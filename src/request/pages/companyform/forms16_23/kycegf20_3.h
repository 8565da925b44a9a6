#pragma once

#include "request/pages/members/kysharepage.h"

namespace request {

// A class of the shares of a European company.
class TkyCegf20_3 : public TkyShareClassPage
{
    Q_OBJECT
public:
    explicit TkyCegf20_3(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf20_3>(); }
};

} // namespace request
