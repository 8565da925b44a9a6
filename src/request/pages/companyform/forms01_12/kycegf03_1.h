#pragma once

#include "request/pages/members/kypartnerpage.h"

namespace request {

class TAlrovat_03_01;

// A member of a general partnership.
class TkyCegf03_1 : public TkyPartnerPage
{
    Q_OBJECT
public:
    explicit TkyCegf03_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf03_1>(); }
    request::TAlrovat_03_01 *Alrovat_03_01() const; // the bound item

protected:
    request::TMemberItem *MemberItem() const override;
};

} // namespace request
