/*
 * Binds persons, mandates, amounts, numbers and signing data to handlers for their XML children,
 * and adds the rules that span several children. Each CreateChildNodes runs its base first, then
 * makes the children, giving the mandatory ones the message for their absence. The DoQueryState
 * overrides let the base judge first and then test pairs of children that exclude each other. The
 * Clear methods empty the children one after another and return whether anything changed. Persons
 * and firms also copy themselves to and from plain records, a firm passing its representative on
 * to the natural person's own methods.
 */
#include "founding/model/szemely.h"

using namespace Qt::Literals::StringLiterals;

namespace founding {

// ---- TSzemély -----------------------------------------------------------------------------------

namespace {

// Looks at direct children only and compares local names, so a namespace prefix makes no
// difference.
bool SzemelyHoldsElement(const xml::Node &node, const QString &name)
{
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        if (child.isElement() && child.localName() == name)
            return true;
    return false;
}

} // namespace

// Presence alone decides and the content is not read, so an empty element still tells the choice.
TSzemélyTípus StoredSzemélyTípus(const xml::Node &element)
{
    const bool natural = SzemelyHoldsElement(element, u"TermészetesSzemély"_s);
    const bool firm = SzemelyHoldsElement(element, u"Cégmutató"_s);
    if (natural == firm)
        return sztNone;
    return natural ? sztTermészetesSzemély : sztCégmutató;
}

// Both flags are set on each call, so a switch from one kind to the other releases the former
// element, and sztNone releases both.
void KeepChosenKindElement(TSzemélyTípus kind, TkyNodeHandler *natural, TkyNodeHandler *firm)
{
    natural->SetMustKeep(kind == sztTermészetesSzemély);
    firm->SetMustKeep(kind == sztCégmutató);
}

void TSzemély::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // The file holds the element of the kind chosen, empty when nothing was given yet: the
    // choice comes back with it.
    const TSzemélyTípus stored = StoredSzemélyTípus(XMLNode());
    // The stored kind was read above, before these two handlers are made, so making them cannot
    // influence what was found.
    TermészetesSzemély = Child<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    TermészetesSzemély->SetMandatoryMessage(
        u"A természetes személy adatainak megadása kötelező."_s);
    Cégmutató = Child<TCégmutató>(u"Cégmutató"_s);
    Cégmutató->SetMandatoryMessage(u"A nem természetes személy adatainak megadása kötelező."_s);
    // With neither or both elements present the field keeps the value it had, sztNone in a new
    // object. It is set directly, not through SetSzemélyTípus, so that loading reports no change.
    if (stored != sztNone) {
        FSzemélyTípus = stored;
        KeepChosenKindElement(FSzemélyTípus, TermészetesSzemély, Cégmutató);
    }
}

// The keep flags are moved before the change is reported, so that whoever reacts finds the field
// and the flags in agreement. Data already given under the other kind is not cleared here; while
// both kinds hold data, DoQueryState fails.
void TSzemély::SetSzemélyTípus(TSzemélyTípus value)
{
    if (FSzemélyTípus == value)
        return;
    FSzemélyTípus = value;
    KeepChosenKindElement(FSzemélyTípus, TermészetesSzemély, Cégmutató);
    ChildNodeChanged();
}

// The choice counts by itself: a person with a kind chosen and nothing typed is already changed.
bool TSzemély::Changed() const
{
    ChangedHasOwnRule();
    return TLOParentedNodeHandler::Changed() || FSzemélyTípus != sztNone;
}

// Judged by what the two children hold, not by the kind chosen: choosing a firm and typing nothing
// still fails, and so does filling in both.
void TSzemély::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (OpenForChecks() && !ExactlyOneChanged(TermészetesSzemély, Cégmutató))
        Fail(u"Vagy a természetes, vagy a nem természetes személy választandó."_s);
}

bool TSzemély::Clear()
{
    bool changed = TermészetesSzemély->Clear();
    // The call stands to the left of the operator so that it runs even when changed is already
    // true; the other way round, the second child would keep its data. The other Clear methods
    // here follow the same order.
    changed = Cégmutató->Clear() || changed;
    // The choice is no child's content, so its reset has to invalidate this handler's state
    // itself. It also counts as a change when both children were already empty.
    if (FSzemélyTípus != sztNone) {
        FSzemélyTípus = sztNone;
        KeepChosenKindElement(FSzemélyTípus, TermészetesSzemély, Cégmutató);
        InvalidateState();
        return true;
    }
    return changed;
}

// ---- TTermészetesSzemély ------------------------------------------------------------------------

