#include "framework/childstatebook.h"

#include "framework/touchedlists.h"

#include "framework/kydocument.h"
#include "framework/kynodehandler.h"

#include <algorithm>

TChildStateBook::TChildStateBook(TkyNodeHandler *holder)
    : FHolder(holder)
{
    RegisterChildStateKeeper(FHolder, this);
    FRegistered = true;
}

TChildStateBook::~TChildStateBook()
{
    Withdraw();
}

void TChildStateBook::Withdraw()
{
    if (!FRegistered)
        return;
    FRegistered = false;
    if (ChildStateKeeperOf(FHolder) == this)
        UnregisterChildStateKeeper(FHolder);
}

TChildStateBook::Record *TChildStateBook::RecordOf(const TkyNodeHandler *item)
{
    const auto found = FRecords.find(item);
    return found == FRecords.end() ? nullptr : &found->second;
}

void TChildStateBook::ItemAdded(TkyNodeHandler *item, qsizetype index)
{
    if (RecordOf(item))
        return;
    Record &record = FRecords[item];
    record.Item = item;
    index = std::clamp<qsizetype>(index, 0, qsizetype(FItems.size()));
    FItems.insert(FItems.begin() + index, &record);
    ReindexFrom(index);
    EnlistTouched(FStateTouched, &record, &Record::StateTouchedSlot);
    EnlistTouched(FDisplayTouched, &record, &Record::DisplayTouchedSlot);
}

void TChildStateBook::ItemRemoved(const TkyNodeHandler *item)
{
    Record *record = RecordOf(item);
    if (!record)
        return;
    SetCountedState(record, kysIrrelevant); // before the indexes move
    DelistTouched(FStateTouched, record, &Record::StateTouchedSlot);
    DelistTouched(FDisplayTouched, record, &Record::DisplayTouchedSlot);
    const qsizetype index = record->Index;
    FItems.erase(FItems.begin() + index);
    ReindexFrom(index);
    FRecords.erase(item);
}

void TChildStateBook::ItemStateTouched(const TkyNodeHandler *item)
{
    if (Record *record = RecordOf(item))
        EnlistTouched(FStateTouched, record, &Record::StateTouchedSlot);
}

void TChildStateBook::ChildDisplayTouched(TkyNodeHandler *child)
{
    if (Record *record = RecordOf(child))
        EnlistTouched(FDisplayTouched, record, &Record::DisplayTouchedSlot);
}

void TChildStateBook::AllChildrenDisplayTouched()
{
    for (Record *record : FItems)
        EnlistTouched(FDisplayTouched, record, &Record::DisplayTouchedSlot);
}

void TChildStateBook::ReindexFrom(qsizetype first)
{
    for (qsizetype i = std::max<qsizetype>(first, 0); i < qsizetype(FItems.size()); ++i)
        FItems[size_t(i)]->Index = int(i);
}

void TChildStateBook::SetCountedState(Record *record, TkyState state)
{
    RecountState(FErrorItems, FWarningItems, record, &Record::CountedState, state);
}

void TChildStateBook::CountTouchedItems()
{
    // Evaluating an item may touch others: they are counted too.
    while (!FStateTouched.empty()) {
        Record *record = FStateTouched.back();
        DelistTouched(FStateTouched, record, &Record::StateTouchedSlot);
        const TkyNodeHandler *item = record->Item;
        const TkyState state = record->Item->State();
        if ((record = RecordOf(item))) // still in the list after its evaluation
            SetCountedState(record, state);
    }
}

void TChildStateBook::ForEachChildBeforeItems(const TChildVisitor &visit) const
{
    TkyDocument *document = FHolder->OwnerDocument();
    if (!document)
        return;
    const xml::Node firstItem = FItems.empty() ? xml::Node() : FItems.front()->Item->XMLNode();
    for (xml::Node child = FHolder->XMLNode().firstChild(); child && child != firstItem;
         child = child.nextSibling())
        if (TkyNodeHandler *handler = document->GetHandler(child))
            visit(handler);
}

void TChildStateBook::ForEachChildBehindItems(const TChildVisitor &visit) const
{
    TkyDocument *document = FHolder->OwnerDocument();
    if (!document || FItems.empty())
        return;
    for (xml::Node child = FItems.back()->Item->XMLNode().nextSibling(); child;
         child = child.nextSibling())
        if (TkyNodeHandler *handler = document->GetHandler(child))
            visit(handler);
}

void TChildStateBook::ForEachStateChild(const TChildVisitor &visit)
{
    CountTouchedItems();
    // In the document's order, as a walk of every child would go: the first error taken decides
    // what the holder says, and its warnings are joined in that order.
    ForEachChildBeforeItems(visit);
    if (FItems.empty())
        return;
    // Of the items, the walk takes the warnings up to the first error, then that error.
    const Record *firstError = FErrorItems.empty() ? nullptr : *FErrorItems.begin();
    for (const Record *record : FWarningItems) {
        if (firstError && record->Index > firstError->Index)
            break;
        visit(record->Item);
    }
    if (firstError)
        visit(firstError->Item);
    ForEachChildBehindItems(visit);
}

void TChildStateBook::ForEachDisplayChild(bool statusChanged, const TChildVisitor &visit)
{
    ForEachChildBeforeItems(visit);
    ForEachChildBehindItems(visit);
    // Visiting an item may touch others: they are visited too.
    while (!FDisplayTouched.empty()) {
        Record *record = FDisplayTouched.back();
        DelistTouched(FDisplayTouched, record, &Record::DisplayTouchedSlot);
        visit(record->Item);
    }
    // The cascade evaluates every item whose state may have changed, as it would on a walk of all
    // items; and a changed status reaches the items in error. A visit may take items away, so
    // the handlers are collected first and each is looked up again before its visit.
    std::vector<const TkyNodeHandler *> more;
    more.reserve(FStateTouched.size() + (statusChanged ? FErrorItems.size() : 0));
    for (const Record *record : FStateTouched)
        more.push_back(record->Item);
    if (statusChanged)
        for (const Record *record : FErrorItems)
            more.push_back(record->Item);
    for (const TkyNodeHandler *item : more)
        if (Record *record = RecordOf(item))
            visit(record->Item);
}
