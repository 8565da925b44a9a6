/*
 * Builds and checks the agent for service of process, the legal representative's data, and the
 * element that holds two such representatives. Build creates the children in XML order;
 * DoQueryState then applies the rules that span several children and calls the base last. A
 * representative can itself contain an agent, and it exchanges its name and addresses with other
 * code through a person record.
 */
#include "request/model/kezbesitesimegbizott.h"

#include "framework/docutils.h"
#include "request/model/adoazonositojel.h"
#include "request/model/cegazonosito.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/handlerrules.h"
#include "request/model/szemelymutato.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

QString UnfilledAgentMessage()
{
    // Shared by the two classes below, so that both report an unfilled element in the same words.
    return u"A megbízott adatai nincsenek kitöltve."_s;
}

TKézbesítésiMegbízott::TKézbesítésiMegbízott(IkyXMLHandlerComponent *parentHandler,
                                             const QString &nodeName, int &position)
    : TkyParentedNodeHandler(parentHandler, nodeName, position)
    , FLoaded(HasChildElementFrom(parentHandler->XMLNode(), nodeName, position))
{}

void TKézbesítésiMegbízott::Build()
{
    TkyParentedNodeHandler::Build();
    if (FLoaded)
        MakeMandatory(UnfilledAgentMessage());
    int position = 0;
    Személymutató = Construct<TSzemélymutató>(this, u"Személymutató"_s, position);
    Személymutató->SetTaxIDNeeded(true);
    Személymutató->SetVerifyTaxID(true);
    CégAzonosító = Construct<TCégazonosító>(this, u"CégAzonosító"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TKézbesítésiMegbízott::DoQueryState()
{
    // The rule belongs to the parent because neither child knows of the other. It is skipped when
    // the element is irrelevant or already in error, which keeps the earlier message.
    if (ValidSoFar(this) &&
        !IsValidChoice(true, {Személymutató->Changed(), CégAzonosító->Changed()}))
        SetError(this, u"Vagy a természetes vagy a nem természetes személy egyikének megadása "
                       u"kötelező."_s);
    TkyParentedNodeHandler::DoQueryState();
}

void TKépviselőAdatai::GetTSzemély(TTSzemély &személy)
{
    // Only the name and the two addresses take part in the exchange; the mother's name and the tax
    // number are not passed on.
    GetPersonRecord(személy, Név, Lakóhely, KülföldiLakóhely);
}

void TKépviselőAdatai::SetTSzemély(const TTSzemély &személy)
{
    SetPersonRecord(személy, Név, Lakóhely, KülföldiLakóhely);
}

void TKépviselőAdatai::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    Név = CreateMandatory(this, u"Név"_s, position,
                          u"A törvényes képviselő nevének megadása kötelező."_s);
    AnyjaNeve = CreateMandatory(this, u"AnyjaNeve"_s, position,
                                u"A törvényes képviselő anyja nevének megadása kötelező."_s);
    // The element name has a lower-case "a" where the member has a capital; XML names are
    // case-sensitive, so the string must stay as it is.
    AdóAzonosítóJel = Construct<TAdóazonosítóJel>(this, u"AdóazonosítóJel"_s, position);
    NincsAdóazonosítóJel = Create(this, u"NincsAdóazonosítóJel"_s, position);
    // Runs during Build, so the rules that later query the state already find the current form of
    // the mark.
    RewriteOneAsTrue(NincsAdóazonosítóJel);
    Lakóhely = Construct<TLakóhelyType>(this, u"Lakóhely"_s, position);
    KülföldiLakóhely = Construct<TLakóhelyType>(this, u"KülföldiLakóhely"_s, position);
    // Reaches into a grandchild, so the address must already be built when Construct returns. Only
    // the foreign address is changed; Lakóhely keeps its defaults.
    KülföldiLakóhely->TagoltCím->PresetHUAllowed(false);
    KülföldiLakóhely->TagoltCím->SetHungarianAddressChecksAllowed(false);
    KézbesítésiMegbízott =
        Construct<TKézbesítésiMegbízott>(this, u"KézbesítésiMegbízott"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
    // Registered last, since the record methods use children that are created above.
    RegisterNaturalPerson(this);
}

void TKépviselőAdatai::DoQueryState()
{
    // Either the tax number or the mark that there is none satisfies this rule; the error appears
    // only when both are unchanged.
    if (ValidSoFar(this) && !AdóAzonosítóJel->Changed() && !NincsAdóazonosítóJel->Changed())
        SetError(this, u"Az adóazonosító jel kitöltése kötelező."_s);
    // ValidSoFar is asked again because the rule above may just have set an error. With both the
    // tax number and the addresses missing, the user sees the tax message first.
    if (ValidSoFar(this) &&
        !IsValidChoice(true, {Lakóhely->Changed(), KülföldiLakóhely->Changed()}))
        SetError(this, u"A lakóhely vagy a külföldi lakóhely megadása kötelező; csak az egyik "
                       u"adható meg."_s);
    TkyParentedNodeHandler::DoQueryState();
}

TKiskorúKépviselője::TKiskorúKépviselője(IkyXMLHandlerComponent *parentHandler,
                                         const QString &nodeName, int &position)
    : TkyParentedNodeHandler(parentHandler, nodeName, position)
    , FLoaded(HasChildElementFrom(parentHandler->XMLNode(), nodeName, position))
{}

void TKiskorúKépviselője::Build()
{
    TkyParentedNodeHandler::Build();
    if (FLoaded)
        MakeMandatory(UnfilledAgentMessage());
    int position = 0;
    const QString message = u"A törvényes képviselő adatainak megadása kötelező."_s;
    // Both representatives use the same element name, so only their order tells them apart: the
    // second call continues from the position the first one left. Both are mandatory within this
    // element.
    KépviselőAdatai1 = Construct<TKépviselőAdatai>(this, u"KépviselőAdatai"_s, position);
    KépviselőAdatai1->MakeMandatory(message);
    KépviselőAdatai2 = Construct<TKépviselőAdatai>(this, u"KépviselőAdatai"_s, position);
    KépviselőAdatai2->MakeMandatory(message);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
