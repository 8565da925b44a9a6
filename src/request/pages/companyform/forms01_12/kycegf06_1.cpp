/*
 * Sets up the partner page for general partners and supplies the bound item to the base through
 * MemberItem.
 */
#include "request/pages/companyform/forms01_12/kycegf06_1.h"

#include "request/model/sections/companyform/alrovat_06_01.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf06_1::TkyCegf06_1(QWidget *parent)
    : TkyPartnerPage(parent, u"1/"_s, u"A beltag(ok) adatai:"_s)
{
    // A registration shows the start of the membership only.
    FFreeEndDateInRegistration = true;
}

request::TAlrovat_06_01 *TkyCegf06_1::Alrovat_06_01() const
{
    return TypedItem<request::TAlrovat_06_01>();
}

request::TMemberItem *TkyCegf06_1::MemberItem() const
{
    // Returning the item as a TMemberItem needs its full definition, which the header only
    // declares.
    return Alrovat_06_01();
}

} // namespace request

#include "moc_kycegf06_1.cpp"
