/*
 * Builds the nodes of the two parties to a pledge and checks that each is given as a natural or a
 * legal person. Both classes run the shared choice check at the start of DoQueryState, then let
 * the base class finish. The pledgee also has a role field, whose own check is hooked up in Build.
 */
#include "request/model/zalogjogosult.h"

#include "framework/docutils.h"
#include "request/model/handlerrules.h"
#include "request/model/szemelymutato.h"
#include "request/model/tagoltcim.h"
#include "request/model/termeszetesszemely.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

void checkOnePerson(IkyXMLHandlerComponent *handler, const TTermészetesSzemély *person,
                    const TCégmutató *firm)
{
    // The choice is tested only while the handler is valid so far. A person counts as given once
    // its node has changed, not merely because Build created it.
    if (ValidSoFar(handler) && !IsValidChoice(true, {IsChanged(person), IsChanged(firm)}))
        SetError(handler, u"Vagy a természetes vagy a nem természetes személy egyikének megadása "
                          u"kötelező."_s);
}

} // namespace

void TZálogkötelezett::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    CégjegyzékAlrovatszám = Create(this, u"CégjegyzékAlrovatszám"_s, position);
    TermészetesSzemély = Construct<TTermészetesSzemély>(this, u"TermészetesSzemély"_s, position);
    // The address lies four levels down, so this line needs the person's whole subtree to exist
    // once Construct returns.
    TermészetesSzemély->Személymutató->Lakóhely->TagoltCím->PresetHUAllowed(true);
    Cégmutató = Construct<TCégmutató>(this, u"Cégmutató"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TZálogkötelezett::DoQueryState()
{
    checkOnePerson(this, TermészetesSzemély, Cégmutató);
    TkyParentedNodeHandler::DoQueryState();
}

void TZálogjogosult::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    ZálogjogosultVagyBizományos = Create(this, u"ZálogjogosultVagyBizományos"_s, position);
    // The lambda captures this object, so the field must not query its state after the object is
    // gone.
    ZálogjogosultVagyBizományos->SetOnQueryState(
        [this](IkyXMLHandlerComponent *sender) { CheckZálogjogosult(sender); });
    TermészetesSzemély = Construct<TTermészetesSzemély>(this, u"TermészetesSzemély"_s, position);
    TermészetesSzemély->Személymutató->Lakóhely->TagoltCím->PresetHUAllowed(true);
    Cégmutató = Construct<TCégmutató>(this, u"Cégmutató"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TZálogjogosult::CheckZálogjogosult(IkyXMLHandlerComponent *)
{
    QString text = ZálogjogosultVagyBizományos->NodeText();
    // Spaces alone do not count as a choice: "  " becomes empty and gives the error.
    text.remove(u' ');
    if (text.isEmpty())
        SetFieldError(ZálogjogosultVagyBizományos,
                      u"A zálogjogosult vagy bizományos kiválasztása kötelező."_s);
}

void TZálogjogosult::DoQueryState()
{
    checkOnePerson(this, TermészetesSzemély, Cégmutató);
    TkyParentedNodeHandler::DoQueryState();
}

} // namespace request
