/*
 * Three text elements judge the form of their own value whenever their state is queried. Build
 * runs the base first and then turns on XML input. Each DoQueryState tests the text only if
 * Changed() holds, so an empty field is left to the mandatory rule, and it calls the base last,
 * with any form error already set.
 */
#include "request/model/cegjegyzekszam2.h"

#include "framework/fieldvaluechecks.h"
#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TCégjegyzékszám2 *TCégjegyzékszám2::CreateAttributed(IkyXMLHandlerComponent *ownerHandler,
                                                     const QString &nodeName)
{
    // No position is passed, unlike for child elements, because the attributes of an XML element
    // have no order.
    return Construct<TCégjegyzékszám2>(AttributeTag{}, ownerHandler, nodeName);
}

void TCégjegyzékszám2::Build()
{
    TkyParentedNodeHandler::Build();
    SetXMLInput(true);
}

void TCégjegyzékszám2::DoQueryState()
{
    if (Changed() && !IsValidCompanyRegistrationNumber(NodeText()))
        SetError(this, u"A cégjegyzékszám kitöltése nem megfelelő."_s);
    TkyParentedNodeHandler::DoQueryState();
}

void TCégbíróságiHatározatSzáma::Build()
{
    TkyParentedNodeHandler::Build();
    SetXMLInput(true);
}

void TCégbíróságiHatározatSzáma::DoQueryState()
{
    if (Changed() && !IsValidCompanyNumberForm00(NodeText()))
        SetError(this, u"A cégbírósági határozat számának kitöltése nem megfelelő."_s);
    TkyParentedNodeHandler::DoQueryState();
}

void TJelzőszám::Build()
{
    TkyParentedNodeHandler::Build();
    SetXMLInput(true);
}

void TJelzőszám::DoQueryState()
{
    // A text without a space passes, whatever else it holds; "01 2" contains one and gets the
    // error.
    if (Changed() && CountSpaces(NodeText()) > 0)
        SetError(this, u"A bírósági jelzőszám kitöltése nem megfelelő."_s);
    TkyParentedNodeHandler::DoQueryState();
}

} // namespace request
