/*
 * Builds a page for one member, who is either a natural or a legal person, from the building steps
 * of the base class. SetNodeHandler keeps the bound item under its own type, and Parts and
 * AdjustRequirements read it from there. Until an item is bound the pointer is null.
 */
#include "request/pages/kycegf17_3.h"

#include "framework/controls/kylabel.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/sections/alrovat_17_03.h"

using namespace Qt::Literals::StringLiterals;

TkyCegf17_3::TkyCegf17_3(QWidget *parent)
    : TkyMemberPage(parent)
{
    kyLabel1->setText(u"3/"_s);
    kyLabel2 =
        AddTitle(u"kyLabel2"_s,
                 u"A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai:"_s);
    kyTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        AddNaturalPersonBlock<request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito>();
    kyNemTermSzemelyX1 = AddLegalPersonBlock<request::TkyNemTermSzemelyX>();
    AddRelationshipDates(u"Jogviszony kezdete:"_s, u"Jogviszony vége:"_s, true);
    AddChangeDate();
    AddChangeBoxes();
    FinishLayout();
}

void TkyCegf17_3::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyMemberPage::SetNodeHandler(value);
    // Becomes null when value is null or of another class, which makes AdjustRequirements do
    // nothing.
    FAlrovat_17_03 = dynamic_cast<request::TAlrovat_17_03 *>(value);
}

TMemberParts TkyCegf17_3::Parts() const
{
    return MemberPartsOf(FAlrovat_17_03);
}

void TkyCegf17_3::AdjustRequirements(bool propagate)
{
    if (request::TAlrovat_17_03 *item = FAlrovat_17_03) {
        item->AdjustTaxIdNeeded(propagate);
    }
}
