/*
 * Builds a predecessor item and checks how the company in it is identified. Type, name, address
 * and company form are mandatory, while the identifiers are optional in Build because DoQueryState
 * checks them in relation to each other. DoCheckWarning consults the shared rule flag for the pair
 * of sections 16 and 63.
 */
#include "request/model/sections/general/alrovat_63.h"

#include "request/model/cegjegyzekszam2.h"
#include "request/model/datum.h"
#include "request/model/euid.h"
#include "request/model/handlerrules.h"
#include "request/model/requestruleflags.h"
#include "request/model/sections/general/alrovat_16.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_63::Build()
{
    TAlrovat::Build();
    int position = 0;
    TőkeegyesítőJogutódlásTípus =
        CreateAsMandatory(this, u"TőkeegyesítőJogutódlásTípus"_s, position,
                          u"A tőkeegyesítő jogutódlás típusának megadása kötelező."_s);
    Cégjegyzékszám = Construct<TCégjegyzékszám2>(this, u"Cégjegyzékszám"_s, position);
    EUID = Construct<TEUID>(this, u"EUID"_s, position);
    NincsEUID = Create(this, u"NincsEUID"_s, position);
    KülföldiNyilvántartásiSzám = Create(this, u"KülföldiNyilvántartásiSzám"_s, position);
    KülföldiNyilvántartóHatóságNeve = Create(this, u"KülföldiNyilvántartóHatóságNeve"_s, position);
    TársaságElnevezése = CreateAsMandatory(this, u"TársaságElnevezése"_s, position,
                                           u"A társaság elnevezésének megadása kötelező."_s);
    TagoltCím = ConstructMandatory<TTagoltCím>(u"A cím kitöltése kötelező."_s, this, u"TagoltCím"_s,
                                               position);
    TársaságiForma = CreateAsMandatory(this, u"TársaságiForma"_s, position,
                                       u"A társaság formájának megadása kötelező."_s);
    ÁtalakulásDátuma = Construct<TDátum>(this, u"ÁtalakulásDátuma"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TAlrovat_63::DoQueryState()
{
    TAlrovat::DoQueryState();
    // A state other than kysOK or a failed EUID choice ends the query, so the register rule below
    // cannot put its message over an earlier finding.
    if (CurrentState() != kysOK || !CheckEUIDChoice(this, EUID, NincsEUID))
        return;
    // Both or neither: a changed number beside an unchanged authority gives true != false and is
    // an error, while two changed or two unchanged fields pass.
    if (KülföldiNyilvántartásiSzám->Changed() != KülföldiNyilvántartóHatóságNeve->Changed())
        SetError(this, u"A külföldi nyilvántartási számot és a külföldi hatóság\r\n"
                       u"megnevezését együttesen kell megadni."_s);
}

void TAlrovat_63::DoCheckWarning()
{
    TAlrovat::DoCheckWarning();
    // The flag is read anew at each check, so the item need not be rebuilt when it changes.
    CheckDomesticAndForeignPair(this, RequestRuleFlags::Instance().Pair16And63ForSection63,
                                kPredecessorPairWarning);
}

} // namespace request
