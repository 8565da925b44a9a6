#pragma once

#include "request/pages/members/kypledgepage.h"

namespace request {

// A pledge on a business share, with the amount it secures.
class TkyCegf09_2 : public TkyPledgePage
{
    Q_OBJECT
public:
    explicit TkyCegf09_2(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf09_2>(); }

protected:
    void BindSecuredAmount() override;
};

} // namespace request
