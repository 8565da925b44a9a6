/*
 * Sets up the shared representative page as number 3/ and hands it a TAlrovat_12_03, kept by
 * SetNodeHandler, through RepresentativeItem.
 */
#include "request/pages/companyform/forms01_12/kycegf12_3.h"

#include "request/model/sections/companyform/alrovat_12_03.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf12_3::TkyCegf12_3(QWidget *parent)
    : TkyRepresentativePage(parent, u"3/"_s)
{
    // The row comes from the base constructor, so it can be recaptioned only here.
    RecaptionTaxIdRow();
}

void TkyCegf12_3::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyRepresentativePage::SetNodeHandler(value);
    FAlrovat_12_03 = dynamic_cast<request::TAlrovat_12_03 *>(value);
}

request::TRepresentativeItem *TkyCegf12_3::RepresentativeItem() const
{
    return FAlrovat_12_03;
}

} // namespace request

#include "moc_kycegf12_3.cpp"
