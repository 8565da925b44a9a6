/*
 * Builds one item's two children in element order: Kötvény, which is mandatory and has its own
 * error text, then VáltozásIdőpontja.
 */
#include "request/model/alrovat_20_04.h"

#include "request/model/datum.h"
#include "request/model/reszveny.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_20_04::Build()
{
    TAlrovat::Build();
    // One running position serves both calls, so their order is the element order.
    int position = 0;
    Kötvény = ConstructMandatory<TKötvény>(u"A kötvények adatainak megadása kötelező."_s, this,
                                           u"Kötvény"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
