#include "request/model/alrovat_10_05.h"

#include "request/model/alrovatrules.h"
#include "request/model/datum.h"
#include "request/model/reszveny.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_10_05::Build()
{
    TAlrovat::Build();
    int position = 0;
    Részvény = ConstructMandatory<TRészvény>(u"A részvények adatainak megadása kötelező."_s, this,
                                             u"Részvény"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    RelaxChangeDateOfPrivateCompany(VáltozásIdőpontja);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
