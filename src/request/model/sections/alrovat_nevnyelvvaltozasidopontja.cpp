/*
 * Builds items made of a mandatory name, a mandatory language and a change date, in that order.
 */
#include "request/model/sections/alrovat_nevnyelvvaltozasidopontja.h"

#include "request/model/datum.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_NévNyelvVáltozásidőpontja::Build()
{
    TAlrovat::Build();
    int position = 0;
    Név = CreateAsMandatory(this, u"Név"_s, position, u"A megnevezés megadása kötelező."_s);
    Nyelv = CreateAsMandatory(this, u"Nyelv"_s, position, u"A nyelv megadása kötelező."_s);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    // The counter has passed through the three children by now, so this check has to stay last.
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
