#include "request/model/alrovat_10_07.h"

#include "request/model/alrovatrules.h"
#include "request/model/datum.h"
#include "request/model/reszveny.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_10_07::Build()
{
    TAlrovat::Build();
    int position = 0;
    Kötvény = ConstructMandatory<TKötvény>(u"A kötvények adatainak megadása kötelező."_s, this,
                                           u"Kötvény"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    RelaxChangeDateOfPrivateCompany(VáltozásIdőpontja);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
