/*
 * Builds the person and the firm, whose pointers belong to the base class, and then the item's own
 * change date and yes-no field. All share one position counter, and the check for unread nodes has
 * to come last.
 */
#include "request/model/sections/companyform/alrovat_18_01.h"

#include "request/model/datum.h"
#include "request/model/handlerrules.h"
#include "request/model/sections/alrovatrules.h"
#include "request/model/termeszetesszemely.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_18_01::Build()
{
    TAlrovat::Build();
    int position = 0;
    TermészetesSzemély = Construct<TTermészetesSzemély>(this, u"TermészetesSzemély"_s, position);
    Cégmutató = Construct<TCégmutató>(this, u"Cégmutató"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    BizalmiVagyonkezelő = CreateYesNo(this, u"BizalmiVagyonkezelő"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
