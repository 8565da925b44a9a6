/*
 * Builds the child handlers of the data sheets layer by layer: each Build runs its parent's first,
 * then adds its own elements around the inherited ones. One position variable runs through a group
 * of calls, so the order of the calls is the order of the elements. A concrete sheet ends its
 * Build with the unknown-element check, which relies on a handler made by the lowest layer.
 */
#include "request/model/adatlap.h"

#include "request/model/afanyilatkozat.h"
#include "request/model/cegjegyzekszam2.h"
#include "request/model/eljarasadatai.h"
#include "request/model/handlerrules.h"
#include "request/model/jogikepviseloadatai.h"
#include "request/model/kerelmezoadatai.h"
#include "request/model/mellekletek.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAdatlapBase::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    IlletékÖsszeg = Create(this, u"IlletékÖsszeg"_s, position);
    JogiKépviselőAdatai =
        ConstructMandatory<TJogiKépviselőAdatai>(u"A jogi képviselő adatainak megadása kötelező."_s,
                                                 this, u"JogiKépviselőAdatai"_s, position);
}

void TAdatlapBase::CheckNoUnknownElement() const
{
    // Starts right behind JogiKépviselőAdatai, so that handler must exist already. The two base
    // Builds leave this call to the concrete kinds, whose own elements are not in place before
    // then.
    CheckNoUnreadChildNode(XMLNode(), JogiKépviselőAdatai->IndexOfXMLNode() + 1);
}

void TAdatlapBaseBV::Build()
{
    TAdatlapBase::Build();
    // Back at 0, the new element goes ahead of IlletékÖsszeg, which the parent's Build has already
    // made.
    int position = 0;
    KöltségtérítésÖsszeg = Create(this, u"KöltségtérítésÖsszeg"_s, position);
    // The index is asked for afresh, because an element added in front moves IlletékÖsszeg, for
    // instance from 0 to 1.
    position = IlletékÖsszeg->IndexOfXMLNode() + 1;
    Mellékletek = Construct<TMellékletek>(this, u"Mellékletek"_s, position);
}

void TAdatlapBejegyzés::Build()
{
    TAdatlapBaseBV::Build();
    int position = 0;
    KérelmezőAdatai = ConstructMandatory<TKérelmezőAdatai>(
        u"A kérelmező adatainak megadása kötelező."_s, this, u"KérelmezőAdatai"_s, position);
    position = IlletékÖsszeg->IndexOfXMLNode() + 1;
    EljárásAdatai = Construct<TEljárásAdataiBejegyzés>(this, u"EljárásAdatai"_s, position);
    // Behind the attachments but still ahead of JogiKépviselőAdatai, where the final check starts.
    position = Mellékletek->IndexOfXMLNode() + 1;
    ÁFANyilatkozat = ConstructMandatory<TÁFANyilatkozat>(
        u"Az ÁFA nyilatkozat kitöltése kötelező."_s, this, u"ÁfaNyilatkozat"_s, position);
    CheckNoUnknownElement();
}

void TAdatlapVáltozás::Build()
{
    TAdatlapBaseBV::Build();
    int position = 0;
    Cégjegyzékszám = ConstructMandatory<TCégjegyzékszám2>(u"A cégjegyzékszám kitöltése kötelező."_s,
                                                          this, u"Cégjegyzékszám"_s, position);
    Név = CreateMandatory(this, u"Név"_s, position, u"A cég nevének megadása kötelező."_s);
    TagoltCím = ConstructMandatory<TTagoltCím>(u"A cég címének megadása kötelező."_s, this,
                                               u"TagoltCím"_s, position);
    position = IlletékÖsszeg->IndexOfXMLNode() + 1;
    EljárásAdatai = Construct<TEljárásAdataiVáltozás>(this, u"EljárásAdatai"_s, position);
    CheckNoUnknownElement();
}

void TAdatlapNévfoglalás::Build()
{
    TAdatlapBase::Build();
    // All three elements go ahead of IlletékÖsszeg, so one run from 0 is enough.
    int position = 0;
    Cégjegyzékszám = Construct<TCégjegyzékszám2>(this, u"Cégjegyzékszám"_s, position);
    Elnevezése = CreateAsMandatory(this, u"Elnevezése"_s, position);
    TagoltCím = ConstructMandatory<TTagoltCím>(u"A cég (leendő) címének megadása kötelező."_s, this,
                                               u"TagoltCím"_s, position);
    CheckNoUnknownElement();
}

} // namespace request
