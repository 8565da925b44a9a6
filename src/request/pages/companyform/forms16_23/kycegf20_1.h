#pragma once

#include "request/pages/members/kyvotingmemberpage.h"

namespace request {

class TAlrovat_20_01;

// A shareholder of a European company, with its voting weight.
class TkyCegf20_1 : public TkyVotingMemberPage
{
    Q_OBJECT
public:
    explicit TkyCegf20_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf20_1>(); }
    request::TAlrovat_20_01 *Alrovat_20_01() const; // the bound item

    TkyRadioButton *kyRadioButton3;
    TkyCheckBox *kyCheckBox1; // BizalmiVagyonkezelő

protected:
    TMemberParts Parts() const override;
    void AdjustRequirements(bool propagate) override;
    void BindMember(const TMemberParts &parts) override;
};

} // namespace request
