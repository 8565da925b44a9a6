/*
 * Binds the company's own elements of the template to handlers and strikes the activities they
 * hold from a request's list. Each Build runs its base class first, then adds the children while
 * one counter p runs through the calls, and last gives p to the check for unread children. A new
 * child therefore has to be added before that check. The child fields are null until Build has
 * run, so the removal may be called only on a built handler.
 */
#include "contract/model/cegadatok.h"

#include "framework/records.h"

using namespace Qt::Literals::StringLiterals;

namespace contract {

void TCégNeveÉsRövidNeve::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    CégNév = AddText(this, u"Cégnév"_s, p);
    RövidNév = AddText(this, u"RövidNév"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// Binds the same two children as TCégNeveÉsRövidNeve, but as a list item, and here both names
// carry DefaultMessage().
void TAlrovat_CégIdegenNeveÉsRövidNeve::Build()
{
    TAlrovat::Build();
    int p = 0;
    CégNév = AddText(this, u"Cégnév"_s, p, DefaultMessage());
    RövidNév = AddText(this, u"RövidNév"_s, p, DefaultMessage());
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TÜgyintézésHelye::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Érték = AddText(this, u"Érték"_s, p, NoMessage());
    Cím = AddChild<TSZM_TagoltCím>(this, u"TagoltCím"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TAlrovat_Székhely::Build()
{
    TAlrovat::Build();
    int p = 0;
    Cím = AddMandatory<TSZM_TagoltCím>(this, u"TagoltCím"_s, p, u"A cím kitöltése kötelező."_s);
    ÜgyintézésHelye = AddMandatory<TÜgyintézésHelye>(this, u"ÜgyintézésHelye"_s, p, NoMessage());
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TAlrovat_Cím::Build()
{
    TAlrovat::Build();
    int p = 0;
    Cím = AddMandatory<TSZM_TagoltCím>(this, u"TagoltCím"_s, p, u"A cím kitöltése kötelező."_s);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TFőtevékenység::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    TEÁOR_08 = AddPlain(this, u"TEÁOR_08"_s, p, NoMessage());
    TevékenységiKörMegnevezés =
        AddText(this, u"TevékenységiKörMegnevezés"_s, p, u"A megnevezés megadása kötelező."_s);
    TevékenységiKörMegnevezés->SetXMLInput(true);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TAlrovat_CégTevékenységiKöre::Build()
{
    TAlrovat::Build();
    SetMandatoryMessage(u"A cég tevékenységének megadása kötelező."_s);
    int p = 0;
    TEÁOR_08 = AddPlain(this, u"TEÁOR_08"_s, p, NoMessage());
    // TFőtevékenység sets no such default for its code. RemoveFromTevékenységiKörList trims these
    // four blanks to an empty text.
    TEÁOR_08->SetDefaultValue(u"    "_s);
    TevékenységiKörMegnevezés =
        AddText(this, u"TevékenységiKörMegnevezés"_s, p, u"A megnevezés megadása kötelező."_s);
    TevékenységiKörMegnevezés->SetXMLInput(true);
    Közhasznú = AddPlain(this, u"Közhasznú"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TCégTevékenységiKöre::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Főtevékenység = AddChild<TFőtevékenység>(this, u"Főtevékenység"_s, p);
    Felsorolás = AddList<TAlrovat_CégTevékenységiKöre>(this, u"Felsorolás"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// Passes one pair of code and name for the main activity and then one for each item of the list,
// so the main activity has the first claim on a matching entry. Both texts are trimmed, so blanks
// around them in the template are not passed on.
void TCégTevékenységiKöre::RemoveFromTevékenységiKörList(TTevékenységiKörList &list) const
{
    // Read without touching the DOM: an empty element read as text would count as entered.
    list.Remove({Főtevékenység->TEÁOR_08->XMLNode().peekText().trimmed(),
                 Főtevékenység->TevékenységiKörMegnevezés->XMLNode().peekText().trimmed()});
    for (int i = 0; i < Felsorolás->AlrovatCount(); ++i) {
        const TAlrovat_CégTevékenységiKöre *item = Felsorolás->GetAlrovat(i);
        list.Remove({item->TEÁOR_08->XMLNode().peekText().trimmed(),
                     item->TevékenységiKörMegnevezés->XMLNode().peekText().trimmed()});
    }
}

void TAlrovat_MűködésBefejezése::Build()
{
    TAlrovat::Build();
    int p = 0;
    Érték = AddText(this, u"Érték"_s, p, DefaultMessage());
    BefejezésIdeje = AddDate(this, u"BefejezésIdeje"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

} // namespace contract
