/*
 * Builds the supervisory board member page from the parts of the shared member page and binds it
 * to a TAlrovat_16_02. SetNodeHandler keeps the typed item, and Parts and AdjustRequirements read
 * it.
 */
#include "request/pages/companyform/forms16_23/kycegf16_2.h"

#include "framework/controls/kylabel.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/sections/companyform/alrovat_16_02.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf16_2::TkyCegf16_2(QWidget *parent)
    : TkyMemberPage(parent)
{
    kyLabel1->setText(u"2/"_s);
    kyLabel2 =
        AddTitle(u"kyLabel2"_s, u"Az ellenőrző bizottsági/felügyelő bizottsági tagok adatai:"_s);
    // Only a natural person block is added: this page has no legal person block and no trustee
    // box.
    kyTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        AddNaturalPersonBlock<request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito>();
    AddRelationshipDates(u"Jogviszony kezdete:"_s, u"Jogviszony vége:"_s, true);
    AddChangeControls();
    FinishLayout();
}

void TkyCegf16_2::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyMemberPage::SetNodeHandler(value);
    FAlrovat_16_02 = dynamic_cast<request::TAlrovat_16_02 *>(value);
}

TMemberParts TkyCegf16_2::Parts() const
{
    return MemberPartsOf(FAlrovat_16_02);
}

void TkyCegf16_2::AdjustRequirements(bool propagate)
{
    // The item is null until a TAlrovat_16_02 is set, and then there is nothing to adjust.
    if (request::TAlrovat_16_02 *item = FAlrovat_16_02) {
        item->AdjustTaxIdNeeded(propagate);
    }
}

} // namespace request

#include "moc_kycegf16_2.cpp"
