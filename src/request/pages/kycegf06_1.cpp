/*
 * Composes the page for general partners from the building steps of TkyMemberPage and connects it
 * to its typed item. The constructor fixes the order of the rows and the registration setting,
 * while the overrides look up the bound item each time they are called.
 */
#include "request/pages/kycegf06_1.h"

#include "framework/controls/kylabel.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/sections/alrovat_06_01.h"

using namespace Qt::Literals::StringLiterals;

TkyCegf06_1::TkyCegf06_1(QWidget *parent)
    : TkyMemberPage(parent)
{
    kyLabel1->setText(u"1/"_s);
    kyLabel2 = AddTitle(u"kyLabel2"_s, u"A beltag(ok) adatai:"_s);
    kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1 =
        AddNaturalPersonBlock<request::TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito>();
    kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        AddLegalPersonBlock<request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito>();
    AddRelationshipDates(u"Tagsági jogviszony kezdete:"_s, u"Tagsági jogviszony vége:"_s, true);
    kyCheckBox1 = AddTrusteeBox(u"kyCheckBox1"_s);
    AddChangeControls();
    // Closes the layout, so rows have to be added before this call.
    FinishLayout();
    // A registration shows the start of the membership only.
    FFreeEndDateInRegistration = true;
}

request::TAlrovat_06_01 *TkyCegf06_1::Alrovat_06_01() const
{
    return TypedItem<request::TAlrovat_06_01>();
}

TMemberParts TkyCegf06_1::Parts() const
{
    return MemberPartsOf(Alrovat_06_01());
}

void TkyCegf06_1::AdjustRequirements(bool propagate)
{
    // With no item of this type bound there is nothing to adjust. The tax id and birthdate rules
    // both receive the same propagate value.
    if (request::TAlrovat_06_01 *item = Alrovat_06_01()) {
        item->AdjustTaxIdNeeded(propagate);
        item->AdjustBirthdateNeeded(propagate);
    }
}
