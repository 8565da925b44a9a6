/*
 * Binds the shared element classes for persons, firms and addresses to their children, and adds
 * the checks that span several fields. The Build methods attach the children under a running
 * position counter, and the element classes finish with the check for unread ones. Where a rule
 * joins several children, DoQueryState reads their Changed() flags, sets an error with its text,
 * and then calls the base class. An address is also written from code: Clear goes through
 * SetTexts, and both rely on the order given by Parts.
 */
#include "contract/model/complextypes.h"

#include "framework/docutils.h"

using namespace Qt::Literals::StringLiterals;

namespace contract {

void TSZM_TagoltCím::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Ország = AddText(this, u"Ország"_s, p);
    Irsz = AddText(this, u"Irsz"_s, p);
    Hely = AddText(this, u"Hely"_s, p);
    Kerület = AddText(this, u"Ker"_s, p);
    Terület = AddText(this, u"Terület"_s, p);
    Jelleg = AddText(this, u"Jelleg"_s, p);
    Hsz = AddText(this, u"Hsz"_s, p);
    Épület = AddText(this, u"Épület"_s, p);
    Lépcsőház = AddText(this, u"Lépcsőház"_s, p);
    Szint = AddText(this, u"Szint"_s, p);
    Ajtó = AddText(this, u"Ajtó"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// The order is a contract with SetTexts, which pairs text i with part i: index 0 is the country,
// index 6 is Hsz. The pointers are null before Build.
std::array<TkyParentedInputNH *, 11> TSZM_TagoltCím::Parts() const
{
    return {Ország, Irsz, Hely, Kerület, Terület, Jelleg, Hsz, Épület, Lépcsőház, Szint, Ajtó};
}

// Whether anything was filled in has to be found out before SetTexts runs, because afterwards the
// parts are empty and the answer would be false for any address.
bool TSZM_TagoltCím::Clear()
{
    const QStringList empty(11);
    bool changed = false;
    for (TkyParentedInputNH *part : Parts())
        changed = changed || !part->XMLNode().peekText().isEmpty();
    SetTexts(empty);
    return changed;
}

// Goes through the parts, not the texts: a list of three texts fills the first three parts and
// empties the other eight, since value(i) gives an empty string past the end, and texts beyond the
// eleventh are ignored. A part that already holds its text is skipped, so neither its node nor its
// control is written again.
void TSZM_TagoltCím::SetTexts(const QStringList &texts)
{
    const auto parts = Parts();
    for (int i = 0; i < int(parts.size()); ++i) {
        TkyParentedInputNH *part = parts[i];
        const QString text = texts.value(i);
        if (part->XMLNode().peekText() == text)
            continue;
        (void)part->NodeText(); // an empty element gets its text child
        // The node is written first, because the control then takes its value from it.
        part->SetXMLNodeText(text);
        part->SetControlValueFromXML();
    }
}

void TLakóhelyType::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    TagoltCím =
        AddMandatory<TSZM_TagoltCím>(this, u"TagoltCím"_s, p, u"A cím kitöltése kötelező."_s);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TSzemélymutató::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Név = AddText(this, u"Név"_s, p, u"A személy nevének magadása kötelező."_s);
    SzületésiHely = AddText(this, u"SzületésiHely"_s, p);
    SzületésiIdő = AddDate(this, u"SzületésiIdő"_s, p);
    AnyjaNeve = AddText(this, u"AnyjaNeve"_s, p, u"A személy anyja nevének magadása kötelező."_s);
    // Neither residence is given a message of its own, as either one is enough; DoQueryState
    // judges the two together.
    Lakóhely = AddChild<TLakóhelyType>(this, u"Lakóhely"_s, p);
    KülföldiLakóhely = AddChild<TLakóhelyType>(this, u"KülföldiLakóhely"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// Adds the residence rule only while the state is OK or a warning, so an error or another state
// found earlier is kept with its text. One changed residence is enough to pass. The base class is
// called last and so works on the state set here.
void TSzemélymutató::DoQueryState()
{
    if ((CurrentState() == kysOK || CurrentState() == kysWarning) && !Lakóhely->Changed() &&
        !KülföldiLakóhely->Changed()) {
        SetState(kysError);
        SetStateString(u"A lakóhely vagy a külföldi lakóhely egyikének megadása kötelező."_s);
    }
    TkyParentedNodeHandler::DoQueryState();
}

void TTermészetesSzemély::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Személymutató = AddMandatory<TSzemélymutató>(
        this, u"Személymutató"_s, p, u"A természetes személy adatainak megadása kötelező."_s);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TCégjegyzékszám::Build()
{
    TkyParentedInputNH::Build();
    SetXMLInput(true);
}

// A blank anywhere in the number is an error, but only once Changed() holds, so an untouched
// number is not refused for its blanks. The test does not look at the current state first, unlike
// the checks of TSzemélymutató and TCégAzonosító.
void TCégjegyzékszám::DoQueryState()
{
    if (Changed() && NodeText().contains(u' ')) {
        SetState(kysError);
        SetStateString(u"A cégjegyzékszám kitöltése nem megfelelő."_s);
    }
    TkyParentedInputNH::DoQueryState();
}

void TKépviselőAdatai::Build()
{
    TAlrovat::Build();
    int p = 0;
    Név = AddText(this, u"Név"_s, p, u"A személy nevének magadása kötelező."_s);
    AnyjaNeve = AddText(this, u"AnyjaNeve"_s, p, u"A személy anyja nevének magadása kötelező."_s);
    TagoltCím =
        AddMandatory<TSZM_TagoltCím>(this, u"TagoltCím"_s, p, u"A cím kitöltése kötelező."_s);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TCégAzonosító::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    // The four registration fields carry no message, because which of them is needed depends on
    // the others; DoQueryState decides that.
    Cégjegyzékszám = AddChild<TCégjegyzékszám>(this, u"Cégjegyzékszám"_s, p);
    NyilvántartásiSzám = AddText(this, u"NyilvántartásiSzám"_s, p);
    KülföldiNyilvántartásiSzám = AddText(this, u"KülföldiNyilvántartásiSzám"_s, p);
    KülföldiNyilvántartóHatóságNeve = AddText(this, u"KülföldiNyilvántartóHatóságNeve"_s, p);
    Név = AddText(this, u"Név"_s, p, u"A cég nevének megadása kötelező."_s);
    TagoltCím = AddMandatory<TSZM_TagoltCím>(this, u"TagoltCím"_s, p,
                                             u"A cég címének megadása kötelező."_s);
    KépviseletreJogosultak =
        AddList<TKépviselőAdatai>(this, u"KépviseletreJogosultak"_s, p, u"KépviselőAdatai"_s);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// Checks the way of registration in two steps, and only while no other state than OK or a warning
// stands. The foreign number and the foreign authority count as one way in the first step, so that
// giving both is not taken for two ways. With only the foreign number entered the flags are false,
// false, true, which is a single way; the second step then finds true against false and asks for
// the pair.
void TCégAzonosító::DoQueryState()
{
    if (CurrentState() == kysOK || CurrentState() == kysWarning) {
        const bool cégjegyzékszám = Cégjegyzékszám->Changed();
        const bool nyilvántartásiSzám = NyilvántartásiSzám->Changed();
        const bool külföldiSzám = KülföldiNyilvántartásiSzám->Changed();
        const bool külföldiHatóság = KülföldiNyilvántartóHatóságNeve->Changed();
        if (!IsValidChoice(false,
                           {cégjegyzékszám, nyilvántartásiSzám, külföldiSzám || külföldiHatóság})) {
            SetState(kysError);
            SetStateString(u"Csak az alábbi kitöltési módok helyesek:\r\n"
                           u"- vagy csak a cégjegyzékszám\r\n"
                           u"- vagy csak a nyilvántartási szám\r\n"
                           u"- vagy a külföldi nyilvántartási szám és\r\n"
                           u"  a külföldi hatóság megnevezése együttesen"_s);
        } else if (külföldiSzám != külföldiHatóság) {
            SetState(kysError);
            SetStateString(u"A külföldi nyilvántartási számot és a külföldi hatóság\r\n"
                           u"megnevezését együttesen kell megadni."_s);
        }
    }
    TkyParentedNodeHandler::DoQueryState();
}

void TCégmutató::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    CégAzonosító = AddMandatory<TCégAzonosító>(
        this, u"CégAzonosító"_s, p, u"A nem természetes személy adatainak megadása kötelező."_s);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TNévTagoltCím::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Név = AddText(this, u"Név"_s, p, u"A név megadása kötelező."_s);
    TagoltCím =
        AddMandatory<TSZM_TagoltCím>(this, u"TagoltCím"_s, p, u"A cím kitöltése kötelező."_s);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TAlrovat_Név::Build()
{
    TAlrovat::Build();
    int p = 0;
    Név = AddText(this, u"Név"_s, p, u"A név megadása kötelező."_s);
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TMegbízásIdeje::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Érték = AddText(this, u"Érték"_s, p, DefaultMessage());
    Kezdete = AddDate(this, u"Kezdete"_s, p);
    Vége = AddDate(this, u"Vége"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// Fixes the order for the single-value elements: "Érték" first, then the children a derived class
// adds, then the check. BuildMore gets p by reference and goes on where "Érték" ended. Were the
// check to run before it, the derived class's child would still be unread.
void TEgyszerűÉrték::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    Érték = AddText(this, u"Érték"_s, p, DefaultMessage());
    BuildMore(p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// Like the other BuildMore overrides, leaves the check for unread children to
// TEgyszerűÉrték::Build.
void TGyakoriság::BuildMore(int &position)
{
    Alkalom = AddText(this, u"Alkalom"_s, position);
}

void TÜtemezés::BuildMore(int &position)
{
    Hónap = AddText(this, u"Hónap"_s, position);
}

void TKözgyűlésPeriódus::BuildMore(int &position)
{
    Hónapok = AddText(this, u"Hónapok"_s, position);
}

// Here the second child is a whole address with its own Build, not a single text.
void TKözgyűlésHelyszíne::BuildMore(int &position)
{
    TagoltCím = AddChild<TSZM_TagoltCím>(this, u"TagoltCím"_s, position);
}

} // namespace contract
