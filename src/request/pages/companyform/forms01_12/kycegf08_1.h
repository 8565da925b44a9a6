#pragma once

#include "request/pages/members/kyjoiningmemberpage.h"

namespace request {

class TAlrovat_08_01;

// A member of a joint venture; a joining member may limit its liability.
class TkyCegf08_1 : public TkyJoiningMemberPage
{
    Q_OBJECT
public:
    explicit TkyCegf08_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf08_1>(); }
    request::TAlrovat_08_01 *Alrovat_08_01() const; // the bound item

protected:
    TMemberParts Parts() const override;
    void AdjustRequirements(bool propagate) override;
    std::optional<TJoiningParts> JoiningParts() const override;
};

} // namespace request
