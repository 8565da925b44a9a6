/*
 * Builds the domestic successor item, whose register number is required only when an EUID or the
 * mark of its absence is given. Build sets that requirement for loaded content and UpdateState
 * keeps it current. In the other direction, a given number makes DoQueryState demand the EUID
 * choice through the check shared with alrovat_16.
 */
#include "request/model/sections/general/alrovat_22.h"

#include "request/model/cegjegyzekszam2.h"
#include "request/model/datum.h"
#include "request/model/euid.h"
#include "request/model/requestruleflags.h"
#include "request/model/sections/general/alrovat_16.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

const QString kCégjegyzékszámRequired = u"A cégjegyzékszám kitöltése kötelező."_s;

} // namespace

void TAlrovat_22::Build()
{
    TAlrovat::Build();
    int position = 0;
    JogutódlásTípus = CreateAsMandatory(this, u"JogutódlásTípus"_s, position,
                                        u"A jogutódlás típusának megadása kötelező."_s);
    // Created without a requirement, because CégjegyzékszámNeeded() can be asked only once EUID
    // and NincsEUID exist.
    Cégjegyzékszám = Construct<TCégjegyzékszám2>(this, u"Cégjegyzékszám"_s, position);
    EUID = Construct<TEUID>(this, u"EUID"_s, position);
    NincsEUID = Create(this, u"NincsEUID"_s, position);
    JogutódElnevezése = Create(this, u"JogutódElnevezése"_s, position);
    JogutódElnevezése->MakeMandatory(u"A jogutód elnevezésének kitöltése kötelező."_s);
    TagoltCím = ConstructMandatory<TTagoltCím>(u"A cím kitöltése kötelező."_s, this, u"TagoltCím"_s,
                                               position);
    ÁtalakulásDátuma = Construct<TDátum>(this, u"ÁtalakulásDátuma"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
    // A loaded item starts with the requirement its content asks for; nobody listens yet.
    if (CégjegyzékszámNeeded())
        Cégjegyzékszám->MakeMandatory(kCégjegyzékszámRequired);
}

bool TAlrovat_22::CégjegyzékszámNeeded() const
{
    // Either one is enough. If both are filled the number is still needed, and the conflict
    // between them is left to CheckEUIDChoice.
    return EUID->Changed() || NincsEUID->Changed();
}

void TAlrovat_22::UpdateState()
{
    const bool needed = CégjegyzékszámNeeded();
    // Acting only when the requirement flips avoids a notification on each update; should
    // ChildNodeChanged() lead back here, the values already agree and the block is skipped.
    if (Cégjegyzékszám->Mandatory() != needed) {
        Cégjegyzékszám->SetMandatory(needed);
        Cégjegyzékszám->SetMandatoryMessage(needed ? kCégjegyzékszámRequired : QString());
        Cégjegyzékszám->ChildNodeChanged();
    }
    // The base update runs last, so it works with the adjusted requirement.
    TAlrovat::UpdateState();
}

void TAlrovat_22::DoQueryState()
{
    TAlrovat::DoQueryState();
    // An item without a number is not asked for the EUID choice, whereas a number with neither
    // EUID nor mark gets the error.
    if (CurrentState() == kysOK && Cégjegyzékszám->Changed())
        CheckEUIDChoice(this, EUID, NincsEUID);
}

void TAlrovat_22::DoCheckWarning()
{
    TAlrovat::DoCheckWarning();
    CheckDomesticAndForeignPair(this, RequestRuleFlags::Instance().Pair22And64ForSection22,
                                kSuccessorPairWarning);
}

} // namespace request
