#include "request/model/alrovat_10_04.h"

#include "request/model/datum.h"
#include "request/model/reszveny.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_10_04::Build()
{
    TAlrovat::Build();
    int position = 0;
    Részvény = ConstructMandatory<TRészvény>(u"A részvények adatainak megadása kötelező."_s, this,
                                             u"Részvény"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
