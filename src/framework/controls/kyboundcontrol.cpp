#include "framework/controls/kyboundcontrol.h"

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
