/*
 * Keeps the handlers of a run of same-named sibling elements as an ordered list that can grow and
 * shrink within the schema's bounds. The constructor binds the run from the parent's running
 * position. Items enter the list through Enlist and leave it through Delist, which keep the list,
 * the item's back pointer and the state book in step. Adding and removing then settle the
 * mandatory flags, call the listener and tell the parent handler, in that order. The status
 * display walk is cached and is repeated only when its result could differ.
 */
#include "founding/model/namedsequence.h"

#include "founding/model/foundingdocument.h"

#include "framework/exception.h"
#include "framework/kydocument.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace founding {

namespace {

// Grows by the list's size at each walk in SetStatusDisplays: two walks over 500 items add 1000, a
// skipped walk adds nothing.
quint64 gSequenceStatusItemsVisited = 0;

} // namespace

TNamedSequence::TNamedSequence(IkyXMLHandlerComponent *parentHandler, const QString &nodeName,
                               int &position, const TLOItemClass &itemsType, int minOccurrences,
                               int maxOccurrences)
    : FItemsType(itemsType)
    , FParentHandler(parentHandler)
    , FNodeName(nodeName)
    , FMaxOccurrences(maxOccurrences)
    , FMinOccurrences(std::max(minOccurrences, 0))
    , FStateBook(parentHandler)
{
    // A list whose load fails is never destroyed, while the items it made go with the document's
    // tree: they forget it.
    try {
        const xml::Node parentNode = parentHandler->XMLNode();
        // A lower bound of 0 still makes one item, and a bound of 3 makes three, before the loop
        // below looks for further elements.
        const int first = std::max(FMinOccurrences, 1);
        for (int i = 0; i < first; ++i) {
            TLOParentedNodeHandler *item = MakeItem(position);
            item->SetMandatory(FMinOccurrences > 0);
            Enlist(item, Count());
        }
        // Further repetitions follow one another; text and comments between them are passed over.
        const int count = parentNode.childCount();
        while (position >= 0 && position < count) {
            xml::Node child = parentNode.child(position);
            // The node and position move together, so that position still names the child looked
            // at when the loop stops.
            while (child && !child.isElement()) {
                child = child.nextSibling();
                ++position;
            }
            // The first element of another name ends the run. Position is left standing on it, for
            // whatever the parent binds next.
            if (!child || child.localName() != FNodeName)
                break;
            TLOParentedNodeHandler *item = MakeItem(position);
            item->SetMandatory(FMinOccurrences > 0);
            Enlist(item, Count());
        }
    } catch (...) {
        for (TLOParentedNodeHandler *item : std::as_const(FItems))
            item->FSequence = nullptr;
        throw;
    }
    // The flags of a loaded list with more than one item follow the count.
    for (TLOParentedNodeHandler *item : std::as_const(FItems))
        item->SetMandatory(ItemsMandatory());
}

// The items outlive the list. Without their back pointer they can no longer report to it once it
// is gone.
TNamedSequence::~TNamedSequence()
{
    Destroying = true;
    for (TLOParentedNodeHandler *item : std::as_const(FItems))
        item->FSequence = nullptr;
}

// An index equal to Count() appends. The book is told last, when the item is already in the list
// and points back to it. The cached display value is dropped because the newcomer may hold another
// one.
void TNamedSequence::Enlist(TLOParentedNodeHandler *item, int index)
{
    FStatusDisplaysKnown = false;
    FItems.insert(index, item);
    item->FSequence = this;
    FStateBook.ItemAdded(item, index);
}

void TNamedSequence::Delist(TLOParentedNodeHandler *item)
{
    FStatusDisplaysKnown = false;
    FItems.removeOne(item);
    item->FSequence = nullptr;
    FStateBook.ItemRemoved(item);
}

void TNamedSequence::ItemStateTouched(TLOParentedNodeHandler *item)
{
    FStateBook.ItemStateTouched(item);
}

void TNamedSequence::ItemGone(TLOParentedNodeHandler *item)
{
    // Freed with the document's tree while the list still stands.
    Delist(item);
}

// Moves position over text and comments to the next element: with children text, comment, element
// and position 0, it becomes 2. If no element follows, it ends at the child count. A negative
// position is passed on as it is.
TLOParentedNodeHandler *TNamedSequence::MakeItem(int &position)
{
    const xml::Node parentNode = FParentHandler->XMLNode();
    if (position >= 0) {
        const int count = parentNode.childCount();
        xml::Node child = parentNode.child(position);
        while (position < count && child && !child.isElement()) {
            ++position;
            child = child.nextSibling();
        }
    }
    return FItemsType.Create(FParentHandler, FNodeName, position);
}

int TNamedSequence::IndexOf(const TkyNodeHandler *item) const
{
    for (int i = 0; i < FItems.size(); ++i)
        if (FItems.at(i) == item)
            return i;
    return -1;
}

// With a lower bound of 0 or 1, two items may shrink to one; with 3, four may shrink to three.
bool TNamedSequence::CanDelete() const
{
    return Count() > std::max(FMinOccurrences, 1);
}

bool TNamedSequence::CanAdd() const
{
    return Count() < std::min(FMaxOccurrences, FoundingListBound(FNodeName));
}

// If the program's bound were 100, an unbounded list with 100 items gives true, while a list whose
// schema maximum is 100 gives false, being full by the schema itself.
bool TNamedSequence::AtFileBound() const
{
    const int bound = FoundingListBound(FNodeName);
    return Count() >= bound && FMaxOccurrences > bound;
}

TLOParentedNodeHandler *TNamedSequence::InsertNewItemBefore(TLOParentedNodeHandler *item)
{
    return AddNewItem(item, false);
}

