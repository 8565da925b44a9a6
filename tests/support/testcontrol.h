#pragma once

#include "framework/kyinterfaces.h"

#include <QList>
#include <QObject>
#include <QString>

// A headless input control: what a handler writes into it and which error it shows.
class TestControl : public QObject, public IkyXMLInputControl
{
public:
    QObject *GetComponent() override { return this; }
    void TextChangeNotification(IkyXMLHandlerComponent *handler) override;
    void RemoveTextChangeNotification(IkyXMLHandlerComponent *handler) override;
    void ShowXMLError(bool value, const QString &errorString) override;
    QString GetXMLValue() override { return Value; }
    void SetXMLValue(const QString &value) override;

    // What the user does: change the value and tell the subscribed handlers.
    void Type(const QString &value);

    QString Value;
    bool ErrorShown = false;
    QString ErrorText;
    int SetCount = 0;
    QList<IkyXMLHandlerComponent *> Subscribers;
};

// A state display that records what it was told.
class TestStateDisplay : public QObject, public IStateHandler
{
public:
    QObject *GetComponent() override { return this; }
    void SetKYStateAndHint(TkyState value, const QString &hint) override
    {
        State = value;
        Hint = hint;
        ++Calls;
    }
    TkyState State = kysIrrelevant;
    QString Hint;
    int Calls = 0;
};
