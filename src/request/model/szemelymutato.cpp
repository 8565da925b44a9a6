/*
 * Builds a natural person's data and checks that they are complete and fit together. Free
 * functions move the name and residences between the fields and a person record and test the
 * combination of tax data; TSzemélymutató uses them in its record methods and its state query. Its
 * flags decide whether a missing birth date or tax identifier is an error, a warning or nothing.
 * The birth date also affects the state of the tax identifier's own field, which is why the two
 * are invalidated together.
 */
#include "request/model/szemelymutato.h"

#include "framework/docutils.h"
#include "request/model/adoazonositojel.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/datum.h"
#include "request/model/handlerrules.h"
#include "request/model/orszag.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TLakóhelyType::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    TagoltCím = Construct<TTagoltCím>(this, u"TagoltCím"_s, position);
    TagoltCím->MakeMandatory(u"A cím kitöltése kötelező."_s);
    // A residence is optional: left empty, nothing of it is in error.
    TagoltCím->SetRequiredOnlyWhenFilled(true);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void GetPersonRecord(TTSzemély &személy, TkyNodeHandler *név, TLakóhelyType *lakóhely,
                     TLakóhelyType *külföldiLakóhely)
{
    személy.Clear();
    személy.Név = név->NodeText();
    // The domestic residence comes first in the record. Empty addresses are left out, so the
    // record ends up with none, one or two.
    for (TLakóhelyType *residence : {lakóhely, külföldiLakóhely}) {
        TCím cím;
        residence->TagoltCím->GetCím(cím);
        if (!cím.IsEmpty())
            személy.AddCím(cím);
    }
}

void SetPersonRecord(const TTSzemély &személy, TkyNodeHandler *név, TLakóhelyType *lakóhely,
                     TLakóhelyType *külföldiLakóhely)
{
    WriteText(név, személy.Név);
    // Both addresses are emptied first, so a residence that the record lacks does not keep its old
    // content.
    lakóhely->TagoltCím->Clear();
    külföldiLakóhely->TagoltCím->Clear();
    // The country picks the field. Two Hungarian addresses would both go to lakóhely, the second
    // set after the first.
    for (const TCím &cím : személy.Címek)
        (cím.IsHungarian() ? lakóhely : külföldiLakóhely)->TagoltCím->SetCím(cím);
}

bool CheckTaxDataKinds(IkyXMLHandlerComponent *handler, bool hungarian, bool foreignNumber,
                       bool foreignCountry, bool none, const QString &kindsMessage)
{
    // The foreign number and the foreign country count as one kind. A Hungarian identifier with a
    // foreign country is therefore two kinds, while a foreign number without its country is one
    // kind and is left to the next test.
    if (!IsValidChoice(false, {hungarian, foreignNumber || foreignCountry, none})) {
        SetError(handler, kindsMessage);
        return false;
    }
    if (foreignNumber != foreignCountry) {
        SetError(handler, u"A külföldi közteherviselés adatok együttes megadása kötelező."_s);
        return false;
    }
    return true;
}

void TSzemélymutató::SetTaxIDNeeded(bool value)
{
    if (FTaxIDNeeded == value)
        return;
    FTaxIDNeeded = value;
    if (FAfterTaxIDNeededChanged.IsAssigned())
        FAfterTaxIDNeededChanged(this);
}

void TSzemélymutató::SetVerifyTaxID(bool value)
{
    // Setting the same value again neither invalidates the state nor calls the listener.
    if (FVerifyTaxID == value)
        return;
    FVerifyTaxID = value;
    // The state was worked out under the old flag. It is invalidated before the listener is
    // called, so that a listener asking for it does not get the old result.
    InvalidateState();
    if (FAfterVerifyTaxIDChanged.IsAssigned())
        FAfterVerifyTaxIDChanged(this);
}

void TSzemélymutató::GetTSzemély(TTSzemély &személy)
{
    GetPersonRecord(személy, Név, Lakóhely, KülföldiLakóhely);
}

void TSzemélymutató::SetTSzemély(const TTSzemély &személy)
{
    SetPersonRecord(személy, Név, Lakóhely, KülföldiLakóhely);
}

