/*
 * Builds the domestic predecessor item and defines the rules and messages that the successor item
 * in alrovat_22 shares. DoQueryState tests the EUID choice and DoCheckWarning the clash with
 * foreign predecessors. Both act only while the item's state is kysOK, so a problem found earlier
 * keeps its own message.
 */
#include "request/model/sections/general/alrovat_16.h"

#include "framework/docutils.h"
#include "request/model/cegjegyzekszam2.h"
#include "request/model/datum.h"
#include "request/model/euid.h"
#include "request/model/handlerrules.h"
#include "request/model/requestruleflags.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

// A const at namespace scope is local to its source file unless declared extern before, so the
// header with the extern declarations must stay included above.
const QString kPredecessorPairWarning =
    u"A kérelem egyszerre tartalmaz belföldi jogelőd (16. rovat) és külföldi jogelőd (63. rovat) "
    u"adatokat."_s;
const QString kSuccessorPairWarning =
    u"A kérelem egyszerre tartalmaz belföldi jogutód (22. rovat) és külföldi jogutód (64. rovat) "
    u"adatokat."_s;

// One filled and one empty passes, whichever is filled; both empty or both filled sets the error.
bool CheckEUIDChoice(TAlrovat *alrovat, const TkyNodeHandler *euid, const TkyNodeHandler *nincsEUID)
{
    if (IsValidChoice(true, {euid->Changed(), nincsEUID->Changed()}))
        return true;
    SetError(alrovat, u"Az EUID megadása kötelező vagy annak hiánya jelölendő."_s);
    return false;
}

// The caller picks the flag and the message that belong to its own section.
void CheckDomesticAndForeignPair(TAlrovat *alrovat, bool pairFlag, const QString &message)
{
    if (pairFlag && alrovat->CurrentState() == kysOK)
        SetWarning(alrovat, message);
}

void TAlrovat_16::Build()
{
    TAlrovat::Build();
    int position = 0;
    JogutódlásTípus = CreateAsMandatory(this, u"JogutódlásTípus"_s, position,
                                        u"A jogutódlás típusának megadása kötelező."_s);
    Cégjegyzékszám = ConstructMandatory<TCégjegyzékszám2>(u"A cégjegyzékszám kitöltése kötelező."_s,
                                                          this, u"Cégjegyzékszám"_s, position);
    EUID = Construct<TEUID>(this, u"EUID"_s, position);
    NincsEUID = Create(this, u"NincsEUID"_s, position);
    JogelődElnevezése = Create(this, u"JogelődElnevezése"_s, position);
    JogelődElnevezése->MakeMandatory(u"A jogelőd elnevezésének kitöltése kötelező."_s);
    TagoltCím = ConstructMandatory<TTagoltCím>(u"A cím kitöltése kötelező."_s, this, u"TagoltCím"_s,
                                               position);
    ÁtalakulásDátuma = Construct<TDátum>(this, u"ÁtalakulásDátuma"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TAlrovat_16::DoQueryState()
{
    // The base query comes first, so that the state tested next is its result.
    TAlrovat::DoQueryState();
    if (CurrentState() == kysOK)
        CheckEUIDChoice(this, EUID, NincsEUID);
}

void TAlrovat_16::DoCheckWarning()
{
    TAlrovat::DoCheckWarning();
    // The flag lives in a shared instance and is read on each run, so a change to it shows only
    // when the warnings are checked again.
    CheckDomesticAndForeignPair(this, RequestRuleFlags::Instance().Pair16And63ForSection16,
                                kPredecessorPairWarning);
}

} // namespace request