void TTermészetesSzemély::Build()
{
    TLOParentedNodeHandler::Build();
    // The registry is looked up starting from this handler; where none is found, the person is
    // simply not listed.
    if (ILOPersonRegistry *registry = FindLOPersonRegistry(this))
        registry->AddNaturalPerson(this);
}

void TTermészetesSzemély::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    Név = MandatoryChild<TCJSzovegCJSzöveg>(u"Név"_s,
                                            u"A természetes személy nevének megadása kötelező."_s);
    Lakcím = MandatoryChild<TTagoltCím>(u"Lakcím"_s,
                                        u"A természetes személy lakcímének megadása kötelező."_s);
}

// The record is emptied first, so one used before does not gather addresses from earlier reads.
// The address is then added without asking whether it holds anything.
void ReadTSzemély(TCJSzovegCJSzöveg *név, TTagoltCím *lakcím, TTSzemély &személy)
{
    személy.Clear();
    személy.Név = név->NodeText().trimmed();
    TCím cím;
    lakcím->TagoltCím->GetCím(cím);
    személy.AddCím(cím);
}

void WriteTSzemély(TCJSzovegCJSzöveg *név, TTagoltCím *lakcím, const TTSzemély &személy)
{
    WriteText(név, személy.Név);
    // The old address goes even when the record brings none. Of several addresses only the first
    // is written, so a record with two reads back with one.
    lakcím->TagoltCím->Clear();
    if (!személy.Címek.isEmpty())
        lakcím->TagoltCím->SetCím(személy.Címek.first());
}

void TTermészetesSzemély::GetTSzemély(TTSzemély &személy)
{
    ReadTSzemély(Név, Lakcím, személy);
}

void TTermészetesSzemély::SetTSzemély(const TTSzemély &személy)
{
    WriteTSzemély(Név, Lakcím, személy);
}

// Empties the structured address inside Lakcím rather than calling Clear on Lakcím itself. A
// firm's Clear reaches its representative's data through this method.
bool TTermészetesSzemély::Clear()
{
    bool changed = Név->Clear();
    changed = Lakcím->TagoltCím->Clear() || changed;
    return changed;
}

// ---- TCégmutató ---------------------------------------------------------------------------------

void TCégmutató::Build()
{
    TLOParentedNodeHandler::Build();
    if (ILOPersonRegistry *registry = FindLOPersonRegistry(this))
        registry->AddFirm(this);
}

void TCégmutató::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    Elnevezés = MandatoryChild<TCJSzovegCJSzöveg>(
        u"Elnevezés"_s, u"A nem természetes személy elnevezésének megadása kötelező."_s);
    // Neither number is mandatory by itself, because giving one rules out the other; DoQueryState
    // demands exactly one of the two.
    NyilvántartásiSzám = Child<TNYSZNyilvántartásiSzám>(u"NyilvántartásiSzám"_s);
    Cégjegyzékszám = Child<TCGJSZCégjegyzékszám>(u"Cégjegyzékszám"_s);
    Székhely = MandatoryChild<TTagoltCím>(
        u"Székhely"_s, u"A nem természetes személy székhelyének megadása kötelező."_s);
    KépviseletreJogosult = MandatoryChild<TTermészetesSzemély>(
        u"KépviseletreJogosult"_s, u"A képviseletre jogosult megadása kötelező."_s);
}

// Fails both when the two numbers are missing and when both are given, with one message for the
// two cases.
void TCégmutató::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (OpenForChecks() && !ExactlyOneChanged(NyilvántartásiSzám, Cégjegyzékszám))
        Fail(u"Vagy a nyilvántartási szám, vagy a cégjegyzékszám megadása kötelező. A két adat "
             u"kizárja egymást."_s);
}

void TCégmutató::GetNTSzemély(TNTSzemély &személy)
{
    személy.Clear();
    személy.Elnevezés = Elnevezés->NodeText().trimmed();
    személy.NyilvántartásiSzám = NyilvántartásiSzám->NodeText().trimmed();
    személy.Cégjegyzékszám = Cégjegyzékszám->NodeText().trimmed();
    Székhely->TagoltCím->GetCím(személy.Székhely);
    // GetTSzemély empties the nested record before filling it, just as this method does with the
    // outer one.
    KépviseletreJogosult->GetTSzemély(személy.KépviseletreJogosult);
}

void TCégmutató::SetNTSzemély(const TNTSzemély &személy)
{
    WriteText(Elnevezés, személy.Elnevezés);
    WriteText(NyilvántartásiSzám, személy.NyilvántartásiSzám);
    WriteText(Cégjegyzékszám, személy.Cégjegyzékszám);
    // Emptied first, so that no part of the former address can remain where the new one has
    // nothing to write.
    Székhely->TagoltCím->Clear();
    Székhely->TagoltCím->SetCím(személy.Székhely);
    KépviseletreJogosult->SetTSzemély(személy.KépviseletreJogosult);
}

