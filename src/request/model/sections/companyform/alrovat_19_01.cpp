/*
 * Builds the member's item, with the joining date and the limit of liability ahead of the person
 * and the firm, whose pointers belong to the base class. The change date and the yes-no field
 * follow, and the check for unread nodes closes the run of the position counter.
 */
#include "request/model/sections/companyform/alrovat_19_01.h"

#include "request/model/datum.h"
#include "request/model/handlerrules.h"
#include "request/model/sections/alrovatrules.h"
#include "request/model/termeszetesszemely.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_19_01::Build()
{
    TAlrovat::Build();
    int position = 0;
    CsatlakozásIdőpontja = Construct<TDátum>(this, u"CsatlakozásIdőpontja"_s, position);
    FelelősségKorlátozása = Create(this, u"FelelősségKorlátozása"_s, position);
    TermészetesSzemély = Construct<TTermészetesSzemély>(this, u"TermészetesSzemély"_s, position);
    Cégmutató = Construct<TCégmutató>(this, u"Cégmutató"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    BizalmiVagyonkezelő = CreateYesNo(this, u"BizalmiVagyonkezelő"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
