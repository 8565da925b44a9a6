/*
 * Builds the item's one element, the decision date, makes it mandatory, and then has the XML node
 * checked for children that were not read.
 */
#include "request/model/sections/general/alrovat_25.h"

#include "request/model/datum.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_25::Build()
{
    TAlrovat::Build();
    int position = 0;
    ElhatározásDátuma = Construct<TDátum>(this, u"ElhatározásDátuma"_s, position);
    ElhatározásDátuma->MakeMandatory(u"A megszűnés elhatározásának keltét kötelező kitölteni."_s);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
