#pragma once

#include "request/pages/members/kypartnerpage.h"

namespace request {

class TAlrovat_06_02;

// A limited partner of a limited partnership.
class TkyCegf06_2 : public TkyPartnerPage
{
    Q_OBJECT
public:
    explicit TkyCegf06_2(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf06_2>(); }
    request::TAlrovat_06_02 *Alrovat_06_02() const; // the bound item

protected:
    request::TMemberItem *MemberItem() const override;
};

} // namespace request
