/*
 * Builds an item with one child, the date of the deed. The same message serves the item and its
 * date, so either one missing reads alike.
 */
#include "request/model/sections/general/alrovat_08.h"

#include "request/model/datum.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_08::Build()
{
    TAlrovat::Build();
    const QString message = u"Az alapító okirat keltének megadása kötelező."_s;
    SetMandatoryMessage(message);
    int position = 0;
    OkiratDátuma = Construct<TDátum>(this, u"OkiratDátuma"_s, position);
    OkiratDátuma->MakeMandatory(message);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
