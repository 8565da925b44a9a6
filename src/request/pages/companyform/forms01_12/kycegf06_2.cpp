/*
 * Sets up the partner page for limited partners and supplies their bound item to the base.
 */
#include "request/pages/companyform/forms01_12/kycegf06_2.h"

#include "request/model/sections/companyform/alrovat_06_02.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf06_2::TkyCegf06_2(QWidget *parent)
    : TkyPartnerPage(parent, u"2/"_s, u"A kültag(ok) adatai:"_s)
{
    // Agents are set up before each binding here, not once at construction as in TkyCegf09_1.
    SetMemberAgents(TAgentsSetting::BeforeEachBinding);
}

request::TAlrovat_06_02 *TkyCegf06_2::Alrovat_06_02() const
{
    return TypedItem<request::TAlrovat_06_02>();
}

request::TMemberItem *TkyCegf06_2::MemberItem() const
{
    return Alrovat_06_02();
}

} // namespace request

#include "moc_kycegf06_2.cpp"
