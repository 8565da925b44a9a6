/*
 * Builds the page for one member of the grouping and binds it to its TAlrovat_19_01 item. The
 * constructor stacks the rows with helpers of the base class, and the overrides supply what is
 * particular to this section: the item's parts, its tax number requirement, the extra fields to
 * bind and the controls a registration does without. Each override that needs the item asks
 * Alrovat_19_01() for it again, so the page keeps no pointer that could go stale.
 */
#include "request/pages/companyform/forms16_23/kycegf19_1.h"

#include "framework/controls/kydate.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/datum.h"
#include "request/model/sections/companyform/alrovat_19_01.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf19_1::TkyCegf19_1(QWidget *parent)
    : TkyMemberPage(parent)
{
    kyLabel1->setText(u"1/"_s);
    kyLabel2 = AddTitle(u"kyLabel2"_s, u"A tag(ok) adatai:"_s);
    kyTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        AddNaturalPersonBlock<request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito>();
    kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        AddLegalPersonBlock<request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito>();
    kyCheckBox1 = AddTrusteeBox(u"kyCheckBox1"_s);
    kyEdit1 =
        AddEditRow(u"kyLabel9"_s, kyLabel9,
                   u"A csatlakozó tag felelősségének esetleges korlátozása:"_s, u"kyEdit1"_s, 0);
    // The order of these calls is the order of the rows, and FinishLayout() has to follow the last
    // of them.
    AddChangeDate();
    kyDate4 = AddDateRow(u"kyLabel8"_s, kyLabel8, u"A csatlakozó tag csatlakozásának időpontja:"_s,
                         u"kyDate4"_s, 340);
    AddChangeBoxes();
    FinishLayout();
}

request::TAlrovat_19_01 *TkyCegf19_1::Alrovat_19_01() const
{
    return TypedItem<request::TAlrovat_19_01>();
}

TMemberParts TkyCegf19_1::Parts() const
{
    return MemberPartsOf(Alrovat_19_01());
}

void TkyCegf19_1::AdjustRequirements(bool propagate)
{
    if (request::TAlrovat_19_01 *item = Alrovat_19_01()) {
        item->AdjustTaxIdNeeded(propagate);
    }
}

void TkyCegf19_1::BindMember(const TMemberParts &parts)
{
    request::TAlrovat_19_01 *item = Alrovat_19_01();
    if (!item)
        return;
    BindNaturalPerson(parts);
    BindLegalPerson(parts);
    Bind(item->FelelősségKorlátozása, kyEdit1);
    // Has to agree with FreeRegistrationControls(), which gives up this date and its label in a
    // registration.
    if (IsChange())
        Bind(item->CsatlakozásIdőpontja, kyDate4);
    BindTrustee(parts);
}

void TkyCegf19_1::FreeRegistrationControls()
{
    // The liability limitation stays: a registration may state it too.
    FreeControl(kyLabel8);
    FreeControl(kyDate4);
}

} // namespace request

#include "moc_kycegf19_1.cpp"
