/*
 * Builds four small composite elements of the request. Each Build runs the base, creates its
 * children in XML order with one running position, and ends by checking for unknown elements after
 * the last of them. The children test their own values; what is added here is which of them must
 * be filled in.
 */
#include "request/model/jogviszony.h"

#include "request/model/cegjegyzekszam2.h"
#include "request/model/datum.h"
#include "request/model/handlerrules.h"
#include "request/model/szavazatijogterjedelme.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TJogviszony::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    // The dates check their own form in TDátum, and neither is mandatory here.
    Kezdete = Construct<TDátum>(this, u"Kezdete"_s, position);
    Vége = Construct<TDátum>(this, u"Vége"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TNyilvántartóHatóság::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    Név = Create(this, u"Név"_s, position);
    NyilvántartásiSzám = Create(this, u"NyilvántartásiSzám"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TSzolgálatiHely::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    JelzőSzám = Construct<TJelzőszám>(this, u"JelzőSzám"_s, position);
    // TJelzőszám accepts an empty text, so a missing number is reported only because it is made
    // mandatory here.
    JelzőSzám->MakeMandatory(u"A bíróság jelzőszámának megadása kötelező."_s);
    BíróságNeve = CreateMandatory(this, u"BíróságNeve"_s, position,
                                  u"A bíróság nevének megadása kötelező."_s);
    TagoltCím = Construct<TTagoltCím>(this, u"TagoltCím"_s, position);
    TagoltCím->MakeMandatory(u"A bíróság címének megadása kötelező."_s);
    IlletékességKiterjesztése = Create(this, u"IlletékességKiterjesztése"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TKözjegyzőTagokAdatai::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    // The message comes first and the position last; the position must still be passed on, because
    // TagoltCím follows from where this call leaves it.
    SzavazatiJogTerjedelme = ConstructMandatory<TSzavazatiJogTerjedelme>(
        u"A szavazati jog terjedelmének megadása kötelező."_s, this, u"SzavazatiJogTerjedelme"_s,
        position);
    TagoltCím = Construct<TTagoltCím>(this, u"TagoltCím"_s, position);
    TagoltCím->MakeMandatory(u"A cím kitöltése kötelező."_s);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
