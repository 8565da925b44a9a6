/*
 * Records what a handler writes into a control and plays a user's edit back to the subscribed
 * handlers.
 */
#include "support/testcontrol.h"

#include "framework/kynodehandler.h"

void TestControl::TextChangeNotification(IkyXMLHandlerComponent *handler)
{
    Subscribers.append(handler);
}

void TestControl::RemoveTextChangeNotification(IkyXMLHandlerComponent *handler)
{
    Subscribers.removeOne(handler);
}

void TestControl::ShowXMLError(bool value, const QString &errorString)
{
    ErrorShown = value;
    ErrorText = errorString;
}

void TestControl::SetXMLValue(const QString &value)
{
    Value = value;
    ++SetCount;
}

void TestControl::Type(const QString &value)
{
    Value = value;
    // Walks a copy, so a handler may subscribe or unsubscribe while it is being told.
    const QList<IkyXMLHandlerComponent *> subscribers = Subscribers;
    for (IkyXMLHandlerComponent *handler : subscribers)
        handler->XMLInputChanged();
}
