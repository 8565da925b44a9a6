#include "request/model/tagoltcim.h"

#include "framework/fieldvaluechecks.h"
#include "framework/irszdb.h"
#include "framework/recordhandlers.h"
#include "request/model/handlerrules.h"
#include "request/model/orszag.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

const QString &lettersAndDigitsMessage()
{
    static const QString message = u"Elfogadott karakterek: betűk, számok."_s;
    return message;
}

const QString &dottedMessage()
{
    static const QString message =
        u"Elfogadott karakterek: betűk, számok, pont. Nem kezdődhet ponttal."_s;
    return message;
}

// A part of the address judged by one of the address's own checks. The check is part of the
// class, not a rule set on each handler: a large request holds thousands of addresses, and a
// rule of a handler's own costs it its out-of-line settings.
template<void (TTagoltCím::*Check)()>
class TTagoltCímRész : public TkyParentedNodeHandler
{
public:
    // Only an address makes its parts, as its own children: their parent node's handler is that
    // address for their whole life.
    TTagoltCímRész(TTagoltCím *cím, const QString &nodeName, int &position)
        : TkyParentedNodeHandler(cím, nodeName, position)
    {}

protected:
    // The address, without a type look-up at each of the many states of a large request's
    // parts, nor a pointer of its own in each of them.
    TTagoltCím *Cím() const { return static_cast<TTagoltCím *>(ParentNode()); }
    // The address's check comes first, where a rule of the part's own would run.
    void DoQueryState() override
    {
        if (TTagoltCím *cím = Cím())
            (cím->*Check)();
        TkyParentedNodeHandler::DoQueryState();
    }
};

// The settlement, required as its address says.
template<void (TTagoltCím::*Check)()>
class THely : public TTagoltCímRész<Check>
{
public:
    using TTagoltCímRész<Check>::TTagoltCímRész;

protected:
    void UpdateState() override
    {
        if (TTagoltCím *cím = this->Cím())
            this->SetMandatory(cím->SettlementRequired());
        TTagoltCímRész<Check>::UpdateState();
    }
};

template<void (TTagoltCím::*Check)()>
TkyParentedNodeHandler *createPart(TTagoltCím *cím, const QString &name, int &position)
{
    return TkyNodeHandler::Construct<TTagoltCímRész<Check>>(cím, name, position);
}

} // namespace

