/*
 * Builds an item whose single child, the end date, is mandatory with its own message; the closing
 * check looks for unread child nodes.
 */
#include "request/model/sections/general/alrovat_10.h"

#include "request/model/datum.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_10::Build()
{
    TAlrovat::Build();
    int position = 0;
    BefejezésIdeje = Construct<TDátum>(this, u"BefejezésIdeje"_s, position);
    BefejezésIdeje->MakeMandatory(u"A működés befejezésének időpontját kötelező megadni."_s);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
