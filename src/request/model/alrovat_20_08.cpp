/*
 * Builds one item's two children in element order, the mandatory RtÜgyvezetésTípusa first and
 * VáltozásIdőpontja after it.
 */
#include "request/model/alrovat_20_08.h"

#include "request/model/datum.h"
#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_20_08::Build()
{
    TAlrovat::Build();
    int position = 0;
    // The child is a plain TkyParentedNodeHandler, so its error text has to be given here.
    RtÜgyvezetésTípusa = CreateMandatory(this, u"RtÜgyvezetésTípusa"_s, position,
                                         u"Az ügyvezetés típusának megadása kötelező."_s);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
