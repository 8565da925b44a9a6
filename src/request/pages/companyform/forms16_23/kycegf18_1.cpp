/*
 * Builds the bailiff office member page from a natural person block, a legal person block, a
 * trustee box and the change controls. No typed pointer is kept: Parts and AdjustRequirements ask
 * Alrovat_18_01 for the item at each call.
 */
#include "request/pages/companyform/forms16_23/kycegf18_1.h"

#include "framework/controls/kylabel.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/sections/companyform/alrovat_18_01.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf18_1::TkyCegf18_1(QWidget *parent)
    : TkyMemberPage(parent)
{
    kyLabel1->setText(u"1/"_s);
    kyLabel2 = AddTitle(u"kyLabel2"_s, u"A végrehajtói iroda tagjának/tagjainak adatai:"_s);
    kyTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        AddNaturalPersonBlock<request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito>();
    kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        AddLegalPersonBlock<request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito>();
    kyCheckBox1 = AddTrusteeBox(u"kyCheckBox1"_s);
    AddChangeControls();
    FinishLayout();
    // The setting is BeforeEachBinding, not AtConstruction as on the shareholder page.
    SetMemberAgents(TAgentsSetting::BeforeEachBinding);
}

request::TAlrovat_18_01 *TkyCegf18_1::Alrovat_18_01() const
{
    return TypedItem<request::TAlrovat_18_01>();
}

TMemberParts TkyCegf18_1::Parts() const
{
    return MemberPartsOf(Alrovat_18_01());
}

void TkyCegf18_1::AdjustRequirements(bool propagate)
{
    // Without a matching item there is no tax id requirement to adjust.
    if (request::TAlrovat_18_01 *item = Alrovat_18_01()) {
        item->AdjustTaxIdNeeded(propagate);
    }
}

} // namespace request

#include "moc_kycegf18_1.cpp"
