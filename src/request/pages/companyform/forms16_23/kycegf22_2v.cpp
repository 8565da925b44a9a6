/*
 * Adapts the shared representative page to point 2: it keeps the bound item in its concrete type
 * and hands it to the base class through RepresentativeItem().
 */
#include "request/pages/companyform/forms16_23/kycegf22_2v.h"

#include "request/model/sections/companyform/alrovat_22_02.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf22_2v::TkyCegf22_2v(QWidget *parent)
    : TkyRepresentativePage(parent, u"2/"_s)
{
    RecaptionTaxIdRow();
    FAdjustsToRegistration = false;
}

void TkyCegf22_2v::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyRepresentativePage::SetNodeHandler(value);
    FAlrovat_22_02 = dynamic_cast<request::TAlrovat_22_02 *>(value);
}

request::TRepresentativeItem *TkyCegf22_2v::RepresentativeItem() const
{
    // Null until an item of this type is set, so the caller has to allow for that.
    return FAlrovat_22_02;
}

} // namespace request

#include "moc_kycegf22_2v.cpp"
