/*
 * Builds one item's two children in element order: the mandatory RészvényAdatok, which carries its
 * own error text, then VáltozásIdőpontja.
 */
#include "request/model/alrovat_20_03.h"

#include "request/model/datum.h"
#include "request/model/reszveny.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_20_03::Build()
{
    TAlrovat::Build();
    int position = 0;
    RészvényAdatok = ConstructMandatory<TRészvényX>(u"A részvények adatainak megadása kötelező."_s,
                                                    this, u"RészvényAdatok"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    // The check for left-over nodes begins where the second child ended.
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
