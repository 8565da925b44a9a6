#pragma once

class TAlrovat;

// A list of repeated items that a repeat container drives: a numbered section's items, or one of
// the contract template's lists. The container only ever uses these operations, whichever kind
// of list it is bound to.
class IAlrovatList
{
public:
    virtual ~IAlrovatList() = default;

    virtual int AlrovatCount() const = 0;
    // The item at the 0-based index; an index outside the list throws Exception.
    virtual TAlrovat *GetAlrovat(int index) const = 0;
    // Inserts a new item right after alrovat (first when alrovat is not in the list), renumbers
    // the items and returns the new one.
    virtual TAlrovat *ContinueAlrovat(TAlrovat *alrovat) = 0;
    // Takes the item out of the list and out of the document, without renumbering.
    virtual void RemoveAlrovat(TAlrovat *alrovat) = 0;
    // Gives every item its number again.
    virtual void SorszámUpdate() = 0;
};

// The exception GetAlrovat throws for an index outside the list.
[[noreturn]] void ThrowAlrovatIndexError(int index);
