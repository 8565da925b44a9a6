/*
 * Builds one item's two children in element order, the mandatory KözzétételMódja first and
 * VáltozásIdőpontja after it.
 */
#include "request/model/alrovat_20_06.h"

#include "request/model/datum.h"
#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_20_06::Build()
{
    TAlrovat::Build();
    int position = 0;
    // This child has no class of its own; CreateMandatory takes the error text last, unlike
    // ConstructMandatory.
    KözzétételMódja = CreateMandatory(this, u"KözzétételMódja"_s, position,
                                      u"A közzététel módjának megadása kötelező."_s);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