void TSzemélymutató::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    Név = CreateMandatory(this, u"Név"_s, position, u"A személy nevének magadása kötelező."_s);
    SzületésiIdő = Construct<TDátum>(this, u"SzületésiIdő"_s, position);
    AnyjaNeve = CreateMandatory(this, u"AnyjaNeve"_s, position,
                                u"A személy anyja nevének magadása kötelező."_s);
    AdóazonosítóJel = Construct<TAdóazonosítóJel>(this, u"AdóazonosítóJel"_s, position);
    KülföldiAdóazonosítóJel =
        Construct<TKülföldiAdóazonosítóJel>(this, u"KülföldiAdóazonosítóJel"_s, position);
    Ország = Construct<TOrszág>(this, u"Ország"_s, position);
    // The country belongs to the foreign tax number; a Hungarian identifier has its own field.
    Ország->SetHUAllowed(false);
    NincsAdóazonosítóJel = Create(this, u"NincsAdóazonosítóJel"_s, position);
    RewriteOneAsTrue(NincsAdóazonosítóJel);
    // A tax identifier that does not encode the birth date is marked on its own field.
    AdóazonosítóJel->SetOnQueryState([this](IkyXMLHandlerComponent *) {
        // The comparison needs a birth date that is given and not itself in error, otherwise one
        // wrong date would mark the identifier too.
        if (ValidSoFar(AdóazonosítóJel) && FVerifyTaxID && AdóazonosítóJel->Changed() &&
            SzületésiIdő->Changed() && SzületésiIdő->State() != kysError &&
            !AdóazonosítóJel->CheckAgainstDátum(SzületésiIdő))
            SetFieldError(AdóazonosítóJel, u"A megadott azonosító jel ezzel a születési idővel nem "
                                           u"felel meg a képzési szabályoknak."_s);
    });
    Lakóhely = Construct<TLakóhelyType>(this, u"Lakóhely"_s, position);
    KülföldiLakóhely = Construct<TLakóhelyType>(this, u"KülföldiLakóhely"_s, position);
    // This matches SetPersonRecord, which sends only addresses that are not Hungarian to this
    // field.
    KülföldiLakóhely->TagoltCím->PresetHUAllowed(false);
    KülföldiLakóhely->TagoltCím->SetHungarianAddressChecksAllowed(false);
    CheckNoUnreadChildNode(XMLNode(), position);
    // Registered last, when the fields that GetTSzemély and SetTSzemély dereference exist.
    RegisterNaturalPerson(this);
}

// The identifier's handler is null until Build creates it, so an invalidation that comes earlier
// has to pass it by.
void TSzemélymutató::InvalidateState()
{
    // The tax identifier's state reads the birth date beside it.
    if (AdóazonosítóJel)
        AdóazonosítóJel->InvalidateState();
    TkyParentedNodeHandler::InvalidateState();
}

void TSzemélymutató::DoQueryState()
{
    // Each rule in this method asks ValidSoFar first, so an error already found is not followed by
    // another message.
    if (ValidSoFar(this) && !Lakóhely->Changed() && !KülföldiLakóhely->Changed())
        SetError(this, u"A lakóhely vagy a külföldi lakóhely egyikének megadása kötelező."_s);
    // A missing birth date is an error only if it is both verified and needed; verified but not
    // needed, it gets at most the warning in DoCheckWarning.
    if (ValidSoFar(this) && FVerifyBirthDate && FBirthDateNeeded && !SzületésiIdő->Changed())
        SetError(this, u"A születési idő megadása kötelező."_s);
    if (ValidSoFar(this))
        CheckTaxDataKinds(this, AdóazonosítóJel->Changed(), KülföldiAdóazonosítóJel->Changed(),
                          Ország->Changed(), NincsAdóazonosítóJel->Changed(),
                          u"Adóazonosító jelből egyidejűleg csak egyféle tölthető vagy annak "
                          u"hiánya jelezhető."_s);
    // The country need not be tested here, because the check above refuses a country without a
    // foreign number.
    if (ValidSoFar(this) && FVerifyTaxID && FTaxIDNeeded && !AdóazonosítóJel->Changed() &&
        !KülföldiAdóazonosítóJel->Changed() && !NincsAdóazonosítóJel->Changed())
        SetError(this, u"Az adóazonosító jel kitöltése kötelező."_s);
    TkyParentedNodeHandler::DoQueryState();
}

void TSzemélymutató::DoCheckWarning()
{
    if (Changed() && DocumentType() == dtChange) {
        // With FTaxIDNeeded set, the same gap is already an error in DoQueryState, so the warning
        // covers only the case where the identifier is verified but not needed.
        if (FVerifyTaxID && !FTaxIDNeeded && !AdóazonosítóJel->Changed() &&
            !KülföldiAdóazonosítóJel->Changed() && !NincsAdóazonosítóJel->Changed())
            SetWarning(this, u"Adóazonosító jel hiányában a kérelmet elutasíthatják."_s);
        // Skipped once the tax identifier has given a warning, so a person who lacks both gets
        // only the first message.
        if (CurrentState() < kysWarning && FVerifyBirthDate && !FBirthDateNeeded &&
            !SzületésiIdő->Changed())
            SetWarning(this, u"Születési idő hiányában a kérelmet elutasíthatják."_s);
    }
    TkyParentedNodeHandler::DoCheckWarning();
}

} // namespace request
