/*
 * Builds the parent and subsidiary elements and the date of change. This class neither makes one
 * of the two mandatory nor forbids giving both.
 */
#include "request/model/sections/general/alrovat_51.h"

#include "request/model/datum.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_51::Build()
{
    TAlrovat::Build();
    int position = 0;
    Anyavállalat = Create(this, u"Anyavállalat"_s, position);
    Leányvállalat = Create(this, u"Leányvállalat"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
