/*
 * Creates the item's three children in the order of the calls, all using one position that the
 * closing check for unread child nodes takes over. Only the firm data are made mandatory here,
 * with a message of their own.
 */
#include "request/model/sections/companyform/alrovat_22_01.h"

#include "request/model/datum.h"
#include "request/model/jogviszony.h"
#include "request/model/termeszetesszemely.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_22_01::Build()
{
    TAlrovat::Build();
    int position = 0;
    Cégmutató = ConstructMandatory<TCégmutató>(u"A cég adatainak megadása kötelező."_s, this,
                                               u"Cégmutató"_s, position);
    NyilvántartóHatóság = Construct<TNyilvántartóHatóság>(this, u"NyilvántartóHatóság"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
