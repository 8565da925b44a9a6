/*
 * Builds the shareholder page on the voting member page and binds it to a TAlrovat_10_01. The
 * constructor adds its rows in order and then finishes the layout. SetNodeHandler keeps the typed
 * item, which Parts, AdjustRequirements and BindMember read later.
 */
#include "request/pages/companyform/forms01_12/kycegf10z_1.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/kyradiobutton.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/sections/companyform/alrovat_10_01.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf10z_1::TkyCegf10z_1(QWidget *parent)
    : TkyVotingMemberPage(parent, u"A részvényes adatai:"_s,
                          u"A részvényes szavazati jogának mértéke:"_s,
                          {u"A részvényes egyedüli részvényes"_s})
{
    // The base constructor has already filled FVotingButtons; index 2 is the third button, so at
    // least three must exist here.
    kyRadioButton3 = FVotingButtons.at(2);
    RecaptionBlockRow(kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1,
                      kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1->kyCheckBox2,
                      u"A részvényes külföldi közteherviselési azonosítóval nem rendelkezik:"_s);
    RecaptionBlockRow(kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1,
                      kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1->kyCheckBox2,
                      u"A részvényes külföldi közteherviselési azonosítóval nem rendelkezik:"_s);
    AddRelationshipDates(u"Jogviszony kezdete:"_s, u"Jogviszony vége:"_s, true);
    kyCheckBox1 = AddTrusteeBox(u"kyCheckBox1"_s);
    AddChangeControls();
    FinishLayout();
    SetMemberAgents(TAgentsSetting::AtConstruction);
}

void TkyCegf10z_1::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyMemberPage::SetNodeHandler(value);
    // A null value or an item of another type leaves null here, which AdjustRequirements and
    // BindMember take as nothing to do.
    FAlrovat_10_01 = dynamic_cast<request::TAlrovat_10_01 *>(value);
}

TMemberParts TkyCegf10z_1::Parts() const
{
    return MemberPartsOf(FAlrovat_10_01);
}

void TkyCegf10z_1::AdjustRequirements(bool propagate)
{
    if (request::TAlrovat_10_01 *item = FAlrovat_10_01) {
        item->AdjustTaxIdNeeded(propagate);
        item->AdjustBirthdateNeeded(propagate);
    }
}

void TkyCegf10z_1::BindMember(const TMemberParts &parts)
{
    // The voting weight comes from the typed item, as parts does not supply it to
    // BindVotingAndPersons.
    request::TAlrovat_10_01 *item = FAlrovat_10_01;
    if (!item)
        return;
    // Unbound in the reverse order: the dates first, the voting weight last.
    BindVotingAndPersons(item->SzavazatiJogMértéke, parts);
    BindTrustee(parts);
    BindStartDate(parts);
    BindEndDate(parts);
}

} // namespace request

#include "moc_kycegf10z_1.cpp"
