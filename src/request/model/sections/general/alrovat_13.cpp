/*
 * Builds the representative item and makes its identity requirements follow the deleted mark.
 * Build creates the children and turns on tax number verification for person and firm; the two
 * Adjust methods then set what is needed, reading the mark through IsDeleted. AfterConstruction
 * runs both once without notifying, while a caller that passes true has the nested handlers
 * evaluated again.
 */
#include "request/model/sections/general/alrovat_13.h"

#include "request/model/cegazonosito.h"
#include "request/model/datum.h"
#include "request/model/handlerrules.h"
#include "request/model/jogviszony.h"
#include "request/model/szemelymutato.h"
#include "request/model/termeszetesszemely.h"
#include "request/model/tisztseg.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

// Only the exact text "true" counts as deleted; an empty mark, or a text such as "1", leaves the
// item in force with its full requirements.
bool IsDeleted(const TAlrovat *alrovat)
{
    return alrovat->Törölve()->NodeText() == u"true"_s;
}

void TAlrovat_13::Build()
{
    TAlrovat::Build();
    SetMandatoryMessage(u"A képviseletre jogosultak adatainak megadása kötelező."_s);
    int position = 0;
    KépviseletMódja = Create(this, u"KépviseletMódja"_s, position);
    KépviseletMódja->MakeMandatory(u"A képviselet módjának megadása kötelező."_s);
    MeghatározóAláíró = CreateYesNo(this, u"MeghatározóAláíró"_s, position);
    MásikAláíróNeve = Create(this, u"MásikAláíróNeve"_s, position);
    Tisztség = ConstructMandatory<TTisztség>(u"A tisztség megjelölése kötelező."_s, this,
                                             u"Tisztség"_s, position);
    TermészetesSzemély = Construct<TTermészetesSzemély>(this, u"TermészetesSzemély"_s, position);
    TermészetesSzemély->MakeMandatory(u"A természetes személy adatainak megadása kötelező."_s);
    // A registration request makes the birth date mandatory with its own message, on top of the
    // requirement AdjustBirthdateNeeded sets after construction.
    if (DocumentType() == dtRegistration)
        TermészetesSzemély->Személymutató->SzületésiIdő->MakeMandatory(
            u"A születési idő megadása kötelező."_s);
    Cégmutató = Construct<TCégmutató>(this, u"Cégmutató"_s, position);
    CímpéldányCsatolva = CreateYesNo(this, u"CímpéldányCsatolva"_s, position);
    CímpéldányCsatolva->SetMustKeep(true);
    Jogviszony = Construct<TJogviszony>(this, u"Jogviszony"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
    TermészetesSzemély->Személymutató->SetVerifyTaxID(true);
    Cégmutató->CégAzonosító->SetVerifyTaxID(true);
}

void TAlrovat_13::AdjustTaxIdNeeded(bool callChildNodeChanged)
{
    const bool needed = !IsDeleted(this);
    TSzemélymutató *személy = TermészetesSzemély->Személymutató;
    // Verification is switched on for a deleted item too; the mark only lifts the need to give a
    // number.
    személy->SetVerifyTaxID(true);
    személy->SetTaxIDNeeded(needed);
    TCégazonosító *cég = Cégmutató->CégAzonosító;
    cég->SetVerifyTaxID(true);
    cég->SetTaxIDNeeded(needed);
    // Both requirements are stored before either handler is notified, so the evaluation that
    // follows sees the new values for the person and the firm alike.
    if (callChildNodeChanged) {
        TermészetesSzemély->TaxIdCheckBehaviourChanged();
        cég->ChildNodeChanged();
    }
}

void TAlrovat_13::AdjustBirthdateNeeded(bool callChildNodeChanged)
{
    TSzemélymutató *személy = TermészetesSzemély->Személymutató;
    személy->SetVerifyBirthDate(true);
    személy->SetBirthDateNeeded(!IsDeleted(this));
    if (callChildNodeChanged)
        személy->ChildNodeChanged();
}

void TAlrovat_13::AfterConstruction()
{
    // The Adjust methods dereference the person and the firm, so they can run only once Build has
    // created them.
    TAlrovat::AfterConstruction();
    AdjustTaxIdNeeded(false);
    AdjustBirthdateNeeded(false);
}

} // namespace request
