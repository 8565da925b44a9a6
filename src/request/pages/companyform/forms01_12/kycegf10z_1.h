#pragma once

#include "request/pages/members/kyvotingmemberpage.h"

namespace request {

class TAlrovat_10_01;

// A shareholder of a private company limited by shares, with its voting weight.
class TkyCegf10z_1 : public TkyVotingMemberPage
{
    Q_OBJECT
public:
    explicit TkyCegf10z_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf10z_1>(); }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

    request::TAlrovat_10_01 *FAlrovat_10_01 = nullptr; // the bound item, kept by SetNodeHandler

    TkyRadioButton *kyRadioButton3;
    TkyCheckBox *kyCheckBox1; // BizalmiVagyonkezelő

protected:
    TMemberParts Parts() const override;
    void AdjustRequirements(bool propagate) override;
    void BindMember(const TMemberParts &parts) override;
};

} // namespace request
