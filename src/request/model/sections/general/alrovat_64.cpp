/*
 * Builds a successor item whose identifiers become mandatory according to what is filled in. Build
 * and UpdateState both call AdjustRequirements, which switches the requirement on three fields
 * together. DoQueryState then checks the EUID choice, and DoCheckWarning consults the shared rule
 * flag for the pair of sections 22 and 64.
 */
#include "request/model/sections/general/alrovat_64.h"

#include "request/model/cegjegyzekszam2.h"
#include "request/model/datum.h"
#include "request/model/euid.h"
#include "request/model/requestruleflags.h"
#include "request/model/sections/general/alrovat_16.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_64::Build()
{
    TAlrovat::Build();
    int position = 0;
    TőkeegyesítőJogutódlásTípus =
        CreateAsMandatory(this, u"TőkeegyesítőJogutódlásTípus"_s, position,
                          u"A tőkeegyesítő jogutódlás típusának megadása kötelező."_s);
    Cégjegyzékszám = Construct<TCégjegyzékszám2>(this, u"Cégjegyzékszám"_s, position);
    KülföldiNyilvántartásiSzám = Create(this, u"KülföldiNyilvántartásiSzám"_s, position);
    KülföldiNyilvántartóHatóságNeve = Create(this, u"KülföldiNyilvántartóHatóságNeve"_s, position);
    EUID = Construct<TEUID>(this, u"EUID"_s, position);
    NincsEUID = Create(this, u"NincsEUID"_s, position);
    TársaságElnevezése = CreateAsMandatory(this, u"TársaságElnevezése"_s, position,
                                           u"A társaság elnevezésének megadása kötelező."_s);
    TagoltCím = ConstructMandatory<TTagoltCím>(u"A cím kitöltése kötelező."_s, this, u"TagoltCím"_s,
                                               position);
    TársaságiForma = CreateAsMandatory(this, u"TársaságiForma"_s, position,
                                       u"A társaság formájának megadása kötelező."_s);
    ÁtalakulásDátuma = Construct<TDátum>(this, u"ÁtalakulásDátuma"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
    // This must follow the creation of the handlers, which AdjustRequirements dereferences.
    // Content already in the XML can call for the requirements from the start.
    AdjustRequirements();
}

void TAlrovat_64::AdjustRequirements()
{
    // The registration number is not a trigger: filled in alone, it leaves all three fields
    // optional. An EUID alone makes needed true, and then the number and both foreign register
    // fields must be given.
    const bool needed = KülföldiNyilvántartásiSzám->Changed() ||
                        KülföldiNyilvántartóHatóságNeve->Changed() || EUID->Changed() ||
                        NincsEUID->Changed();
    const struct
    {
        TkyNodeHandler *handler;
        QString message;
    } requirements[] = {
        {Cégjegyzékszám, u"A cégjegyzékszám kitöltése kötelező."_s},
        {KülföldiNyilvántartásiSzám, u"A külföldi nyilvántartási szám kitöltése kötelező."_s},
        {KülföldiNyilvántartóHatóságNeve,
         u"A külföldi nyilvántartási hatóság megnevezése kötelező."_s},
    };
    for (const auto &requirement : requirements) {
        // UpdateState comes through here each time, so a handler that already has the right
        // requirement is skipped and its state is not invalidated for nothing.
        if (requirement.handler->Mandatory() == needed)
            continue;
        requirement.handler->SetMandatory(needed);
        // A field that becomes optional again gets an empty message, so the old one does not
        // linger.
        requirement.handler->SetMandatoryMessage(needed ? requirement.message : QString());
        // Its state was evaluated under the other requirement.
        requirement.handler->InvalidateState();
    }
}

void TAlrovat_64::UpdateState()
{
    AdjustRequirements();
    TAlrovat::UpdateState();
}

void TAlrovat_64::DoQueryState()
{
    TAlrovat::DoQueryState();
    // Without a registration number the choice between EUID and NincsEUID is not checked here.
    if (CurrentState() == kysOK && Cégjegyzékszám->Changed())
        CheckEUIDChoice(this, EUID, NincsEUID);
}

void TAlrovat_64::DoCheckWarning()
{
    TAlrovat::DoCheckWarning();
    CheckDomesticAndForeignPair(this, RequestRuleFlags::Instance().Pair22And64ForSection64,
                                kSuccessorPairWarning);
}

} // namespace request
