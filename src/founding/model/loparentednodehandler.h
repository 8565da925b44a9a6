#pragma once

#include "framework/kynodehandler.h"

#include <QString>

#include <initializer_list>
#include <memory>

namespace founding {

class TNamedSequence;
struct TLOItemClass;

// The base of every element class of the founding-document model. Build binds the named element
// at the parent's running position (comments skipped; found later and moved there, or created),
// registers the handler, reports changes to the parent, moves the position on, and then, unless
// the element is a text element, builds the children in schema order (CreateChildNodes) and
// refuses any child node that the class does not know.
//
//     void TFoo::CreateChildNodes()
//     {
//         TLOParentedNodeHandler::CreateChildNodes(); // resets FChildIndex
//         Bar = MandatoryChild<TCJSzovegCJSzöveg>(u"Bar"_s, u"A bar megadása kötelező."_s);
//     }
//
// Own checks follow one pattern: DoQueryState overrides run the inherited one first and test only
// while the state is OK or a warning (OpenForChecks); DoCheckWarning overrides test only when the
// handler is changed, then run the inherited one.
class TLOParentedNodeHandler : public TkyNodeHandler
{
public:
    TLOParentedNodeHandler(IkyXMLHandlerComponent *parentHandler, const QString &nodeName,
                           int &position);
    ~TLOParentedNodeHandler() override;

    // An item of a list tells its list that its state may have changed.
    void InvalidateState() override;
    // The list of which this is an item; null for an element that is no item.
    TNamedSequence *OwnerSequence() const { return FSequence; }

    template<class T = TLOParentedNodeHandler>
    static T *Create(IkyXMLHandlerComponent *parentHandler, const QString &nodeName, int &position)
    {
        return Construct<T>(parentHandler, nodeName, position);
    }
    // Mandatory, with the given message ("Az érték megadása kötelező." when it is empty).
    template<class T = TLOParentedNodeHandler>
    static T *CreateAsMandatory(IkyXMLHandlerComponent *parentHandler, const QString &nodeName,
                                int &position, const QString &mandatoryMessage)
    {
        T *handler = Create<T>(parentHandler, nodeName, position);
        handler->MakeMandatory(mandatoryMessage);
        return handler;
    }
    static QString DefaultMandatoryMessage();

    // The element holds text only and that text is one of the values (exact comparison).
    bool TextIsOneOf(std::initializer_list<QStringView> values) const;
    const QString &NodeName() const { return FNodeName; }
    IkyXMLHandlerComponent *ParentHandler() const { return FParentHandler; }
    // Sets the message (the default one when it is empty) and makes the handler mandatory.
    void MakeMandatory(const QString &mandatoryMessage);

protected:
    void Build() override;
    // Builds the children at FChildIndex; the base only resets it. Overrides call it first.
    virtual void CreateChildNodes();

    // Children made at the running position of this element's own child nodes.
    template<class T>
    T *Child(const QString &nodeName)
    {
        return Create<T>(this, nodeName, FChildIndex);
    }
    template<class T>
    T *MandatoryChild(const QString &nodeName, const QString &mandatoryMessage)
    {
        return CreateAsMandatory<T>(this, nodeName, FChildIndex, mandatoryMessage);
    }
    // A repeated child element; the holder keeps the sequence and frees it before its teardown.
    std::unique_ptr<TNamedSequence> Sequence(const QString &nodeName, const TLOItemClass &itemsType,
                                             int minOccurrences, int maxOccurrences,
                                             const QString &mandatoryMessage);

    // Whether the own checks of DoQueryState run: the state so far is OK or a warning.
    bool OpenForChecks() const;
    // A failed check: the error with its message, shown at the bound control.
    void Fail(const QString &message);
    void Warn(const QString &message);
    // The text of a text element; "" for an empty element (which stays without children).
    QString Text() const;

    int FChildIndex = 0;

private:
    friend class TNamedSequence;
    IkyXMLHandlerComponent *FParentHandler; // not owned
    TNamedSequence *FSequence = nullptr;    // the list of which this is an item; not owned
    QString FNodeName;
    int *FPosition = nullptr; // only while building
};

// How a repeated element's items are made: the item class chosen at run time.
struct TLOItemClass
{
    using Factory = TLOParentedNodeHandler *(*)(IkyXMLHandlerComponent *parentHandler,
                                                const QString &nodeName, int &position);
    Factory Create;
};

template<class T>
inline const TLOItemClass LOItemClass{[](IkyXMLHandlerComponent *parentHandler,
                                         const QString &nodeName,
                                         int &position) -> TLOParentedNodeHandler * {
    return TLOParentedNodeHandler::Create<T>(parentHandler, nodeName, position);
}};

// The lists of the natural persons and firms of a founding document, kept by its root. Person
// and firm handlers find it above themselves and add themselves once their element is bound.
class ILOPersonRegistry
{
public:
    virtual ~ILOPersonRegistry() = default;
    virtual void AddNaturalPerson(TkyNodeHandler *handler) = 0;
    virtual void AddFirm(TkyNodeHandler *handler) = 0;
};

// The registry above a handler (walking up the handlers of the ancestor elements); null outside
// a founding document.
ILOPersonRegistry *FindLOPersonRegistry(const TkyNodeHandler *handler);

// Exactly one of the two handlers is changed.
bool ExactlyOneChanged(const TkyNodeHandler *a, const TkyNodeHandler *b);

} // namespace founding
