/*
 * Builds the membership quality, which is mandatory and has "nem uralkodó tag" set as its default
 * value, and the date of change that goes with it.
 */
#include "request/model/sections/general/alrovat_46.h"

#include "request/model/datum.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_46::Build()
{
    TAlrovat::Build();
    int position = 0;
    Minőség = Create(this, u"Minőség"_s, position);
    Minőség->SetDefaultValue(u"nem uralkodó tag"_s);
    Minőség->MakeMandatory(u"A vállalatcsoporti tagság minőségének megadása kötelező."_s);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
