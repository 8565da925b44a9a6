#pragma once

#include "framework/childstatekeeper.h"
#include "framework/kytypes.h"

#include <set>
#include <unordered_map>
#include <vector>

class TkyNodeHandler;

// The keeper of a list of like children of one handler (the holder), for a list whose owner tells
// it of every item that comes, goes or is invalidated. The items stand next to one another among
// the holder's children (only nodes without a handler, comments, between them); the holder's
// other children stand before the first item and behind the last, and the walks visit them all.
// A new book takes the holder's walks over from any keeper before it; a book that leaves gives
// them back to the generic walk only if they are still its own.
class TChildStateBook final : public IChildStateKeeper
{
public:
    explicit TChildStateBook(TkyNodeHandler *holder);
    ~TChildStateBook();
    TChildStateBook(const TChildStateBook &) = delete;
    TChildStateBook &operator=(const TChildStateBook &) = delete;

    // The item has come into the list at the index (the items from there on move one down).
    void ItemAdded(TkyNodeHandler *item, qsizetype index);
    // The item has left the list, freed or not; an item the book does not know is passed over.
    void ItemRemoved(const TkyNodeHandler *item);
    // The item's state may have changed.
    void ItemStateTouched(const TkyNodeHandler *item);
    // The items no longer stand together (one left the list but stays a child): from now on the
    // holder walks all its children again.
    void Withdraw();

    // The items counted in error and in warning when the holder was last evaluated.
    int ErrorItemCount() const { return int(FErrorItems.size()); }
    int WarningItemCount() const { return int(FWarningItems.size()); }

    // ---- IChildStateKeeper ----
    void ForEachStateChild(const TChildVisitor &visit) override;
    void ForEachDisplayChild(bool statusChanged, const TChildVisitor &visit) override;
    void ChildDisplayTouched(TkyNodeHandler *child) override;
    void AllChildrenDisplayTouched() override;

private:
    struct Record
    {
        TkyNodeHandler *Item = nullptr;
        int Index = 0;
        int StateTouchedSlot = -1; // where the record stands in the touched lists (-1: not there)
        int DisplayTouchedSlot = -1;
        TkyState CountedState = kysIrrelevant; // counted among the errors, the warnings or neither
    };
    struct ByIndex
    {
        bool operator()(const Record *a, const Record *b) const { return a->Index < b->Index; }
    };
    Record *RecordOf(const TkyNodeHandler *item);
    void ReindexFrom(qsizetype first);
    void SetCountedState(Record *record, TkyState state);
    void CountTouchedItems();
    void ForEachChildBeforeItems(const TChildVisitor &visit) const;
    void ForEachChildBehindItems(const TChildVisitor &visit) const;

    TkyNodeHandler *FHolder; // not owned
    bool FRegistered = false;
    // The records live in the map (their addresses stay put); the rest points to them.
    std::unordered_map<const TkyNodeHandler *, Record> FRecords;
    std::vector<Record *> FItems; // in the list's order
    std::vector<Record *> FStateTouched;
    std::vector<Record *> FDisplayTouched;
    std::set<Record *, ByIndex> FErrorItems;
    std::set<Record *, ByIndex> FWarningItems;
};
