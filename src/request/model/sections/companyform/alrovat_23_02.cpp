/*
 * Creates the management type, which must be filled in, and the change date, then checks that the
 * node holds no unread child besides them.
 */
#include "request/model/sections/companyform/alrovat_23_02.h"

#include "request/model/datum.h"
#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_23_02::Build()
{
    TAlrovat::Build();
    int position = 0;
    Típus = CreateMandatory(this, u"Típus"_s, position,
                            u"Az ügyvezetés típusának megadása kötelező."_s);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
