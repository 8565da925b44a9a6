/*
 * Builds the management nodes of the company forms and checks choices that exclude each other. The
 * CreateChildNodes overrides run the base version first and then add their own children by node
 * name, with the message to show when one is missing. Two chapters also keep the editor's choice
 * of management kind outside the XML and count it as a change. In the managing employee lists,
 * Changed does more than answer: it also updates the sequence's display and minimum, so the
 * sequence's behaviour depends on Changed having run.
 */
#include "founding/model/ugyvezetes.h"

using namespace Qt::Literals::StringLiterals;

namespace founding {

namespace {

// Shared by the manager lists of TKFTÜgyvezetés and TZRTÜgyvezetés. The text is built on first use
// and lives until the program ends, so returning a reference is valid.
const QString &FurtherManagerMessage()
{
    static const QString message =
        u"A további ügyvezető adatainak megadása kötelező, vagy az elem törlendő."_s;
    return message;
}

const QString &RepresentationMessage()
{
    static const QString message = u"A képviseleti jog meghatározása kötelező."_s;
    return message;
}

} // namespace

// ---- managers -----------------------------------------------------------------------------------

void TKFTÜgyvezető::CreateChildNodes()
{
    TMegbízott::CreateChildNodes();
    // Created as a plain child without a message, whereas TÜgyvezető makes the same node
    // mandatory.
    KépviseletiJog = Child<TKépviseletiJog>(u"KépviseletiJog"_s);
}

void TÜgyvezető::CreateChildNodes()
{
    TMegbízott::CreateChildNodes();
    KépviseletiJog = MandatoryChild<TKépviseletiJog>(u"KépviseletiJog"_s, RepresentationMessage());
}

// Clears the inherited parts and the right of representation, and reports whether anything was
// really emptied.
bool TÜgyvezető::Clear()
{
    bool changed = TMegbízott::Clear();
    // The call stands to the left of || on purpose. With the operands swapped, an earlier true
    // would short-circuit the expression and leave this and later parts uncleared.
    changed = TermészetesSzemély->Clear() || changed;
    changed = Cégmutató->Clear() || changed;
    changed = KépviseletiJog->Clear() || changed;
    return changed;
}

void TVezérigazgató::CreateChildNodes()
{
    TTermészetesSzemély::CreateChildNodes();
    Megbízatás = MandatoryChild<TMegbízatás>(u"Megbízatás"_s,
                                             u"A megbízatás részleteinek megadása kötelező."_s);
}

bool TVezérigazgató::Clear()
{
    bool changed = TTermészetesSzemély::Clear();
    // Evaluated before the earlier result, so the mandate is cleared even when the person's data
    // already changed.
    changed = Megbízatás->Clear() || changed;
    return changed;
}

void TIrodavezető::CreateChildNodes()
{
    TTermészetesSzemély::CreateChildNodes();
    HivataliHelyiség = MandatoryChild<TTagoltCím>(
        u"HivataliHelyiség"_s, u"A hivatali helyisgég címének megadása kötelező."_s);
    MegbízatásIdeje = MandatoryChild<TMegbízatásIdeje>(
        u"MegbízatásIdeje"_s, u"A megbízatás időtartamának megadása kötelező."_s);
    KépviseletiJog = MandatoryChild<TKépviseletiJog>(u"KépviseletiJog"_s, RepresentationMessage());
}

// ---- management chapters ------------------------------------------------------------------------

TKFTÜgyvezetés::~TKFTÜgyvezetés() = default;

void TKFTÜgyvezetés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // At least one manager is needed here; the lists in the two chapters below start at 0 because
    // managers are only one of two alternatives there.
    Ügyvezető = Sequence(u"Ügyvezető"_s, LOItemClass<TKFTÜgyvezető>, 1, TNamedSequence::Unbounded,
                         FurtherManagerMessage());
}

TZRTÜgyvezetés::~TZRTÜgyvezetés() = default;

void TZRTÜgyvezetés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    Ügyvezető = Sequence(u"Ügyvezető"_s, LOItemClass<TÜgyvezető>, 0, TNamedSequence::Unbounded,
                         FurtherManagerMessage());
    Vezérigazgató = Child<TVezérigazgató>(u"Vezérigazgató"_s);
    // The message is attached separately instead of using MandatoryChild, because the chief
    // executive is needed only when no managing directors are given.
    Vezérigazgató->SetMandatoryMessage(u"A vezérigazgató adatainak megadása kötelező."_s);
}

// Setting the same kind again is silent. Otherwise the new value is stored before the
// notification, so whatever reacts to it already reads the new choice.
void TZRTÜgyvezetés::SetÜgyvezetőTípus(TÜgyvezetőTípus value)
{
    if (FÜgyvezetőTípus == value)
        return;
    FÜgyvezetőTípus = value;
    ChildNodeChanged();
}

bool TZRTÜgyvezetés::Changed() const
{
    ChangedHasOwnRule();
    // The choice is not in the XML, so it has to be added here; picking a kind makes the chapter
    // changed even while all its children are empty.
    return TLOParentedNodeHandler::Changed() || FÜgyvezetőTípus != utNone;
}

void TZRTÜgyvezetés::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // Equal answers mean that both alternatives are given or neither is, and both cases fail;
    // exactly one true passes. The check looks at the entered data, not at FÜgyvezetőTípus, so
    // choosing a kind without filling it in does not satisfy it.
    if (OpenForChecks() && Vezérigazgató->Changed() == Ügyvezető->Changed())
        Fail(u"Vagy az ügyvezető(k) személye, vagy a vezérigazgató meghatározandó."_s);
}

