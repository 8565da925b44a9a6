/*
 * Builds the auditor item and supplies the tax identifier rule that alrovat_15 uses for its person
 * as well. Build starts with the identifier needed; AfterConstruction then corrects this from the
 * deleted mark. A mark that changes later takes effect only through another AdjustTaxIdNeeded
 * call.
 */
#include "request/model/sections/general/alrovat_14.h"

#include "request/model/cegazonosito.h"
#include "request/model/datum.h"
#include "request/model/jogviszony.h"
#include "request/model/sections/general/alrovat_13.h"
#include "request/model/szemelymutato.h"
#include "request/model/tagoltcim.h"
#include "request/model/termeszetesszemely.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

// Verification stays on either way and only the need depends on the mark: "true" clears it, any
// other text sets it. The values are stored before the person is notified.
void AdjustPersonTaxIdNeeded(TAlrovat *alrovat, TTermészetesSzemély *személy,
                             bool callChildNodeChanged)
{
    személy->Személymutató->SetVerifyTaxID(true);
    személy->Személymutató->SetTaxIDNeeded(!IsDeleted(alrovat));
    if (callChildNodeChanged)
        személy->TaxIdCheckBehaviourChanged();
}

void TAlrovat_14::Build()
{
    TAlrovat::Build();
    int position = 0;
    TermészetesSzemély = Construct<TTermészetesSzemély>(this, u"TermészetesSzemély"_s, position);
    TermészetesSzemély->MakeMandatory(u"A természetes személy adatainak megadása kötelező."_s);
    TermészetesSzemély->Személymutató->SetTaxIDNeeded(true);
    Cégmutató = Construct<TCégmutató>(this, u"Cégmutató"_s, position);
    Cégmutató->CégAzonosító->TagoltCím->PresetHUAllowed(false);
    Jogviszony = Construct<TJogviszony>(this, u"Jogviszony"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TAlrovat_14::AdjustTaxIdNeeded(bool callChildNodeChanged)
{
    AdjustPersonTaxIdNeeded(this, TermészetesSzemély, callChildNodeChanged);
}

void TAlrovat_14::AfterConstruction()
{
    TAlrovat::AfterConstruction();
    // Passing false stores the requirement without notifying the person during construction.
    AdjustTaxIdNeeded(false);
}

} // namespace request
