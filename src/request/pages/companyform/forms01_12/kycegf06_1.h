#pragma once

#include "request/pages/members/kypartnerpage.h"

namespace request {

class TAlrovat_06_01;

// A general partner of a limited partnership.
class TkyCegf06_1 : public TkyPartnerPage
{
    Q_OBJECT
public:
    explicit TkyCegf06_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf06_1>(); }
    request::TAlrovat_06_01 *Alrovat_06_01() const; // the bound item

protected:
    request::TMemberItem *MemberItem() const override;
};

} // namespace request
