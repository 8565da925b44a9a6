#pragma once

#include "request/pages/members/kysharepage.h"

namespace request {

// A class of the shares of a private company.
class TkyCegf10z_10 : public TkyShareClassPage
{
    Q_OBJECT
public:
    explicit TkyCegf10z_10(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf10z_10>(); }
};

} // namespace request
