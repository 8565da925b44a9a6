#pragma once

#include "framework/kynodehandler.h"

#include <QDate>

#include <optional>

// A handler that finds or creates its own element under a parent handler at a running child
// position (or its own attribute of an owner element), registers itself with the document, and
// checks the characters typed into a request field. The element classes of the models derive
// from it; a subclass builds its children in Build() after calling the base:
//
//     void TFoo::Build()
//     {
//         TkyParentedNodeHandler::Build(); // places the element
//         int position = 0;
//         Bar = Construct<TkyParentedNodeHandler>(this, u"Bar"_s, position);
//         CheckNoUnreadChildNode(XMLNode(), position);
//     }
class TkyParentedNodeHandler : public TkyNodeHandler
{
public:
    // An element at a running position; position moves on to just after it.
    TkyParentedNodeHandler(IkyXMLHandlerComponent *parentHandler, const QString &nodeName,
                           int &position);
    struct AttributeTag
    {};
    // An attribute of the owner's element.
    TkyParentedNodeHandler(AttributeTag, IkyXMLHandlerComponent *ownerHandler,
                           const QString &nodeName);

    static TkyParentedNodeHandler *Create(IkyXMLHandlerComponent *parentHandler,
                                          const QString &nodeName, int &position);
    static TkyParentedNodeHandler *CreateAttributed(IkyXMLHandlerComponent *ownerHandler,
                                                    const QString &nodeName);
    // Mandatory, with the given message ("Az érték megadása kötelező." when it is empty).
    static TkyParentedNodeHandler *CreateAsMandatory(IkyXMLHandlerComponent *parentHandler,
                                                     const QString &nodeName, int &position,
                                                     const QString &mandatoryMessage = {});
    template<class T, class... Args>
    static T *ConstructMandatory(const QString &mandatoryMessage, Args &&...args)
    {
        T *handler = Construct<T>(std::forward<Args>(args)...);
        handler->MakeMandatory(mandatoryMessage.isEmpty() ? DefaultMandatoryMessage()
                                                          : mandatoryMessage);
        return handler;
    }

    void MakeMandatory(const QString &errorMessage);
    // A fixed value that is always valid.
    void MakeConstant(const QString &value);
    static void ReturnOK(IkyXMLHandlerComponent *sender);
    static QString DefaultMandatoryMessage();

protected:
    void Build() override;
    void DoQueryState() override;

private:
    // What the constructor was given, held from the constructor to Build (which Construct runs
    // right after it): once its node is placed, a handler needs none of it, and a document holds
    // a great many handlers.
    struct Placement
    {
        const TkyParentedNodeHandler *Handler = nullptr; // the handler it is for
        IkyXMLHandlerComponent *Parent = nullptr;        // not owned
        QString NodeName;
        int *Position = nullptr; // null: an attribute of the parent's element
    };
    static Placement &PendingPlacement();
};

// A parented handler for a value entered in a control, which also keeps the control's changed
// mark in the attribute "Változott".
class TkyParentedInputNH : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedNodeHandler *Változott = nullptr; // owned by the document

    void SetControlValueFromXML() override;
    void SetXMLValueFromControl() override;

protected:
    void Build() override;
};

// A date value "yyyy-MM-dd".
class TDátum : public TkyParentedInputNH
{
public:
    using TkyParentedInputNH::TkyParentedInputNH;

protected:
    void Build() override;
    void DoQueryState() override;
};

// Reads a date written year-month-day with "-" between (one- or two-digit month and day, a
// four-digit year, no blanks); nothing for anything else, including days that do not exist.
std::optional<QDate> ParseDateText(const QString &text);

// Readies a fresh DOM for a new document: version "1.0", encoding "UTF-8".
void PrepareXMLDocument(xml::Document &xmlDocument);

// The number of blanks (U+0020) in text.
int CountSpaces(const QString &text);
