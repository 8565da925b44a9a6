/*
 * Helpers that set a handler's state and message, create children with a default or a mandatory
 * message, and read or rewrite XML nodes directly. The setters do not look at the current state,
 * so a rule that must keep an earlier error asks ValidSoFar first. The create functions take the
 * position by reference, which lets a Build carry it from one child to the next.
 */
#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void SetError(IkyXMLHandlerComponent *handler, const QString &message)
{
    handler->SetState(kysError);
    handler->SetStateString(message);
}

void SetFieldError(IkyXMLHandlerComponent *handler, const QString &message)
{
    SetError(handler, message);
    handler->SetErrorSource(true);
    handler->SetDisplaysStatus(true);
}

void SetWarning(IkyXMLHandlerComponent *handler, const QString &message)
{
    handler->SetState(kysWarning);
    handler->SetStateString(message);
}

bool ValidSoFar(const IkyXMLHandlerComponent *handler)
{
    const TkyState state = handler->CurrentState();
    // A warning still counts as valid, so a later rule may turn it into an error; an error stops
    // the rules that ask here, and its message is kept.
    return state == kysOK || state == kysWarning;
}

bool IsChanged(const IkyXMLHandlerComponent *handler)
{
    // A null handler counts as unchanged, so callers may pass an optional child without testing
    // it.
    return handler && handler->Changed();
}

TkyParentedNodeHandler *CreateYesNo(IkyXMLHandlerComponent *parentHandler, const QString &nodeName,
                                    int &position)
{
    TkyParentedNodeHandler *handler =
        TkyParentedNodeHandler::Create(parentHandler, nodeName, position);
    handler->SetDefaultValue(u"nem"_s);
    return handler;
}

TkyParentedNodeHandler *CreateMandatory(IkyXMLHandlerComponent *parentHandler,
                                        const QString &nodeName, int &position,
                                        const QString &message)
{
    TkyParentedNodeHandler *handler =
        TkyParentedNodeHandler::Create(parentHandler, nodeName, position);
    handler->MakeMandatory(message);
    return handler;
}

void RewriteOneAsTrue(IkyXMLHandlerComponent *handler)
{
    xml::Node node = handler->XMLNode();
    // Only the exact text "1" is replaced, and it is written to the node itself rather than
    // through the handler.
    if (node.isTextElement() && node.text() == u"1"_s)
        node.setText(u"true"_s);
}

bool HasChildElementFrom(const xml::Node &node, const QString &name, int position)
{
    if (position < 0)
        return false;
    // Looks at direct children only. For the children A, B, A and the name A, position 1 finds the
    // last one; position 3 is past the end, gives a null node and so returns false.
    for (xml::Node child = node.child(position); child; child = child.nextSibling())
        if (child.isElement() && child.hasLocalName(name))
            return true;
    return false;
}

} // namespace request
