/*
 * Adds the person-or-firm check to the representative item, ahead of the inherited state query.
 */
#include "request/model/sections/companyform/alrovat_22_02.h"

#include "request/model/sections/alrovatrules.h"

namespace request {

void TAlrovat_22_02::DoQueryState()
{
    CheckPersonOrFirm(this, TermészetesSzemély, Cégmutató);
    TRepresentativeItem::DoQueryState();
}

} // namespace request
