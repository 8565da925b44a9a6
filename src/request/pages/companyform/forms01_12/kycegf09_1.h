#pragma once

#include "request/pages/members/kyvotingmemberpage.h"

namespace request {

class TAlrovat_09_01;

// A member of a limited liability company, with its voting weight.
class TkyCegf09_1 : public TkyVotingMemberPage
{
    Q_OBJECT
public:
    explicit TkyCegf09_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf09_1>(); }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

    request::TAlrovat_09_01 *FAlrovat_09_01 = nullptr; // the bound item, kept by SetNodeHandler

    TkyCheckBox *kyCheckBox2; // BizalmiVagyonkezelő
    TkyCheckBox *kyCheckBox1; // KözösKépviselő
    TkyLabel *kyLabel12;
    TkyEdit *kyEdit1; // EgyéniVállalkozóiNyilvántartásiSzám

protected:
    TMemberParts Parts() const override;
    void AdjustRequirements(bool propagate) override;
    void BindMember(const TMemberParts &parts) override;
};

} // namespace request
