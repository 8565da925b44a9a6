/*
 * Sets up the shared representative page as number 3/ and hands it a TAlrovat_17_03 through
 * RepresentativeItem.
 */
#include "request/pages/companyform/forms16_23/kycegf17_3.h"

#include "request/model/sections/companyform/alrovat_17_03.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf17_3::TkyCegf17_3(QWidget *parent)
    : TkyRepresentativePage(parent, u"3/"_s)
{}

void TkyCegf17_3::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyRepresentativePage::SetNodeHandler(value);
    // An item of another type gives null, which RepresentativeItem then passes on.
    FAlrovat_17_03 = dynamic_cast<request::TAlrovat_17_03 *>(value);
}

request::TRepresentativeItem *TkyCegf17_3::RepresentativeItem() const
{
    return FAlrovat_17_03;
}

} // namespace request

#include "moc_kycegf17_3.cpp"
