/*
 * Builds the supervisory board item and takes the tax identifier rule for its person from
 * alrovat_14. The rule first applies in AfterConstruction, since it needs the person that Build
 * creates, and must be called again when the deleted mark changes.
 */
#include "request/model/sections/general/alrovat_15.h"

#include "request/model/cegazonosito.h"
#include "request/model/datum.h"
#include "request/model/handlerrules.h"
#include "request/model/jogviszony.h"
#include "request/model/sections/general/alrovat_14.h"
#include "request/model/szemelymutato.h"
#include "request/model/tagoltcim.h"
#include "request/model/termeszetesszemely.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_15::Build()
{
    TAlrovat::Build();
    int position = 0;
    Cégmutató = Construct<TCégmutató>(this, u"Cégmutató"_s, position);
    Cégmutató->CégAzonosító->TagoltCím->PresetHUAllowed(false);
    TermészetesSzemély = Construct<TTermészetesSzemély>(this, u"TermészetesSzemély"_s, position);
    TermészetesSzemély->MakeMandatory(u"A természetes személy adatainak megadása kötelező."_s);
    TermészetesSzemély->Személymutató->SetVerifyTaxID(true);
    // The string names the XML element and must not be aligned with the member's spelling, or
    // existing documents would no longer match.
    MunkavállalóiKüldött = CreateYesNo(this, u"MunkavállalóKüldött"_s, position);
    Jogviszony = Construct<TJogviszony>(this, u"Jogviszony"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TAlrovat_15::AdjustTaxIdNeeded(bool callChildNodeChanged)
{
    // Only the person is covered; the firm in Cégmutató gets no such adjustment here.
    AdjustPersonTaxIdNeeded(this, TermészetesSzemély, callChildNodeChanged);
}

void TAlrovat_15::AfterConstruction()
{
    TAlrovat::AfterConstruction();
    AdjustTaxIdNeeded(false);
}

} // namespace request
