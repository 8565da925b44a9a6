/*
 * Builds the contact item and judges its fields by the kind of request. For a registration, Build
 * makes the delivery address mandatory; for a change, DoQueryState asks for it once the item has
 * changed. OnSimplifiedChange stores whether the procedure is simplified, and the state query uses
 * that flag to refuse an e-mail address.
 */
#include "request/model/sections/general/alrovat_45.h"

#include "framework/fieldvaluechecks.h"
#include "request/model/datum.h"
#include "request/model/emailcim.h"
#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

const QString kDeliveryAddressRequired = u"Az elektronikus értesítési cím megadása kötelező"_s;

} // namespace

void TAlrovat_45::Build()
{
    TAlrovat::Build();
    int position = 0;
    Honlap = Create(this, u"Honlap"_s, position);
    KözvetlenKözleményAHonlapon = CreateYesNo(this, u"KözvetlenKözleményAHonlapon"_s, position);
    ElektronikusKézbesítésiCím =
        Construct<TEmailCím>(this, u"ElektronikusKézbesítésiCím"_s, position);
    ElektronikusKézbesítésiCím->SetMandatoryMessage(kDeliveryAddressRequired);
    // A change request names the address only when it changes; the rule below asks for it.
    ElektronikusKézbesítésiCím->SetMandatory(DocumentType() == dtRegistration);
    EMail = Construct<TEmailCím>(this, u"E-mail"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TAlrovat_45::OnSimplifiedChange(TkyNodeHandler *sender)
{
    auto *szerződésminta = dynamic_cast<TkyParentedNodeHandler *>(sender);
    if (!szerződésminta)
        return;
    // Read without writing: an element the user never touched stays without a text.
    FSimplifiedChange = szerződésminta->XMLNode().peekText() == u"igen"_s;
    // DoQueryState depends on the flag, so the item has to be notified even though none of its own
    // children changed.
    ChildNodeChanged();
}

void TAlrovat_45::DoQueryState()
{
    TAlrovat::DoQueryState();
    const TDocumentType type = DocumentType();
    if (type == dtRegistration && CurrentState() < kysError && FSimplifiedChange &&
        EMail->Changed())
        SetError(this, u"E-mail cím egyszerűsített cégeljárás esetén nem adható meg."_s);
    // An item marked as deleted, with "true" in Törölve, needs no address. The state test keeps
    // this message from covering an error found earlier.
    if (type == dtChange && Changed() && CurrentState() < kysError &&
        Törölve()->NodeText() != u"true"_s && !ElektronikusKézbesítésiCím->Changed())
        SetError(this, kDeliveryAddressRequired);
    if (CurrentState() < kysError && Honlap->Changed() && !IsValidWebAddress(Honlap->NodeText()))
        SetError(this, u"A megadott honlap formátuma nem megfelelő."_s);
}

void TAlrovat_45::DoCheckWarning()
{
    // An address that passes the format check in DoQueryState but misses this pattern is warned
    // about, not refused.
    if (Honlap->Changed() && !MatchesWebAddressPattern(Honlap->NodeText()))
        SetWarning(this, u"A megadott honlap nem szokványos, ami a kérelem elutasításához "
                         u"vezethet.\r\nKérem ellenőrizze a bevitt adatok helyességét!"_s);
    TAlrovat::DoCheckWarning();
}

} // namespace request
