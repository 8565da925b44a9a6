/*
 * Builds and binds the page of one shareholder: the voting weight, the person blocks, the trustee
 * box and the change row. The constructor adds the controls from top to bottom and ends the layout
 * with FinishLayout. BindMember later connects them to the item, which Alrovat_20_01 derives from
 * the base's handler on request, so no typed copy can go stale.
 */
#include "request/pages/kycegf20_1.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/sections/alrovat_20_01.h"

using namespace Qt::Literals::StringLiterals;

TkyCegf20_1::TkyCegf20_1(QWidget *parent)
    : TkyMemberPage(parent)
{
    kyLabel1->setText(u"1/"_s);
    kyLabel2 = AddTitle(u"kyLabel2"_s, u"A részvényes adatai:"_s);
    kyRadioButtonGroup1 = new TkyRadioButtonGroup(this);
    const QList<TkyRadioButton *> buttons = AddRadioButtons(
        kyRadioButtonGroup1, u"kyLabel10"_s, u"A részvényes szavazati jogának mértéke:"_s,
        {u"A szavazati jog mértéke meghaladja az 50%-ot"_s,
         u"A szavazati jog mértéke minősített többségű befolyást biztosít"_s,
         u"A részvényes egyedüli részvényes"_s});
    // The order follows the captions above: over 50%, qualified majority, sole shareholder.
    kyRadioButton1 = buttons.at(0);
    kyRadioButton2 = buttons.at(1);
    kyRadioButton3 = buttons.at(2);
    kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1 =
        AddNaturalPersonBlock<request::TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito>();
    kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        AddLegalPersonBlock<request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito>();
    kyCheckBox1 = AddTrusteeBox(u"kyCheckBox1"_s);
    AddChangeDate();
    AddChangeBoxes();
    FinishLayout();
    FAgentsSetting = TAgentsSetting::BeforeEachBinding;
    // The two kinds of agent are flags joined into one mask.
    FNaturalPersonAgents = request::cmtKézbesítési | request::cmtKiskorú;
}

request::TAlrovat_20_01 *TkyCegf20_1::Alrovat_20_01() const
{
    return TypedItem<request::TAlrovat_20_01>();
}

TMemberParts TkyCegf20_1::Parts() const
{
    return MemberPartsOf(Alrovat_20_01());
}

void TkyCegf20_1::AdjustRequirements(bool propagate)
{
    if (request::TAlrovat_20_01 *item = Alrovat_20_01()) {
        item->AdjustTaxIdNeeded(propagate);
        // Besides the tax identifier, this item has a birth date whose need can change.
        item->AdjustBirthdateNeeded(propagate);
    }
}

void TkyCegf20_1::BindMember(const TMemberParts &parts)
{
    request::TAlrovat_20_01 *item = Alrovat_20_01();
    // With no item of this class nothing is bound, the voting weight included.
    if (!item)
        return;
    Bind(item->SzavazatiJogMértéke, kyRadioButtonGroup1);
    BindNaturalPerson(parts);
    BindLegalPerson(parts);
    BindTrustee(parts);
}
