/*
 * Holds the identification of a firm in a request: it creates the child handlers, exchanges the
 * firm with a TNTSzemély record and judges whether the filled fields fit together. Build has to
 * run first, since the other methods use the child pointers without testing them. DoQueryState
 * reports combinations that are errors, while DoCheckWarning covers missing tax data that is only
 * a risk.
 */
#include "request/model/cegazonosito.h"

#include "framework/docutils.h"
#include "request/model/adoazonositojel.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/cegjegyzekszam2.h"
#include "request/model/euid.h"
#include "request/model/handlerrules.h"
#include "request/model/orszag.h"
#include "request/model/szemelymutato.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TCégazonosító::Build()
{
    TkyParentedNodeHandler::Build();
    // Passed on from child to child, so the order of the calls below is the order of the elements;
    // the final check needs the value left after the last one.
    int position = 0;
    Cégjegyzékszám = Construct<TCégjegyzékszám2>(this, u"Cégjegyzékszám"_s, position);
    NyilvántartásiSzám = Create(this, u"NyilvántartásiSzám"_s, position);
    KülföldiNyilvántartásiSzám = Create(this, u"KülföldiNyilvántartásiSzám"_s, position);
    KülföldiNyilvántartóHatóságNeve = Create(this, u"KülföldiNyilvántartóHatóságNeve"_s, position);
    EUID = Construct<TEUID>(this, u"EUID"_s, position);
    NincsEUID = Create(this, u"NincsEUID"_s, position);
    Név = CreateMandatory(this, u"Név"_s, position, u"A cég nevének megadása kötelező."_s);
    TagoltCím = Construct<TTagoltCím>(this, u"TagoltCím"_s, position);
    TagoltCím->MakeMandatory(u"A cég címének megadása kötelező."_s);
    TagoltCím->PresetHUAllowed(true);
    Adószám = Construct<TAdószám>(this, u"Adószám"_s, position);
    KülföldiAdószám = Construct<TKülföldiAdószám>(this, u"KülföldiAdószám"_s, position);
    Ország = Construct<TOrszág>(this, u"Ország"_s, position);
    // The country belongs to the foreign tax number, so HU is refused here, unlike in the address
    // above.
    Ország->SetHUAllowed(false);
    NincsAdószám = Create(this, u"NincsAdószám"_s, position);
    RewriteOneAsTrue(NincsAdószám);
    CheckNoUnreadChildNode(XMLNode(), position);
    // Enters this firm in the list of the enclosing registration request and does nothing outside
    // one. That request creates its lists before its children, so they exist by now.
    RegisterLegalPerson(this);
}

// Clears the record first, so that nothing of an earlier firm stays in it. The foreign
// identifiers, the EUID and the tax data are not passed on.
void TCégazonosító::GetNTSzemély(TNTSzemély &cég)
{
    cég.Clear();
    cég.Elnevezés = Név->NodeText().trimmed();
    cég.NyilvántartásiSzám = NyilvántartásiSzám->NodeText().trimmed();
    cég.Cégjegyzékszám = Cégjegyzékszám->NodeText().trimmed();
    TagoltCím->GetCím(cég.Székhely);
}

void TCégazonosító::SetNTSzemély(const TNTSzemély &cég)
{
    WriteText(Cégjegyzékszám, cég.Cégjegyzékszám);
    WriteText(NyilvántartásiSzám, cég.NyilvántartásiSzám);
    // The record supplies nothing for these, so the values of the previous firm would otherwise
    // stay beside the new name.
    const QList<TkyNodeHandler *> otherIdentifiers{
        KülföldiNyilvántartásiSzám, KülföldiNyilvántartóHatóságNeve, EUID, NincsEUID};
    for (TkyNodeHandler *handler : otherIdentifiers)
        handler->Clear();
    WriteText(Név, cég.Elnevezés);
    TagoltCím->SetCím(cég.Székhely);
    const QList<TkyNodeHandler *> taxData{Adószám, KülföldiAdószám, Ország, NincsAdószám};
    for (TkyNodeHandler *handler : taxData)
        handler->Clear();
}

// The country is not counted: a country filled in alone is still no tax data.
bool TCégazonosító::NoTaxData() const
{
    return !Adószám->Changed() && !KülföldiAdószám->Changed() && !NincsAdószám->Changed();
}

void TCégazonosító::DoQueryState()
{
    // Each check runs only while no earlier one has failed, so the first error found is the one
    // shown.
    if (ValidSoFar(this)) {
        const bool foreignNumber = KülföldiNyilvántartásiSzám->Changed();
        const bool foreignAuthority = KülföldiNyilvántartóHatóságNeve->Changed();
        // The foreign number and authority count as one way of registration, even half filled. A
        // foreign number alone therefore passes as a single choice and gets the more exact message
        // of the next branch, while a foreign number beside a cégjegyzékszám fails here.
        if (!IsValidChoice(false, {Cégjegyzékszám->Changed(), NyilvántartásiSzám->Changed(),
                                   foreignNumber || foreignAuthority}))
            SetError(this, u"Csak az alábbi kitöltési módok helyesek:\r\n"
                           u"- vagy csak a cégjegyzékszám\r\n"
                           u"- vagy csak a nyilvántartási szám\r\n"
                           u"- vagy a külföldi nyilvántartási szám és\r\n"
                           u"  a külföldi hatóság megnevezése együttesen"_s);
        else if (foreignNumber != foreignAuthority)
            SetError(this, u"A külföldi nyilvántartási számot és a külföldi hatóság\r\n"
                           u"megnevezését együttesen kell megadni."_s);
    }
    if (ValidSoFar(this) && !IsValidChoice(true, {EUID->Changed(), NincsEUID->Changed()}))
        SetError(this, u"Az EUID megadása kötelező vagy annak hiánya jelölendő."_s);
    if (ValidSoFar(this))
        CheckTaxDataKinds(
            this, Adószám->Changed(), KülföldiAdószám->Changed(), Ország->Changed(),
            NincsAdószám->Changed(),
            u"Adószámból egyidejűleg csak egyféle tölthető vagy annak hiánya jelezhető."_s);
    // Both flags start as false, so the owner has to set both before missing tax data becomes an
    // error. Marking NincsAdószám also satisfies this check.
    if (ValidSoFar(this) && FVerifyTaxID && FTaxIDNeeded && NoTaxData())
        SetError(this, u"Az adószám kitöltése kötelező."_s);
    TkyParentedNodeHandler::DoQueryState();
}

void TCégazonosító::DoCheckWarning()
{
    // FTaxIDNeeded decides between this warning and the error in DoQueryState, so the two do not
    // occur together. An untouched element gives no warning.
    if (Changed() && DocumentType() == dtChange && FVerifyTaxID && !FTaxIDNeeded && NoTaxData())
        SetWarning(this, u"Adószám hiányában a kérelmet elutasíthatják."_s);
    TkyParentedNodeHandler::DoCheckWarning();
}

} // namespace request
