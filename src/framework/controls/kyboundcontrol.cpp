#include "framework/controls/kyboundcontrol.h"

#include "framework/kynodehandler.h"
#include "framework/valuelimits.h"

TkyBoundControl::TkyBoundControl(QObject *component)
    : FComponent(component)
{}

void TkyBoundControl::TextChangeNotification(IkyXMLHandlerComponent *handler)
{
    FTextChangeNotificationList.Add(handler);
}

void TkyBoundControl::RemoveTextChangeNotification(IkyXMLHandlerComponent *handler)
{
    FTextChangeNotificationList.Remove(handler);
}

void TkyBoundControl::NotifyTextChanged()
{
    FTextChangeNotificationList.TextChanged();
}

QString TkyBoundControl::BoundNodeName() const
{
    const QList<IkyXMLHandlerComponent *> &handlers = FTextChangeNotificationList.Handlers();
    return handlers.isEmpty() ? QString() : BoundFieldName(handlers.first()->XMLNode());
}
