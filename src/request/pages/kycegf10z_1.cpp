/*
 * Composes the page for a private company's shareholder and binds it to its item. The constructor
 * builds the voting-weight choice above the person blocks and then adds the dates and change
 * controls. SetNodeHandler keeps the typed item that the other overrides read, and BindMember
 * replaces the base page's binding order with its own.
 */
#include "request/pages/kycegf10z_1.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/sections/alrovat_10_01.h"

using namespace Qt::Literals::StringLiterals;

TkyCegf10z_1::TkyCegf10z_1(QWidget *parent)
    : TkyMemberPage(parent)
{
    kyLabel1->setText(u"1/"_s);
    kyLabel2 = AddTitle(u"kyLabel2"_s, u"A részvényes adatai:"_s);
    kyRadioButtonGroup1 = new TkyRadioButtonGroup(this);
    // The buttons come back as a list that is read by position, so the order of the captions
    // decides which member gets which choice.
    const QList<TkyRadioButton *> buttons = AddRadioButtons(
        kyRadioButtonGroup1, u"kyLabel10"_s, u"A részvényes szavazati jogának mértéke:"_s,
        {u"A szavazati jog mértéke meghaladja az 50%-ot"_s,
         u"A szavazati jog mértéke minősített többségű befolyást biztosít"_s,
         u"A részvényes egyedüli részvényes"_s});
    kyRadioButton1 = buttons.at(0);
    kyRadioButton2 = buttons.at(1);
    kyRadioButton3 = buttons.at(2);
    kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1 =
        AddNaturalPersonBlock<request::TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito>();
    kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        AddLegalPersonBlock<request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito>();
    // The row is found through the block's own checkbox, so both blocks must exist before their
    // captions are changed.
    RecaptionBlockRow(kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1,
                      kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1->kyCheckBox2,
                      u"A részvényes külföldi közteherviselési azonosítóval nem rendelkezik:"_s);
    RecaptionBlockRow(kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1,
                      kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1->kyCheckBox2,
                      u"A részvényes külföldi közteherviselési azonosítóval nem rendelkezik:"_s);
    AddRelationshipDates(u"Jogviszony kezdete:"_s, u"Jogviszony vége:"_s, true);
    kyCheckBox1 = AddTrusteeBox(u"kyCheckBox1"_s);
    AddChangeDate();
    AddChangeBoxes();
    FinishLayout();
    FPoolable = true;
    FAgentsSetting = TAgentsSetting::AtConstruction;
    FNaturalPersonAgents = request::cmtKézbesítési | request::cmtKiskorú;
}

void TkyCegf10z_1::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    // The base runs first, so anything it calls still sees the previous item in FAlrovat_10_01.
    // The dynamic_cast then gives null for a null handler or one of another type.
    TkyMemberPage::SetNodeHandler(value);
    FAlrovat_10_01 = dynamic_cast<request::TAlrovat_10_01 *>(value);
}

TMemberParts TkyCegf10z_1::Parts() const
{
    return MemberPartsOf(FAlrovat_10_01);
}

void TkyCegf10z_1::AdjustRequirements(bool propagate)
{
    // A null item, as after a handler of another type, leaves the requirements untouched.
    if (request::TAlrovat_10_01 *item = FAlrovat_10_01) {
        item->AdjustTaxIdNeeded(propagate);
        item->AdjustBirthdateNeeded(propagate);
    }
}

// The base version is not called, so a part added to the page must also be bound here.
void TkyCegf10z_1::BindMember(const TMemberParts &parts)
{
    request::TAlrovat_10_01 *item = FAlrovat_10_01;
    if (!item)
        return;
    // Unbound in the reverse order: the dates first, the voting weight last.
    Bind(item->SzavazatiJogMértéke, kyRadioButtonGroup1);
    BindNaturalPerson(parts);
    BindLegalPerson(parts);
    BindTrustee(parts);
    BindStartDate(parts);
    BindEndDate(parts);
}