TECÜgyvezetés::~TECÜgyvezetés() = default;

void TECÜgyvezetés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    Megbízatás = Child<TMegbízatásIdeje>(u"Megbízatás"_s);
    Megbízatás->SetMandatoryMessage(u"A megbízatás időtartamának megadása kötelező."_s);
    Ügyvezető = Sequence(u"Ügyvezető"_s, LOItemClass<TÜgyvezető>, 0, TNamedSequence::Unbounded, {});
}

void TECÜgyvezetés::SetÜgyvezetőTípus(TECÜgyvezetőTípus value)
{
    if (FÜgyvezetőTípus == value)
        return;
    FÜgyvezetőTípus = value;
    ChildNodeChanged();
}

bool TECÜgyvezetés::Changed() const
{
    ChangedHasOwnRule();
    // As in TZRTÜgyvezetés, a choice alone counts as a change.
    return TLOParentedNodeHandler::Changed() || FÜgyvezetőTípus != ecutNone;
}

void TECÜgyvezetés::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // Same exclusive test as in TZRTÜgyvezetés, here between the duration of the mandate and the
    // list of managers.
    if (OpenForChecks() && Megbízatás->Changed() == Ügyvezető->Changed())
        Fail(u"Vagy magbízatás, vagy az ügyvezető(k) személye meghatározandó. A két eset kizárja "
             u"egymást."_s);
}

TVHIÜgyvezetés::~TVHIÜgyvezetés() = default;

void TVHIÜgyvezetés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    Irodavezető =
        Sequence(u"Irodavezető"_s, LOItemClass<TIrodavezető>, 1, TNamedSequence::Unbounded,
                 u"A további irodavezető adatainak megadása kötelező, vagy az elem törlendő."_s);
}

// Needs only the date on which the mandate begins; unlike TVHIÜgyvezetés it has no list of office
// managers.
void TeVHIÜgyvezetés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    MegbízatásKezdete = MandatoryChild<TLOXMLDate>(u"MegbízatásKezdete"_s,
                                                   u"A megbízatás kezdetének megadása kötelező."_s);
}

// ---- managing employees -------------------------------------------------------------------------

void TCégvezető::Build()
{
    TLOParentedNodeHandler::Build();
    // The registry is optional: if none is found, the employee is built normally but not listed
    // anywhere.
    if (ILOPersonRegistry *registry = FindLOPersonRegistry(this))
        registry->AddNaturalPerson(this);
}

void TCégvezető::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    Név = MandatoryChild<TCJSzovegCJSzöveg>(u"Név"_s, u"A cégvezető nevének megadása kötelező."_s);
    Lakcím =
        MandatoryChild<TTagoltCím>(u"Lakcím"_s, u"A cégvezető lakcímének megadása kötelező."_s);
    KinevezésIdőpontja = MandatoryChild<TLOXMLDate>(
        u"KinevezésIdőpontja"_s, u"A cégvezető kinevezésének időpontja kötelező."_s);
}

// Reads only name and address. KinevezésIdőpontja takes no part in the exchange, so SetTSzemély
// leaves it untouched too.
void TCégvezető::GetTSzemély(TTSzemély &személy)
{
    ReadTSzemély(Név, Lakcím, személy);
}

void TCégvezető::SetTSzemély(const TTSzemély &személy)
{
    WriteTSzemély(Név, Lakcím, személy);
}

TCégvezetők::~TCégvezetők() = default;

void TCégvezetők::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    Cégvezető =
        Sequence(u"Cégvezető"_s, LOItemClass<TCégvezető>, 0, TNamedSequence::Unbounded,
                 u"A további cégvezető adatainak megadása kötelező, vagy az elem törlendő."_s);
}

bool TCégvezetők::Changed() const
{
    ChangedHasOwnRule();
    // Two entries count as a change even if both are blank, because adding the second was a
    // deliberate step; a single blank entry does not. The null tests allow a call before
    // CreateChildNodes has set the list.
    const bool value = TLOParentedNodeHandler::Changed() || (Cégvezető && Cégvezető->Count() > 1);
    if (Cégvezető)
        Cégvezető->SetStatusDisplays(value);
    return value;
}

void TCégvezetőkKépviseletiJogMegadható::CreateChildNodes()
{
    TCégvezetők::CreateChildNodes();
    ÁltalánosKépviseletiJogBiztosítható =
        Child<TLOXMLBoolean>(u"ÁltalánosKépviseletiJogBiztosítható"_s);
}

bool TCégvezetőkKépviseletiJogMegadható::Changed() const
{
    ChangedHasOwnRule();
    // Any answer, true or false, raises the minimum to one employee, and removing the answer
    // lowers it to 0. This has to precede the base call, which evaluates the same list and should
    // see the current minimum.
    if (Cégvezető && ÁltalánosKépviseletiJogBiztosítható)
        Cégvezető->SetMinOccurrences(ÁltalánosKépviseletiJogBiztosítható->Changed() ? 1 : 0);
    return TCégvezetők::Changed();
}

// Reports employees given without an answer about representation. The opposite case, an answer
// without an employee, is left to the minimum that Changed sets. Both children are dereferenced
// without a null test, so they must have been created.
void TCégvezetőkKépviseletiJogMegadható::DoQueryState()
{
    TCégvezetők::DoQueryState();
    // Whatever the state so far.
    if (Cégvezető->Changed() && !ÁltalánosKépviseletiJogBiztosítható->Changed())
        Fail(u"Cégvezető megadása esetén a képviseleti jog meghatározása kötelező."_s);
}

} // namespace founding
