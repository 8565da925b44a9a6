/*
 * Builds the page for one owner of a jointly owned business share and binds the owner's nodes to
 * it. The constructor adds a natural and a legal person block, a start date, a trustee box and the
 * change controls. SetNodeHandler keeps the typed item, from which Parts draws what BindMember
 * receives.
 */
#include "request/pages/companyform/forms01_12/kycegf09_3.h"

#include "framework/controls/kydate.h"
#include "framework/controls/kylabel.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/sections/companyform/alrovat_09_03.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf09_3::TkyCegf09_3(QWidget *parent)
    : TkyMemberPage(parent)
{
    kyLabel1->setText(u"3/"_s);
    kyLabel2 =
        AddTitle(u"kyLabel2"_s, u"Közös tulajdonú üzletrész esetén a tulajdonosok adatai:"_s);
    kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1 =
        AddNaturalPersonBlock<request::TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito>();
    kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        AddLegalPersonBlock<request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito>();
    // The end label is empty because this page has no end date, and BindMember accordingly binds
    // only the start.
    AddRelationshipDates(u"Tulajdonosi jogviszony kezdete:"_s, {}, false);
    kyCheckBox1 = AddTrusteeBox(u"kyCheckBox1"_s);
    AddChangeDate(u"kyLabel6"_s);
    AddChangeBoxes();
    FinishLayout();
    SetMemberAgents(TAgentsSetting::AtConstruction);
    // Narrows the agents of the legal person block to this one kind.
    FLegalPersonAgents = request::cmtKézbesítési;
}

void TkyCegf09_3::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyMemberPage::SetNodeHandler(value);
    // The field becomes null when the handler is null or of another type.
    FAlrovat_09_03 = dynamic_cast<request::TAlrovat_09_03 *>(value);
}

TMemberParts TkyCegf09_3::Parts() const
{
    return MemberPartsOf(FAlrovat_09_03);
}

void TkyCegf09_3::AdjustRequirements(bool propagate)
{
    // Guards against a page without a matching item.
    if (request::TAlrovat_09_03 *item = FAlrovat_09_03) {
        item->AdjustTaxIdNeeded(propagate);
        item->AdjustBirthdateNeeded(propagate);
    }
}

void TkyCegf09_3::BindMember(const TMemberParts &parts)
{
    BindNaturalPerson(parts);
    BindLegalPerson(parts);
    BindStartDate(parts);
    // Bound in both kinds of request: a registration frees the control right after, and the
    // handler forgets it.
    Bind(parts.VáltozásIdőpontja, kyDate3);
    BindTrustee(parts);
}

} // namespace request

#include "moc_kycegf09_3.cpp"
