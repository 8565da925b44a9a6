/*
 * Builds the two dates of the status. Neither is made mandatory here, and no rule in this class
 * compares them.
 */
#include "request/model/sections/general/alrovat_48.h"

#include "request/model/datum.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_48::Build()
{
    TAlrovat::Build();
    int position = 0;
    MegszerzésDátuma = Construct<TDátum>(this, u"MegszerzésDátuma"_s, position);
    TörlésDátuma = Construct<TDátum>(this, u"TörlésDátuma"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
