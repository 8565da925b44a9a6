/*
 * Models the auditor and the valuing expert, each given either as a natural person or as a firm
 * with a responsible person. TLOSzemélyVagyCég holds the choice: it reads the kind from the XML
 * before the parts exist, applies it in Build and changes it in SetSzemélyTípus.
 * TLOFelelősCégmutató holds what the two firm classes share and gets the responsible person from
 * them through virtual calls. Person data enters and leaves the firm as records, the personal part
 * passed on to the responsible person.
 */
#include "founding/model/konyvvizsgalo.h"

using namespace Qt::Literals::StringLiterals;

namespace founding {

// ---- natural persons ----------------------------------------------------------------------------

void TKönyvvizsgálóTermészetesSzemély::CreateChildNodes()
{
    TTermészetesSzemély::CreateChildNodes();
    KamaraiNyilvántartásiSzám = MandatoryChild<TCJSzovegCJSzöveg>(
        u"KamaraiNyilvántartásiSzám"_s, u"A kamarai nyilvántartási szám megadása kötelező."_s);
}

bool TKönyvvizsgálóTermészetesSzemély::Clear()
{
    bool changed = TTermészetesSzemély::Clear();
    // Clear stands left of the || so that it runs even when the base already reported a change;
    // the other way round, a true value would skip it and leave the number in place.
    changed = KamaraiNyilvántartásiSzám->Clear() || changed;
    return changed;
}

void TSzakértőTermészetesSzemély::CreateChildNodes()
{
    TTermészetesSzemély::CreateChildNodes();
    // Has no message of its own; when this person is a firm's responsible person,
    // TLOFelelősCégmutató sets one through ChamberNumber.
    KamaraiNyilvántartásiSzám = Child<TCJSzovegCJSzöveg>(u"KamaraiNyilvántartásiSzám"_s);
}

bool TSzakértőTermészetesSzemély::Clear()
{
    bool changed = TTermészetesSzemély::Clear();
    changed = KamaraiNyilvántartásiSzám->Clear() || changed;
    return changed;
}

// ---- firms with a responsible person ------------------------------------------------------------

void TLOFelelősCégmutató::Build()
{
    TLOParentedNodeHandler::Build();
    // Without a registry the node is built all the same and stays unlisted.
    if (ILOPersonRegistry *registry = FindLOPersonRegistry(this)) {
        registry->AddNaturalPerson(this);
        registry->AddFirm(this);
    }
}

void TLOFelelősCégmutató::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    Elnevezés = MandatoryChild<TCJSzovegCJSzöveg>(
        u"Elnevezés"_s, u"A nem természetes személy elnevezésének megadása kötelező."_s);
    Cégjegyzékszám = MandatoryChild<TCGJSZCégjegyzékszám>(u"Cégjegyzékszám"_s,
                                                          u"A cégjegyzékszám megadása kötelező."_s);
    Székhely = MandatoryChild<TTagoltCím>(
        u"Székhely"_s, u"A nem természetes személy székhelyének megadása kötelező."_s);
    // Must come before the ChamberNumber call below: the subclass stores its typed pointer here,
    // and ChamberNumber dereferences it.
    FResponsible = CreateFelelősSzemély();
    // The subclasses create the person with plain Child, so it becomes mandatory here, once for
    // both. The messages that follow speak of the responsible person, not of just any natural
    // person.
    FResponsible->MakeMandatory(u"A felelős személy adatainak megadása kötelező."_s);
    FResponsible->Név->SetMandatoryMessage(u"A felelős személy nevének megadása kötelező."_s);
    FResponsible->Lakcím->SetMandatoryMessage(u"A felelős személy lakcímének megadása kötelező."_s);
    ChamberNumber()->SetMandatoryMessage(
        u"A felelős személy kamarai nyilvántartási számának megadása kötelező."_s);
}

void TLOFelelősCégmutató::GetNTSzemély(TNTSzemély &személy)
{
    // Nothing the caller left in the record survives the read.
    személy.Clear();
    // Texts are trimmed on reading only: " ABC " is returned as "ABC" while the node keeps its
    // spaces.
    személy.Elnevezés = Elnevezés->NodeText().trimmed();
    személy.Cégjegyzékszám = Cégjegyzékszám->NodeText().trimmed();
    Székhely->TagoltCím->GetCím(személy.Székhely);
    FResponsible->GetTSzemély(személy.KépviseletreJogosult);
}

void TLOFelelősCégmutató::SetNTSzemély(const TNTSzemély &személy)
{
    WriteText(Elnevezés, személy.Elnevezés);
    WriteText(Cégjegyzékszám, személy.Cégjegyzékszám);
    Székhely->TagoltCím->SetCím(személy.Székhely);
    FResponsible->SetTSzemély(személy.KépviseletreJogosult);
}

// Seen as a natural person, the firm is its responsible person alone; its name, register number
// and seat take no part in this pair of calls.
void TLOFelelősCégmutató::GetTSzemély(TTSzemély &személy)
{
    FResponsible->GetTSzemély(személy);
}

void TLOFelelősCégmutató::SetTSzemély(const TTSzemély &személy)
{
    FResponsible->SetTSzemély(személy);
}

bool TLOFelelősCégmutató::Clear()
{
    bool changed = Elnevezés->Clear();
    changed = Cégjegyzékszám->Clear() || changed;
    changed = Székhely->TagoltCím->Clear() || changed;
    // The virtual call reaches the subclass's Clear, so the chamber number goes too.
    changed = FResponsible->Clear() || changed;
    return changed;
}

