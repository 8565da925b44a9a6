/*
 * Builds two dates and two yes/no elements from the item's XML node, with one running position
 * passed through the calls in order. Only the start date is made mandatory here; the other three
 * elements get no such rule.
 */
#include "request/model/sections/general/alrovat_26.h"

#include "request/model/datum.h"
#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_26::Build()
{
    TAlrovat::Build();
    int position = 0;
    VégelszámolásKezdete = Construct<TDátum>(this, u"VégelszámolásKezdete"_s, position);
    VégelszámolásKezdete->MakeMandatory(u"A végelszámolás kezdetének megadása kötelező."_s);
    VégelszámolásVége = Construct<TDátum>(this, u"VégelszámolásVége"_s, position);
    TovábbiakbanNemEgyszerűsített = CreateYesNo(this, u"TovábbiakbanNemEgyszerűsített"_s, position);
    Fennmarad = CreateYesNo(this, u"Fennmarad"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
