#pragma once

#include "request/pages/members/kypledgepage.h"

namespace request {

// A sub-pledge on a pledge of a business share.
class TkyCegf09_4 : public TkyPledgePage
{
    Q_OBJECT
public:
    explicit TkyCegf09_4(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf09_4>(); }
};

} // namespace request
