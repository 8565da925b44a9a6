/*
 * Builds the shareholder page on top of the voting member page and binds it to a TAlrovat_20_01
 * item. The base class gets the titles and one extra voting choice; this class adds the trustee
 * box and passes the item's voting weight and member parts back when the base asks for them.
 */
#include "request/pages/companyform/forms16_23/kycegf20_1.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/kyradiobutton.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/sections/companyform/alrovat_20_01.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf20_1::TkyCegf20_1(QWidget *parent)
    : TkyVotingMemberPage(parent, u"A részvényes adatai:"_s,
                          u"A részvényes szavazati jogának mértéke:"_s,
                          {u"A részvényes egyedüli részvényes"_s})
{
    // Index 2 is the third button: the single caption passed to the base class comes after two
    // earlier choices.
    kyRadioButton3 = FVotingButtons.at(2);
    kyCheckBox1 = AddTrusteeBox(u"kyCheckBox1"_s);
    AddChangeControls();
    FinishLayout();
    SetMemberAgents(TAgentsSetting::BeforeEachBinding);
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
        item->AdjustBirthdateNeeded(propagate);
    }
}

void TkyCegf20_1::BindMember(const TMemberParts &parts)
{
    request::TAlrovat_20_01 *item = Alrovat_20_01();
    // Without an item of this type nothing is bound.
    if (!item)
        return;
    BindVotingAndPersons(item->SzavazatiJogMértéke, parts);
    BindTrustee(parts);
}

} // namespace request

#include "moc_kycegf20_1.cpp"
