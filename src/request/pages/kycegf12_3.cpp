/*
 * Composes the page for the person or body entitled to represent a foreign enterprise. The
 * constructor stacks the blocks, dates and change controls, and SetNodeHandler stores the typed
 * item that the other overrides read. Binding is left to TkyMemberPage.
 */
#include "request/pages/kycegf12_3.h"

#include "framework/controls/kylabel.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/sections/alrovat_12_03.h"

using namespace Qt::Literals::StringLiterals;

TkyCegf12_3::TkyCegf12_3(QWidget *parent)
    : TkyMemberPage(parent)
{
    kyLabel1->setText(u"3/"_s);
    kyLabel2 =
        AddTitle(u"kyLabel2"_s,
                 u"A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai:"_s);
    kyTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        AddNaturalPersonBlock<request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito>();
    kyNemTermSzemelyX1 = AddLegalPersonBlock<request::TkyNemTermSzemelyX>();
    // Only the natural person's block gets a new caption, so this call must follow its creation.
    RecaptionBlockRow(kyTermSzemelyXAdoNincsKulfoldiAzonosito1,
                      kyTermSzemelyXAdoNincsKulfoldiAzonosito1->kyCheckBox2,
                      u"Közteherviselési azonosítóval nem rendelkezik:"_s);
    AddRelationshipDates(u"Jogviszony kezdete:"_s, u"Jogviszony vége:"_s, true);
    AddChangeDate();
    AddChangeBoxes();
    FinishLayout();
}

void TkyCegf12_3::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyMemberPage::SetNodeHandler(value);
    // Gives null when the handler is not of this item type, which the overrides below have to
    // allow for.
    FAlrovat_12_03 = dynamic_cast<request::TAlrovat_12_03 *>(value);
}

TMemberParts TkyCegf12_3::Parts() const
{
    return MemberPartsOf(FAlrovat_12_03);
}

void TkyCegf12_3::AdjustRequirements(bool propagate)
{
    // Only the tax id rule is adjusted here; no birthdate rule is involved.
    if (request::TAlrovat_12_03 *item = FAlrovat_12_03) {
        item->AdjustTaxIdNeeded(propagate);
    }
}