bool TCégmutató::Clear()
{
    bool changed = Elnevezés->Clear();
    changed = NyilvántartásiSzám->Clear() || changed;
    changed = Cégjegyzékszám->Clear() || changed;
    changed = Székhely->TagoltCím->Clear() || changed;
    changed = KépviseletreJogosult->Clear() || changed;
    return changed;
}

// ---- mandates -----------------------------------------------------------------------------------

void TMegbízott::CreateChildNodes()
{
    // The base makes both kinds of person and takes back the stored choice; the mandate comes
    // after them and is mandatory whichever kind is chosen.
    TSzemély::CreateChildNodes();
    Megbízatás = MandatoryChild<TMegbízatás>(u"Megbízatás"_s,
                                             u"A megbízatás részleteinek megadása kötelező."_s);
}

// The base call also resets the kind to sztNone, so a cleared mandate holder has no person type
// left.
bool TMegbízott::Clear()
{
    bool changed = TSzemély::Clear();
    changed = Megbízatás->Clear() || changed;
    return changed;
}

void TMegbízatás::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    MegbízatásTípusa = Child<TMegbízatásTípusa>(u"MegbízatásTípusa"_s);
    MegbízatásIdeje = MandatoryChild<TMegbízatásIdeje>(
        u"MegbízatásIdeje"_s, u"A megbízatás időtartamának megadása kötelező."_s);
}

bool TMegbízatás::Clear()
{
    bool changed = MegbízatásTípusa->Clear();
    changed = MegbízatásIdeje->Clear() || changed;
    return changed;
}

void TMegbízatásIdeje::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    MegbízatásKezdete = MandatoryChild<TLOXMLDate>(u"MegbízatásKezdete"_s,
                                                   u"A megbízatás kezdetének megadása kötelező."_s);
    Határozatlan = Child<TTrueBoolean>(u"Határozatlan"_s);
    MegbízatásLejárta = Child<TLOXMLDate>(u"MegbízatásLejárta"_s);
}

// The end is given either as indefinite or as a date. Both together bring the first message,
// neither the second, and exactly one passes. The two cases are tested separately because their
// messages differ. A missing start is left to that child's own mandatory message.
void TMegbízatásIdeje::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (!OpenForChecks())
        return;
    const bool határozatlan = Határozatlan->Changed();
    const bool lejárta = MegbízatásLejárta->Changed();
    if (határozatlan && lejárta)
        Fail(u"A megbízatás lejárta vagy határozatlan lehet, vagy végdátummal rendelkezhet."_s);
    else if (!határozatlan && !lejárta)
        Fail(u"A megbízatás lejártának megadása kötelező."_s);
}

bool TMegbízatásIdeje::Clear()
{
    bool changed = MegbízatásKezdete->Clear();
    changed = Határozatlan->Clear() || changed;
    changed = MegbízatásLejárta->Clear() || changed;
    return changed;
}

// ---- amounts and signing ------------------------------------------------------------------------

void TMoneyType::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // Figures, words and currency are three separate mandatory children; nothing here derives the
    // words from the figures, so whoever changes one must set the other as well.
    Számmal = MandatoryChild<TLOXMLDecimal>(u"Számmal"_s,
                                            u"Az összeg számértékének megadása kötelező."_s);
    Betűvel =
        MandatoryChild<TCJSzovegCJSzöveg>(u"Betűvel"_s, u"Az összeg szöveges megadása kötelező."_s);
    Pénznem = MandatoryChild<TPNPénznem>(u"Pénznem"_s, u"A pénznem megadása kötelező."_s);
}

void TNumber::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // Built like the amount of money but without a currency, and with messages that speak of a
    // value instead of a sum.
    Számmal = MandatoryChild<TLOXMLDecimal>(u"Számmal"_s,
                                            u"Az érték számokkal történő megadása kötelező."_s);
    Betűvel =
        MandatoryChild<TCJSzovegCJSzöveg>(u"Betűvel"_s, u"Az érték szöveges megadása kötelező."_s);
}

void TKelt::CreateChildNodes()
{
    // Place and date are each mandatory with a message of their own, so either can be reported
    // missing alone.
    TLOParentedNodeHandler::CreateChildNodes();
    Hely =
        MandatoryChild<TCJSzovegCJSzöveg>(u"Hely"_s, u"A keltezés helyének megadása kötelező."_s);
    Dátum = MandatoryChild<TLOXMLDate>(u"Dátum"_s, u"A keltezés dátumának megadása kötelező."_s);
}

} // namespace founding
