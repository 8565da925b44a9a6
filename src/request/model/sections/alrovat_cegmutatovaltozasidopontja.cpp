/*
 * Builds the shared shape of items that hold a mandatory firm and a change date, and rejects
 * elements beyond these two.
 */
#include "request/model/sections/alrovat_cegmutatovaltozasidopontja.h"

#include "request/model/datum.h"
#include "request/model/termeszetesszemely.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_CégmutatóVáltozásIdőpontja::Build()
{
    TAlrovat::Build();
    // One counter runs through both constructions and the closing check, so the order of these
    // calls matters.
    int position = 0;
    Cégmutató = Construct<TCégmutató>(this, u"Cégmutató"_s, position);
    Cégmutató->MakeMandatory(u"A nem természetes személy adatainak megadása kötelező."_s);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