// Keeps the typed pointer for ChamberNumber and returns the same node as the common base type.
TTermészetesSzemély *TKönyvvizsgálóCégmutató::CreateFelelősSzemély()
{
    FelelősSzemély = Child<TKönyvvizsgálóTermészetesSzemély>(u"FelelősSzemély"_s);
    return FelelősSzemély;
}

TCJSzovegCJSzöveg *TKönyvvizsgálóCégmutató::ChamberNumber() const
{
    return FelelősSzemély->KamaraiNyilvántartásiSzám;
}

TTermészetesSzemély *TSzakértőCégmutató::CreateFelelősSzemély()
{
    FelelősSzemély = Child<TSzakértőTermészetesSzemély>(u"FelelősSzemély"_s);
    return FelelősSzemély;
}

TCJSzovegCJSzöveg *TSzakértőCégmutató::ChamberNumber() const
{
    return FelelősSzemély->KamaraiNyilvántartásiSzám;
}

// ---- person or firm -----------------------------------------------------------------------------

void TLOSzemélyVagyCég::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // Asks the XML itself, since both part pointers are still null at this point.
    FSzemélyTípus = StoredSzemélyTípus(XMLNode());
}

void TLOSzemélyVagyCég::Build()
{
    TLOParentedNodeHandler::Build();
    // With no kind chosen, neither element is singled out.
    if (FSzemélyTípus != sztNone && NaturalPart() && FirmPart())
        KeepChosenKindElement(FSzemélyTípus, NaturalPart(), FirmPart());
}

void TLOSzemélyVagyCég::SetSzemélyTípus(TSzemélyTípus value)
{
    // Choosing the same kind again reports no change.
    if (FSzemélyTípus == value)
        return;
    FSzemélyTípus = value;
    // Unlike in Build, sztNone gets through here, as when a choice is withdrawn; the parts must
    // already exist.
    KeepChosenKindElement(FSzemélyTípus, NaturalPart(), FirmPart());
    ChildNodeChanged();
}

QList<TkyNodeHandler *> TLOSzemélyVagyCég::DisplayParts() const
{
    return {NaturalPart(), FirmPart()};
}

bool TLOSzemélyVagyCég::Changed() const
{
    ChangedHasOwnRule();
    // A chosen kind counts as a change even while every field is empty.
    const bool result = TLOParentedNodeHandler::Changed() || FSzemélyTípus != sztNone;
    if (NaturalPart() && FirmPart()) {
        // The display has a wider rule than the result's kind test: any display part will do. An
        // auditor with no kind chosen but a start date given gets true from MegbízatásKezdete.
        bool display = FSzemélyTípus != sztNone;
        for (const TkyNodeHandler *part : DisplayParts())
            display = display || (part && part->Changed());
        // The cast is needed because this const query switches the node's own display; comparing
        // first avoids setting the same value again.
        if (StatusDisplayEnabled() != display)
            const_cast<TLOSzemélyVagyCég *>(this)->SetStatusDisplayEnabled(display);
    }
    return result;
}

void TLOSzemélyVagyCég::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // Filling neither part fails, and so does filling both. The check is given the two parts, not
    // the chosen kind.
    if (OpenForChecks() && !ExactlyOneChanged(NaturalPart(), FirmPart()))
        Fail(u"Vagy a természetes, vagy a nem természetes személy választandó."_s);
}

void TKönyvvizsgáló::CreateChildNodes()
{
    TLOSzemélyVagyCég::CreateChildNodes();
    // Both parts are made with Child rather than MandatoryChild, because only one of them is to be
    // filled; the either-or rule sits in DoQueryState of the base.
    TermészetesSzemély = Child<TKönyvvizsgálóTermészetesSzemély>(u"TermészetesSzemély"_s);
    TermészetesSzemély->SetMandatoryMessage(
        u"A természetes személy adatainak megadása kötelező."_s);
    Cégmutató = Child<TKönyvvizsgálóCégmutató>(u"Cégmutató"_s);
    Cégmutató->SetMandatoryMessage(u"A nem természetes személy adatainak megadása kötelező."_s);
    // The dates are mandatory whichever kind is chosen.
    MegbízatásKezdete = MandatoryChild<TLOXMLDate>(u"MegbízatásKezdete"_s,
                                                   u"A megbízatás kezdetének megadása kötelező."_s);
    MegbízatásVége = MandatoryChild<TLOXMLDate>(u"MegbízatásVége"_s,
                                                u"A megbízatás végének megadása kötelező."_s);
}

QList<TkyNodeHandler *> TKönyvvizsgáló::DisplayParts() const
{
    // Adds the two dates to the base's pair, so a date alone also brings up the missing choice of
    // person.
    return {TermészetesSzemély, Cégmutató, MegbízatásKezdete, MegbízatásVége};
}

void TNemPénzbeliVagyoniHozzájárulásÉrtékelése::CreateChildNodes()
{
    // The expert has no dates, so the base's DisplayParts with the two parts is enough.
    TLOSzemélyVagyCég::CreateChildNodes();
    TermészetesSzemély = Child<TSzakértőTermészetesSzemély>(u"TermészetesSzemély"_s);
    TermészetesSzemély->SetMandatoryMessage(
        u"A természetes személy adatainak megadása kötelező."_s);
    Cégmutató = Child<TSzakértőCégmutató>(u"Cégmutató"_s);
    Cégmutató->SetMandatoryMessage(u"A nem természetes személy adatainak megadása kötelező."_s);
}

} // namespace founding
