/*
 * Connects the framework's repeating rows to a named sequence of the founding document. The
 * container's overrides answer the questions about count, items, limits and messages from the
 * sequence, and turn requests to add or remove into calls on it. They reach it through
 * NamedSequence(), which gives null once the container has no handler, so the stored pointer is
 * not followed after its holder is gone. Each row also keeps its handler cast to the founding
 * type, which is what the container looks up in the sequence.
 */
#include "founding/ui/lorepeatstripe.h"

#include "founding/model/foundingdocument.h"
#include "founding/model/loparentednodehandler.h"
#include "founding/model/namedsequence.h"
#include "founding/ui/lopaper.h"

#include "framework/boundmessages.h"
#include "framework/valuelimits.h"

namespace founding {

// ---- TkyLORepeatStripe --------------------------------------------------------------------------

TkyLORepeatStripe::TkyLORepeatStripe(QWidget *parent)
    : TkyRepeatStripe(parent)
{
    resize(kLOPaperWidth, 34);
}

// The kept pointer is compared with the live handler before it is handed out. A handler of another
// class also gives null, because the cast in SetNodeHandler failed.
TLOParentedNodeHandler *TkyLORepeatStripe::ParentedNodeHandler() const
{
    // The link of the stripe's handler clears when the document frees the item.
    return NodeHandler() == FParentedNodeHandler ? FParentedNodeHandler : nullptr;
}

void TkyLORepeatStripe::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyRepeatStripe::SetNodeHandler(value);
    FParentedNodeHandler = dynamic_cast<TLOParentedNodeHandler *>(value);
}

// ---- TkyLORepeatStripeContainer -----------------------------------------------------------------

TkyLORepeatStripeContainer::TkyLORepeatStripeContainer(QWidget *parent)
    : TkyRepeatStripeContainer(parent)
{
    resize(kLOPaperWidth, 34);
}

TNamedSequence *TkyLORepeatStripeContainer::NamedSequence() const
{
    return NodeHandler() ? FNamedSequence : nullptr;
}

int TkyLORepeatStripeContainer::ItemCount() const
{
    const TNamedSequence *sequence = NamedSequence();
    return sequence ? sequence->Count() : 0;
}

IkyXMLHandlerComponent *TkyLORepeatStripeContainer::Item(int index) const
{
    const TNamedSequence *sequence = NamedSequence();
    // An index outside 0 to Count() - 1 gives null and does not reach the sequence.
    return sequence && index >= 0 && index < sequence->Count() ? sequence->Item(index) : nullptr;
}

bool TkyLORepeatStripeContainer::CanAddItem() const
{
    const TNamedSequence *sequence = NamedSequence();
    return sequence && sequence->CanAdd();
}

bool TkyLORepeatStripeContainer::CanDeleteItem() const
{
    const TNamedSequence *sequence = NamedSequence();
    return sequence && sequence->CanDelete();
}

bool TkyLORepeatStripeContainer::AtListBound() const
{
    const TNamedSequence *sequence = NamedSequence();
    return sequence && sequence->AtFileBound();
}

QString TkyLORepeatStripeContainer::BoundMessage() const
{
    const TNamedSequence *sequence = NamedSequence();
    // The limit in the message is looked up by the sequence's node name.
    return sequence ? ListAtBoundMessage(FoundingListBound(sequence->NodeName())) : QString();
}

IkyXMLHandlerComponent *TkyLORepeatStripeContainer::AddItemAfter(TkyRepeatStripe *row)
{
    TNamedSequence *sequence = NamedSequence();
    auto *loRow = dynamic_cast<TkyLORepeatStripe *>(row);
    // The row must show an item of this very sequence, as the new item is placed right after it; a
    // negative index means the item is not in it.
    if (!sequence || !loRow || !loRow->ParentedNodeHandler() || !sequence->CanAdd() ||
        sequence->IndexOf(loRow->ParentedNodeHandler()) < 0)
        return nullptr;
    return sequence->AddNewItemAfter(loRow->ParentedNodeHandler());
}

void TkyLORepeatStripeContainer::RemoveItem(IkyXMLHandlerComponent *item)
{
    if (TNamedSequence *sequence = NamedSequence())
        sequence->Remove(dynamic_cast<TLOParentedNodeHandler *>(item));
}

} // namespace founding

#include "moc_lorepeatstripe.cpp"
