/*
 * Builds the language, which must be given, and the date of change, then has the XML node checked
 * for children that were not read.
 */
#include "request/model/sections/general/alrovat_56.h"

#include "request/model/datum.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_56::Build()
{
    TAlrovat::Build();
    int position = 0;
    CégiratNyelve = Create(this, u"CégiratNyelve"_s, position);
    CégiratNyelve->MakeMandatory(u"A nyelv megadása kötelező."_s);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
