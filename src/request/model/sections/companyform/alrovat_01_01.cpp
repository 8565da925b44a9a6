/*
 * Builds the item's children under one shared position counter, first the mandatory enterprise
 * type and then the change date, and finishes with the check for child nodes nobody has read.
 */
#include "request/model/sections/companyform/alrovat_01_01.h"

#include "request/model/datum.h"
#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_01_01::Build()
{
    TAlrovat::Build();
    int position = 0;
    VállalatTípus = CreateMandatory(this, u"VállalatTípus"_s, position,
                                    u"A vállalat típusának megadása kötelező."_s);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
