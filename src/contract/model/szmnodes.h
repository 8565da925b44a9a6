#pragma once

#include "contract/model/felsorolas.h"

#include "framework/kyparentednodehandler.h"
#include "framework/rovat.h"

#include <QString>

// The building blocks of the contract template's element classes: each places one child at the
// running position of its parent and moves the position past it. A mandatory child takes the
// message as given; NoMessage() leaves it empty, DefaultMessage() is the framework's default.
namespace contract {

inline QString NoMessage()
{
    return {};
}

inline QString DefaultMessage()
{
    return TkyParentedNodeHandler::DefaultMandatoryMessage();
}

template<class T>
T *AddChild(IkyXMLHandlerComponent *parent, const QString &name, int &position)
{
    return TkyNodeHandler::Construct<T>(parent, name, position);
}

template<class T>
T *AddMandatory(IkyXMLHandlerComponent *parent, const QString &name, int &position,
                const QString &message)
{
    T *handler = TkyNodeHandler::Construct<T>(parent, name, position);
    handler->MakeMandatory(message);
    return handler;
}

// A text element (with the optional "Változott" attribute).
inline TkyParentedInputNH *AddText(IkyXMLHandlerComponent *parent, const QString &name,
                                   int &position)
{
    return AddChild<TkyParentedInputNH>(parent, name, position);
}

inline TkyParentedInputNH *AddText(IkyXMLHandlerComponent *parent, const QString &name,
                                   int &position, const QString &message)
{
    return AddMandatory<TkyParentedInputNH>(parent, name, position, message);
}

inline TDátum *AddDate(IkyXMLHandlerComponent *parent, const QString &name, int &position)
{
    return AddChild<TDátum>(parent, name, position);
}

inline TDátum *AddDate(IkyXMLHandlerComponent *parent, const QString &name, int &position,
                       const QString &message)
{
    return AddMandatory<TDátum>(parent, name, position, message);
}

// A plain element, without "Változott".
inline TkyParentedNodeHandler *AddPlain(IkyXMLHandlerComponent *parent, const QString &name,
                                        int &position)
{
    return AddChild<TkyParentedNodeHandler>(parent, name, position);
}

inline TkyParentedNodeHandler *AddPlain(IkyXMLHandlerComponent *parent, const QString &name,
                                        int &position, const QString &message)
{
    return AddMandatory<TkyParentedNodeHandler>(parent, name, position, message);
}

// A section of the contract template: items "Alrovat" of one class, no section number or header.
// Unlike the request's sections it refuses a child other than its items and comments, as every
// element class of the template does.
class TSZMRovat : public TRovat
{
public:
    TSZMRovat(IkyXMLHandlerComponent *parentHandler, const QString &nodeName,
              const TAlrovatClass &alrovatClass, int &position, bool mandatory);

protected:
    void AfterConstruction() override;
};

template<class T>
TSZMRovat *AddSection(IkyXMLHandlerComponent *parent, const QString &name, int &position,
                      bool mandatory = false)
{
    return TkyNodeHandler::Construct<TSZMRovat>(parent, name, AlrovatClassOf<T>(typeid(T).name()),
                                                position, mandatory);
}

template<class T>
TFelsorolás<T> *AddList(IkyXMLHandlerComponent *parent, const QString &name, int &position,
                        const QString &itemName = QStringLiteral("Alrovat"))
{
    return TkyNodeHandler::Construct<TFelsorolás<T>>(parent, name, position, itemName);
}

} // namespace contract
