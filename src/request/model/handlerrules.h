#pragma once

#include "framework/kyparentednodehandler.h"
#include "framework/recordhandlers.h"

#include <QList>
#include <QString>

// Small helpers shared by the rules of the request model's element classes.
namespace request {

// An error of a handler: the state and its message.
void SetError(IkyXMLHandlerComponent *handler, const QString &message);
// An error of the value the user typed into this handler's own control, so the message shows
// on that control.
void SetFieldError(IkyXMLHandlerComponent *handler, const QString &message);
void SetWarning(IkyXMLHandlerComponent *handler, const QString &message);
// Whether the state evaluated so far leaves room for further rules: a handler that is
// irrelevant or already in error is not tested further.
bool ValidSoFar(const IkyXMLHandlerComponent *handler);
// Whether the handler exists and holds something entered.
bool IsChanged(const IkyXMLHandlerComponent *handler);

// A yes/no element: "nem" counts as nothing entered.
TkyParentedNodeHandler *CreateYesNo(IkyXMLHandlerComponent *parentHandler, const QString &nodeName,
                                    int &position);
// A plain child made mandatory with a message.
TkyParentedNodeHandler *CreateMandatory(IkyXMLHandlerComponent *parentHandler,
                                        const QString &nodeName, int &position,
                                        const QString &message);
// Writes a value through the handler, so that its state, its control and the subscribers follow.
using ::WriteText;
// Old files wrote "1" into the marks of missing tax data; the form now holds "true".
void RewriteOneAsTrue(IkyXMLHandlerComponent *handler);
// Whether the element has a child element of that name at or after the position: a part that a
// loaded file brought with it.
bool HasChildElementFrom(const xml::Node &node, const QString &name, int position);

} // namespace request
