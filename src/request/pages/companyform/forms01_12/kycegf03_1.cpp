/*
 * Sets up the partner page for general partnership members and gives its base the bound item,
 * typed as TAlrovat_03_01.
 */
#include "request/pages/companyform/forms01_12/kycegf03_1.h"

#include "request/model/sections/companyform/alrovat_03_01.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf03_1::TkyCegf03_1(QWidget *parent)
    : TkyPartnerPage(parent, u"1/"_s, u"A tag(ok) adatai:"_s)
{
    // A registration shows the start of the membership only.
    FFreeEndDateInRegistration = true;
}

request::TAlrovat_03_01 *TkyCegf03_1::Alrovat_03_01() const
{
    return TypedItem<request::TAlrovat_03_01>();
}

request::TMemberItem *TkyCegf03_1::MemberItem() const
{
    // The conversion to TMemberItem needs the complete item class, hence the include above.
    return Alrovat_03_01();
}

} // namespace request

#include "moc_kycegf03_1.cpp"
