/*
 * Extends the voting member page with a joint representative box, relationship dates, a trustee
 * box and the sole trader's register number. The constructor lays out the controls, SetNodeHandler
 * keeps the bound item in a typed field, and BindMember ties that item's nodes to the controls.
 */
#include "request/pages/companyform/forms01_12/kycegf09_1.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kyradiobutton.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/egyenivallalkozoinyilvantartasiszam.h"
#include "request/model/sections/companyform/alrovat_09_01.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf09_1::TkyCegf09_1(QWidget *parent)
    : TkyVotingMemberPage(parent, u"A tag(ok) adatai:"_s, u"A tag szavazati jogának mértéke:"_s)
{
    kyCheckBox1 = AddYesNoBox(u"kyCheckBox1"_s, u"A tagként bejegyzett személy közös képviselő:"_s);
    AddRelationshipDates(u"Jogviszony kezdete:"_s, u"Jogviszony vége:"_s, true);
    kyCheckBox2 = AddTrusteeBox(u"kyCheckBox2"_s);
    kyEdit1 = AddEditRow(u"kyLabel12"_s, kyLabel12, u"Az egyéni vállalkozó nyilvántartási száma:"_s,
                         u"kyEdit1"_s, 19);
    AddChangeControls();
    FinishLayout();
    // Agents are set up once, after the layout is finished.
    SetMemberAgents(TAgentsSetting::AtConstruction);
}

void TkyCegf09_1::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyMemberPage::SetNodeHandler(value);
    // A null handler or one of another type leaves the field null, and AdjustRequirements and
    // BindMember then do nothing.
    FAlrovat_09_01 = dynamic_cast<request::TAlrovat_09_01 *>(value);
}

TMemberParts TkyCegf09_1::Parts() const
{
    return MemberPartsOf(FAlrovat_09_01);
}

// Both requirements are worked out by the item itself; the page only passes propagate on.
void TkyCegf09_1::AdjustRequirements(bool propagate)
{
    if (request::TAlrovat_09_01 *item = FAlrovat_09_01) {
        item->AdjustTaxIdNeeded(propagate);
        item->AdjustBirthdateNeeded(propagate);
    }
}

void TkyCegf09_1::BindMember(const TMemberParts &parts)
{
    request::TAlrovat_09_01 *item = FAlrovat_09_01;
    if (!item)
        return;
    // Unbound in the reverse order: the register number first, the voting weight last.
    BindVotingAndPersons(item->SzavazatiJogMértéke, parts);
    // This node and the register number below are bound straight from the item, the others through
    // the base's helpers.
    Bind(item->KözösKépviselő, kyCheckBox1);
    BindStartDate(parts);
    BindEndDate(parts);
    BindTrustee(parts);
    Bind(item->EgyéniVállalkozóiNyilvántartásiSzám, kyEdit1);
}

} // namespace request

#include "moc_kycegf09_1.cpp"
