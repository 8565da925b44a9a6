#pragma once

#include "request/pages/members/kyjoiningmemberpage.h"

namespace request {

class TAlrovat_07_01;

// A member of an association; a joining member may limit its liability.
class TkyCegf07_1 : public TkyJoiningMemberPage
{
    Q_OBJECT
public:
    explicit TkyCegf07_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf07_1>(); }
    request::TAlrovat_07_01 *Alrovat_07_01() const; // the bound item
    TkyCheckBox *kyCheckBox1;                       // BizalmiVagyonkezelő

protected:
    TMemberParts Parts() const override;
    void AdjustRequirements(bool propagate) override;
    std::optional<TJoiningParts> JoiningParts() const override;
};

} // namespace request
