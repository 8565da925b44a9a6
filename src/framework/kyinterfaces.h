#pragma once

#include "framework/kytypes.h"

#include <QByteArray>
#include <QString>

#include <cstring>
#include <functional>

class IUnshownValueKeeper;
class QObject;
class TkyNodeHandler;

// The face through which controls, stripes, other handlers and the other subsystems reach a node
// handler. Only the node handler implements it and the document owns every handler, so a pointer
// to it is a plain pointer, valid while the document lives; nothing counts references.
using IkyXMLHandlerComponent = TkyNodeHandler;

// A control that a handler can bind.
class IkyXMLInputControl
{
public:
    virtual ~IkyXMLInputControl() = default;
    // The object whose destruction unbinds the control (QObject::destroyed); may be null.
    virtual QObject *GetComponent() = 0;
    virtual void TextChangeNotification(IkyXMLHandlerComponent *handler) = 0;
    virtual void RemoveTextChangeNotification(IkyXMLHandlerComponent *handler) = 0;
    virtual void ShowXMLError(bool value, const QString &errorString) = 0;
    virtual QString GetXMLValue() = 0;
    virtual void SetXMLValue(const QString &value) = 0;
    // The caption the lawyer sees beside the control, by which the messages name its field;
    // empty where none names it.
    virtual QString FieldCaption() const { return {}; }
    // The control as a keeper of a value it cannot show (framework/unshownvalue.h); null for a
    // control that shows whatever it is given. Asked at every bind and state evaluation of a
    // bound handler: a control that keeps such values says so here.
    virtual const IUnshownValueKeeper *UnshownValueKeeper() const { return nullptr; }
};

// A display of a handler's state: state icons and thumbnails.
class IStateHandler
{
public:
    virtual ~IStateHandler() = default;
    virtual QObject *GetComponent() = 0; // may be null
    virtual void SetKYStateAndHint(TkyState value, const QString &hint) = 0;
};

// A control that marks its value as changed by the user (the "Kiemelés" mark).
class IChangeTracker
{
public:
    virtual ~IChangeTracker() = default;
    virtual bool GetVáltozott() const = 0;
    virtual void SetVáltozott(bool value) = 0;
};

// A control whose popup menu can carry the extra marking commands.
class IPopupExtendable
{
public:
    virtual ~IPopupExtendable() = default;
    virtual bool GetExtendedPopup() const = 0;
    virtual void SetExtendedPopup(bool value) = 0;
};

// A subscription callback that can be compared, so that unsubscribing removes the right one: an
// object plus a member function, or any token plus a function.
template<class... Args>
class TkyEvent
{
public:
    TkyEvent() = default;
    TkyEvent(const void *token, std::function<void(Args...)> function)
        : FObject(token)
        , FFunction(std::move(function))
    {}
    template<class T>
    TkyEvent(T *object, void (T::*member)(Args...))
        : FObject(object)
        , FMember(reinterpret_cast<const char *>(&member), sizeof member)
        , FFunction([object, member](Args... args) { (object->*member)(args...); })
    {}

    bool IsAssigned() const { return bool(FFunction); }
    void operator()(Args... args) const { FFunction(args...); }
    bool operator==(const TkyEvent &other) const
    {
        return FObject == other.FObject && FMember == other.FMember;
    }

private:
    const void *FObject = nullptr;
    QByteArray FMember; // the member pointer's bytes; empty for a token subscription
    std::function<void(Args...)> FFunction;
};

// Change subscribers get the changed handler; a document tells its unregistered-handler
// subscribers which handler leaves it.
using TNotifyEvent = TkyEvent<TkyNodeHandler *>;
using TNodeHandlerListEvent = TkyEvent<TkyNodeHandler *>;
// A handler's own checks, run while its state is evaluated.
using TQueryState = std::function<void(IkyXMLHandlerComponent *sender)>;