void TTagoltCím::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    Ország = Construct<TOrszág>(this, u"Ország"_s, position);
    // The postal code is judged again whenever the settlement is, and the message belongs to the
    // postal code's field in both cases.
    Irsz = createPart<&TTagoltCím::CheckIrsz>(this, u"Irsz"_s, position);
    Hely = Construct<THely<&TTagoltCím::CheckIrsz>>(this, u"Hely"_s, position);
    Hely->MakeMandatory(u"A helységnév kitöltése kötelező."_s);
    Kerület = Create(this, u"Ker"_s, position);
    Terület = Create(this, u"Terület"_s, position);
    Jelleg = createPart<&TTagoltCím::CheckJelleg>(this, u"Jelleg"_s, position);
    Hsz = createPart<&TTagoltCím::CheckHsz>(this, u"Hsz"_s, position);
    Épület = createPart<&TTagoltCím::CheckÉpület>(this, u"Épület"_s, position);
    Lépcsőház = createPart<&TTagoltCím::CheckLépcsőház>(this, u"Lépcsőház"_s, position);
    Szint = createPart<&TTagoltCím::CheckSzint>(this, u"Szint"_s, position);
    Ajtó = createPart<&TTagoltCím::CheckAjtó>(this, u"Ajtó"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

QList<TkyNodeHandler *> TTagoltCím::Parts() const
{
    return {Ország, Irsz, Hely, Kerület, Terület, Jelleg, Hsz, Épület, Lépcsőház, Szint, Ajtó};
}

void TTagoltCím::GetCím(TCím &cím)
{
    ReadCímParts(Parts(), cím);
}

void TTagoltCím::SetCím(const TCím &cím)
{
    WriteCímParts(Parts(), cím);
}

bool TTagoltCím::HUAllowed() const
{
    return Ország->HUAllowed();
}

void TTagoltCím::SetHUAllowed(bool value)
{
    Ország->SetHUAllowed(value);
    UpdateState();
}

void TTagoltCím::PresetHUAllowed(bool value)
{
    Ország->SetHUAllowed(value);
    // Judged at once, the address would read its postal code under the Hungarian rules, and
    // reading an empty element gives it an empty text: the working document gets it all the same,
    // whatever the settings made after this one.
    if (HungarianRulesApply())
        (void)Irsz->NodeText();
    InvalidateState();
}

void TTagoltCím::SetNoCountryCodeAllowed(bool value)
{
    // Only an address that already does without a country code can be switched.
    if (!FNoCountryCodeAllowed)
        return;
    FNoCountryCodeAllowed = value;
    if (Ország && NodeHoldsText(Ország->XMLNode()))
        xml::Node(Ország->XMLNode()).setText(QString());
    UpdateState();
}

void TTagoltCím::SetHungarianAddressChecksAllowed(bool value)
{
    if (FHungarianAddressChecksAllowed == value)
        return;
    FHungarianAddressChecksAllowed = value;
    for (TkyNodeHandler *part : Parts())
        part->InvalidateState();
    InvalidateState();
}

void TTagoltCím::SetJellegNeeded(bool value)
{
    if (FJellegNeeded == value)
        return;
    FJellegNeeded = value;
    InvalidateState();
}

bool TTagoltCím::Clear()
{
    bool cleared = false;
    for (TkyNodeHandler *part : Parts())
        cleared = part->Clear() || cleared;
    return cleared;
}

bool TTagoltCím::HungarianRulesApply() const
{
    return FHungarianAddressChecksAllowed && Ország->IsHungary();
}

void TTagoltCím::InvalidateCountryDependentParts()
{
    Irsz->InvalidateState();
    Hely->InvalidateState();
    Jelleg->InvalidateState();
}

void TTagoltCím::SetRequiredOnlyWhenFilled(bool value)
{
    if (FRequiredOnlyWhenFilled == value)
        return;
    FRequiredOnlyWhenFilled = value;
    Hely->InvalidateState();
    InvalidateState();
}

bool TTagoltCím::SettlementRequired() const
{
    return !FRequiredOnlyWhenFilled || Changed();
}

void TTagoltCím::UpdateState()
{
    InvalidateCountryDependentParts();
    // An empty address of an optional block is judged as an address nobody requires.
    const bool required = Mandatory();
    if (FRequiredOnlyWhenFilled && !Changed())
        SetMandatory(false);
    struct Restore
    {
        TTagoltCím *cím;
        bool required;
        ~Restore() { cím->SetMandatory(required); }
    } restore{this, required};
    TkyParentedNodeHandler::UpdateState();
}

void TTagoltCím::DoQueryState()
{
    InvalidateCountryDependentParts();
    TkyParentedNodeHandler::DoQueryState();
}

void TTagoltCím::CheckIrsz()
{
    if (!HungarianRulesApply())
        return;
    if (CountSpaces(Irsz->NodeText()) > 0)
        SetFieldError(Irsz, u"Az irányítószám kitöltése nem megfelelő."_s);
    else if (!Irsz->Changed())
        SetFieldError(Irsz, u"Az irányítószám kitöltése kötelező."_s);
}

void TTagoltCím::CheckJelleg()
{
    if (!Jelleg->Changed() || !HungarianRulesApply())
        return;
    bool valid = true;
    QString message;
    CheckPublicSpaceType(Jelleg->NodeText(), valid, message);
    if (!valid)
        SetFieldError(Jelleg, message);
}

void TTagoltCím::CheckHsz()
{
    if (!Hsz->Changed() || !FHungarianAddressChecksAllowed)
        return;
    if (!IsValidIdentifierText(Hsz->NodeText()))
        SetFieldError(Hsz, u"Elfogadott karakterek: betűk, számok, kötőjel, perjel, pont (csak a "
                           u"legvégén), szóköz.\r\nNem kezdődhet kötőjellel, perjellel, ponttal, "
                           u"szóközzel.\r\nNem végződhet kötőjelre, perjelre, szóközre."_s);
}

void TTagoltCím::CheckÉpület()
{
    if (Épület->Changed() && FHungarianAddressChecksAllowed && !IsAlphanumeric(Épület->NodeText()))
        SetFieldError(Épület, lettersAndDigitsMessage());
}

void TTagoltCím::CheckLépcsőház()
{
    if (Lépcsőház->Changed() && FHungarianAddressChecksAllowed &&
        !IsAlphanumericAlt(Lépcsőház->NodeText()))
        SetFieldError(Lépcsőház, lettersAndDigitsMessage());
}

void TTagoltCím::CheckSzint()
{
    if (Szint->Changed() && FHungarianAddressChecksAllowed &&
        !IsDottedAlphanumeric(Szint->NodeText()))
        SetFieldError(Szint, dottedMessage());
}

void TTagoltCím::CheckAjtó()
{
    if (!Ajtó->Changed() || !FHungarianAddressChecksAllowed)
        return;
    const QString text = Ajtó->NodeText();
    if (text.size() >= 7)
        SetFieldError(Ajtó, u"A NAV nem fogadja el a 6 karakternél hosszabb ajtószámot."_s);
    else if (!IsDottedAlphanumericAlt(text))
        SetFieldError(Ajtó, dottedMessage());
}

void TTagoltCím::DoCheckWarning()
{
    if (Changed()) {
        const QString hely = Hely->NodeText();
        if (hely != hely.trimmed())
            SetWarning(this, u"A helységnév előtt vagy mögött szóköz található."_s);
        if (HungarianRulesApply()) {
            if (IsZipNoInDB(Irsz->NodeText(), hely)) {
                if (!Jelleg->Changed() && FJellegNeeded)
                    SetWarning(this,
                               u"Nem töltötte ki a jelleg mezőt. Amennyiben a cím helyrajzi "
                               u"számmal adható meg,\r\nakkor a hrsz. jelölést javasolt a jelleg "
                               u"mezőbe írni, ennek hiányában \r\na kérelmet elutasíthatják."_s);
            } else {
                SetWarning(this, u"A megadott irányítószám és település együttesen nem "
                                 u"szerepel\r\na postai címnyilvántartásban, ellenőrizze az "
                                 u"adatokat!"_s);
            }
        }
    }
    TkyParentedNodeHandler::DoCheckWarning();
}

} // namespace request
