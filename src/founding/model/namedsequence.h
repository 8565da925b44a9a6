#pragma once

#include "founding/model/loparentednodehandler.h"

#include "framework/childstatebook.h"

#include <QList>
#include <QString>

#include <functional>

namespace founding {

// The handlers of the consecutive sibling elements of one name, with the schema's bounds. The
// holder (the handler of the enclosing element) makes it in CreateChildNodes and frees it before
// its own teardown; the document owns the items. The sequence always holds at least one item:
// with a lower bound of 0 a lone item is optional, and as soon as there are two, every item must
// be filled in. The sequence keeps its items' states for the holder (a TChildStateBook), so that a
// change in one item costs the holder's state and status display that item, not the list.
class TNamedSequence
{
public:
    static constexpr int Unbounded = 2147483647;

    // Binds the repeated elements at the parent's running position and leaves the position
    // behind the last of them.
    TNamedSequence(IkyXMLHandlerComponent *parentHandler, const QString &nodeName, int &position,
                   const TLOItemClass &itemsType, int minOccurrences, int maxOccurrences);
    ~TNamedSequence(); // leaves the items and their elements to the document
    TNamedSequence(const TNamedSequence &) = delete;
    TNamedSequence &operator=(const TNamedSequence &) = delete;

    int Count() const { return int(FItems.size()); }
    TLOParentedNodeHandler *Item(int index) const { return FItems.at(index); }
    TLOParentedNodeHandler *operator[](int index) const { return FItems.at(index); }
    int IndexOf(const TkyNodeHandler *item) const;
    const QList<TLOParentedNodeHandler *> &Items() const { return FItems; }
    // The items as their class; the caller knows the item class it gave.
    template<class T>
    T *ItemAs(int index) const
    {
        return static_cast<T *>(FItems.at(index));
    }

    // Below the schema's upper bound and below the most items a list of a file may hold
    // (FoundingListBound): no list grows into one its own open refuses.
    bool CanAdd() const;
    // At the most items a list of a file may hold, below the schema's own bound: the list could
    // take more but for the program's bound.
    bool AtFileBound() const;
    // Above the larger of the lower bound and 1: the last item is never deleted.
    bool CanDelete() const;
    // A new item whose element is inserted just before (after) the item's element; refused with
    // an exception when CanAdd is false.
    TLOParentedNodeHandler *InsertNewItemBefore(TLOParentedNodeHandler *item);
    TLOParentedNodeHandler *AddNewItemAfter(TLOParentedNodeHandler *item);
    // Deletes the item's element with its children and frees the handler. Refused (false) for an
    // item that is not in the list or when CanDelete is false.
    bool Remove(TLOParentedNodeHandler *item);
    // Takes the item out of the list; its element and handler stay.
    TLOParentedNodeHandler *Extract(TLOParentedNodeHandler *item);

    bool Changed() const;
    // Every item's status display set as the list's state asks (SetStatusDisplays).
    void UpdateStatusDisplays();
    // Every item's status display set to the value. The items are walked only when one came or
    // went, the value is another than at the last walk, or a handler's flag turned anywhere since
    // (TkyNodeHandler::StatusDisplayTurns): a key typed anywhere in the document asks this of
    // every list, and a walk of thousands of items each time would change nothing.
    void SetStatusDisplays(bool value);
    // How many items all walks of SetStatusDisplays have looked at, over all lists: lets tests see
    // what a key costs in a long list.
    static quint64 StatusDisplayItemsVisited();
    void UpdateMandatory();

    int MinOccurrences() const { return FMinOccurrences; }
    void SetMinOccurrences(int value);
    int MaxOccurrences() const { return FMaxOccurrences; }
    const TLOItemClass &ItemsType() const { return FItemsType; }
    const QString &NodeName() const { return FNodeName; }
    const QString &MandatoryMessage() const { return FMandatoryMessage; }
    void SetMandatoryMessage(const QString &value);

    // Called after every change of the list (one listener: the repeat container).
    std::function<void(TNamedSequence *sender)> OnListUpdated;

protected:
    virtual void DoListUpdated();

private:
    friend class TLOParentedNodeHandler;
    // The item's own reports: its state may have changed; it is being freed.
    void ItemStateTouched(TLOParentedNodeHandler *item);
    void ItemGone(TLOParentedNodeHandler *item);
    // The item comes into the list at the index, or leaves it.
    void Enlist(TLOParentedNodeHandler *item, int index);
    void Delist(TLOParentedNodeHandler *item);
    TLOParentedNodeHandler *MakeItem(int &position);
    TLOParentedNodeHandler *AddNewItem(TLOParentedNodeHandler *item, bool after);
    bool ItemsMandatory() const;

    const TLOItemClass &FItemsType;
    IkyXMLHandlerComponent *FParentHandler; // not owned
    QString FNodeName;
    int FMaxOccurrences;
    int FMinOccurrences;
    bool Destroying = false;
    QString FMandatoryMessage;
    QList<TLOParentedNodeHandler *> FItems; // not owned: the document owns them
    // What the last walk of SetStatusDisplays left every item holding, and the turns it saw.
    bool FStatusDisplaysKnown = false;
    bool FStatusDisplaysValue = false;
    quint64 FStatusDisplaysTurns = 0;
    TChildStateBook FStateBook;
};

} // namespace founding