TLOParentedNodeHandler *TNamedSequence::AddNewItemAfter(TLOParentedNodeHandler *item)
{
    return AddNewItem(item, true);
}

TLOParentedNodeHandler *TNamedSequence::AddNewItem(TLOParentedNodeHandler *item, bool after)
{
    const int i = IndexOf(item);
    if (i < 0)
        throw Exception(u"A megadott elem nem tagja a listának: <%1>"_s.arg(FNodeName));
    if (!CanAdd())
        throw Exception(u"A(z) „%1” lista nem bővíthető tovább."_s.arg(FNodeName));
    // An XML child index, not the list index i, because text and other elements count too. For an
    // item at child 4, inserting before uses 4 and inserting after uses 5.
    int p = item->IndexOfXMLNode() + (after ? 1 : 0);
    xml::Node(FParentHandler->XMLNode()).insertNewChildElement(p, FNodeName);
    TLOParentedNodeHandler *newItem = FItemsType.Create(FParentHandler, FNodeName, p);
    // SetMandatoryMessage reached only the items present at the time, so a newcomer gets the
    // stored text here.
    newItem->SetMandatoryMessage(FMandatoryMessage);
    Enlist(newItem, after ? i + 1 : i);
    if (!Destroying) {
        // A second item makes both items of an optional list mandatory; the listener must find the
        // flags already settled.
        UpdateMandatory();
        DoListUpdated();
        FParentHandler->ChildNodeChanged();
    }
    return newItem;
}

bool TNamedSequence::Remove(TLOParentedNodeHandler *item)
{
    const int i = IndexOf(item);
    if (i < 0 || !CanDelete())
        return false;
    Delist(item);
    std::unique_ptr<TLOParentedNodeHandler> owned;
    if (xml::Node node = item->XMLNode()) {
        if (!node.isTextElement())
            item->RemoveAllChildren();
        // The document gives up the handler before owned takes it, so that it has one owner. Owned
        // frees it on return, after the listener and the parent have been told.
        if (TkyDocument *document = item->OwnerDocument())
            document->ExtractNodeHandler(item);
        owned.reset(item);
        node.parent().removeChild(node);
    } else {
        owned.reset(item);
    }
    if (!Destroying) {
        UpdateMandatory();
        DoListUpdated();
        FParentHandler->ChildNodeChanged();
    }
    return true;
}

TLOParentedNodeHandler *TNamedSequence::Extract(TLOParentedNodeHandler *item)
{
    const int i = IndexOf(item);
    if (i < 0)
        return nullptr;
    Delist(item);
    // The item stays among the holder's children, where the list's items no longer stand
    // together: the holder walks all its children again.
    FStateBook.Withdraw();
    if (!Destroying)
        DoListUpdated();
    return item;
}

// With a lower bound of 2, a third item is a change in itself, even an empty one. With 0, a second
// item is, and a lone item decides for itself.
bool TNamedSequence::Changed() const
{
    if (FMinOccurrences > 0) {
        if (Count() > FMinOccurrences)
            return true;
        return std::any_of(FItems.cbegin(), FItems.cend(),
                           [](const TLOParentedNodeHandler *item) { return item->Changed(); });
    }
    if (Count() > 1)
        return true;
    return Count() == 1 && FItems.first()->Changed();
}

bool TNamedSequence::ItemsMandatory() const
{
    return FMinOccurrences > 0 || Count() > 1;
}

void TNamedSequence::UpdateMandatory()
{
    // Only an item whose flag turns is judged again: its state depends on nothing else here.
    const bool mandatory = ItemsMandatory();
    for (TLOParentedNodeHandler *item : std::as_const(FItems)) {
        if (item->Mandatory() != mandatory) {
            item->SetMandatory(mandatory);
            item->InvalidateState();
        }
    }
}

// The value is false only for a lower bound of 0 with at most one item, and that one unchanged:
// above a positive bound Changed is true anyway.
void TNamedSequence::UpdateStatusDisplays()
{
    SetStatusDisplays((FMinOccurrences > 0 ? Count() <= FMinOccurrences : Count() > 1) ||
                      Changed());
}

void TNamedSequence::SetStatusDisplays(bool value)
{
    if (FStatusDisplaysKnown && FStatusDisplaysValue == value &&
        FStatusDisplaysTurns == TkyNodeHandler::StatusDisplayTurns())
        return;
    gSequenceStatusItemsVisited += quint64(FItems.size());
    for (TLOParentedNodeHandler *item : std::as_const(FItems))
        if (item->StatusDisplayEnabled() != value)
            item->SetStatusDisplayEnabled(value);
    // Read after the walk: its own turns are in it.
    FStatusDisplaysKnown = true;
    FStatusDisplaysValue = value;
    FStatusDisplaysTurns = TkyNodeHandler::StatusDisplayTurns();
}

quint64 TNamedSequence::StatusDisplayItemsVisited()
{
    return gSequenceStatusItemsVisited;
}

// No items are made to reach a raised bound; only the flags follow. Lowering it from 1 to 0 with
// two items turns no flag, since the count keeps them mandatory.
void TNamedSequence::SetMinOccurrences(int value)
{
    if (value == FMinOccurrences)
        return;
    FMinOccurrences = std::max(value, 0);
    UpdateMandatory();
}

void TNamedSequence::SetMandatoryMessage(const QString &value)
{
    if (value == FMandatoryMessage)
        return;
    FMandatoryMessage = value;
    for (TLOParentedNodeHandler *item : std::as_const(FItems)) {
        item->SetMandatoryMessage(value);
        item->InvalidateState();
    }
}

void TNamedSequence::DoListUpdated()
{
    if (OnListUpdated)
        OnListUpdated(this);
}

} // namespace founding
