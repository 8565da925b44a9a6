#pragma once

#include "framework/kyinterfaces.h"
#include "framework/paper/kystripe.h"

#include <QHash>
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <functional>
#include <memory>
#include <vector>

class TStripeReferenceObjectList;

// The lasting record of a stripe in a view whose frames come and go: where it stands, how large
// it is, its margins, its stripe class and its node handler, kept while no frame is attached.
//
// References are made with MakeStripeReference<T>(list), which runs the virtual
// AfterConstruction step once the object is complete.
class TStripeReference
{
public:
    explicit TStripeReference(TStripeReferenceObjectList *list);
    virtual ~TStripeReference();
    TStripeReference(const TStripeReference &) = delete;
    TStripeReference &operator=(const TStripeReference &) = delete;

    // The frame's size, with its margins when it aligns with them.
    virtual QSize GetStripeSize(const TkyStripe *stripe) const;
    virtual TkyStripe *Stripe() const { return FStripe; }
    // Attaches a frame (or none) and hands it OnStripeAlignment.
    virtual void SetStripe(TkyStripe *value);
    // Saves the attached frame's handler, size, margins and margin flag into the reference.
    virtual void BackupStripe();
    // RestoreStripeTo the attached frame, then hands it OnStripeAlignment.
    virtual void RestoreStripe();
    // Gives toStripe the saved margins, margin flag and (through SetNodeHandler) the handler.
    virtual void RestoreStripeTo(TkyStripe *toStripe);
    // Moves the attached frame to the display position (below its top margin when it aligns with
    // its margins) and shows it when it has a parent.
    void DisplayStripe(QPoint displayPosition);

    // The attached frame's size, else the saved one.
    QSize Size() const;
    // The class of the frames that show this reference: set once.
    const TkyStripeClass *StripeClass() const { return FStripeClass; }
    void SetStripeClass(const TkyStripeClass *value);
    const TStripeEvent &OnStripeAlignment() const { return FOnStripeAlignment; }
    void SetOnStripeAlignment(TStripeEvent value);

    TStripeReferenceObjectList *StripeReferenceObjectList() const { return FList; }
    IkyXMLHandlerComponent *NodeHandler() const { return FNodeHandler.Get(); }
    void SetNodeHandler(IkyXMLHandlerComponent *value) { FNodeHandler.Set(value); }
    const QMargins &Margins() const { return FMargins; }
    void SetMargins(const QMargins &value) { FMargins = value; }
    bool AlignWithMargins() const { return FAlignWithMargins; }
    void SetAlignWithMargins(bool value) { FAlignWithMargins = value; }
    void SetSize(QSize value) { FSize = value; }

    // The place on the paper; Y orders the lists.
    QPoint Position;

protected:
    template<class T>
    friend std::unique_ptr<TStripeReference> MakeStripeReference(TStripeReferenceObjectList *);
    // Runs once the reference is complete; overrides call this first.
    virtual void AfterConstruction() {}

private:
    TStripeReferenceObjectList *FList; // not owned
    TNodeHandlerLink FNodeHandler;
    QPointer<TkyStripe> FStripe; // not owned
    QSize FSize;
    QMargins FMargins;
    bool FAlignWithMargins = false;
    const TkyStripeClass *FStripeClass = nullptr;
    TStripeEvent FOnStripeAlignment;
};

template<class T>
std::unique_ptr<TStripeReference> MakeStripeReference(TStripeReferenceObjectList *list)
{
    std::unique_ptr<TStripeReference> reference(new T(list));
    reference->AfterConstruction();
    return reference;
}

// References in the order of their Y position; it does not own them. A null reference sorts
// after every other.
class TStripeReferenceObjectList
{
public:
    using Comparer = std::function<bool(const TStripeReference *, const TStripeReference *)>;

    TStripeReferenceObjectList() = default;
    virtual ~TStripeReferenceObjectList() = default;
    TStripeReferenceObjectList(const TStripeReferenceObjectList &) = delete;
    TStripeReferenceObjectList &operator=(const TStripeReferenceObjectList &) = delete;

    int Count() const { return int(FItems.size()); }
    TStripeReference *Item(int index) const { return FItems.at(index); }
    TStripeReference *operator[](int index) const { return FItems.at(index); }
    int IndexOf(const TStripeReference *reference) const;
    bool Contains(const TStripeReference *reference) const { return IndexOf(reference) >= 0; }
    const QList<TStripeReference *> &Items() const { return FItems; }
    QList<TStripeReference *>::const_iterator begin() const { return FItems.cbegin(); }
    QList<TStripeReference *>::const_iterator end() const { return FItems.cend(); }

    // An owning list (TStripeReferenceList) takes ownership of what is added and frees what is
    // removed.
    virtual int Add(TStripeReference *reference); // at the end; returns the index
    virtual void Insert(int index, TStripeReference *reference);
    virtual void Remove(TStripeReference *reference);
    virtual void Clear();
    // Sorts by Position.Y (stable), or by the given order.
    virtual void Sort();
    virtual void Sort(const Comparer &lessThan);

    // Left.Y - right.Y; a null reference after every other, two nulls equal.
    static int ComparePositions(const TStripeReference *left, const TStripeReference *right);
    static bool PositionLess(const TStripeReference *left, const TStripeReference *right)
    {
        return ComparePositions(left, right) < 0;
    }

protected:
    QList<TStripeReference *> FItems; // not owned here
};

// All stripe references of a view in the order of their Y position, each at its predecessor's Y
// plus its predecessor's height after every insert and align operation. It owns its references
// and knows which reference each attached frame belongs to.
//
// The element overloads find a reference by a binary search on its Y; a reference that is not in
// the list makes them do nothing (insertions then return -1 and free the new element).
class TStripeReferenceList : public TStripeReferenceObjectList
{
public:
    TStripeReferenceList() = default;
    ~TStripeReferenceList() override;

    // Each takes ownership of element and returns its index.
    int Append(std::unique_ptr<TStripeReference> element);
    int InsertAfter(const TStripeReference *afterElement,
                    std::unique_ptr<TStripeReference> element);
    int InsertAfter(int afterIndex, std::unique_ptr<TStripeReference> element);
    int InsertBefore(const TStripeReference *beforeElement,
                     std::unique_ptr<TStripeReference> element);
    int InsertBefore(int beforeIndex, std::unique_ptr<TStripeReference> element);
    int Add(TStripeReference *element) override;
    void Insert(int index, TStripeReference *element) override;
    // Removes and frees the reference; Extract hands it to the caller.
    void Remove(TStripeReference *element) override;
    void Delete(int index);
    std::unique_ptr<TStripeReference> Extract(TStripeReference *element);
    void Clear() override;

    // Each reference after the given one stands right below its predecessor; a negative index
    // first puts the first reference at Y 0. Attached frames are not moved.
    void AlignElementsBelow(const TStripeReference *element);
    void AlignElementsBelow(int index);
    void AlignAllElements() { AlignElementsBelow(-1); }
    // Moves the references after the given one, and their attached frames, down by moveBy.
    void MoveElementsBelow(int moveBy, const TStripeReference *belowElement);
    void MoveElementsBelow(int moveBy, int index);

    void Sort() override;
    void Sort(const Comparer &lessThan) override;
    // Sorting waits while disabled; the calls nest.
    void DisableSorting() { ++FSortingEnabledCount; }
    void EnableSorting();
    int SortingEnabledCount() const { return FSortingEnabledCount; }

    // The frame dictionary: which reference an attached frame shows.
    void ReferenceStripe(TStripeReference *stripeReference);
    void DereferenceStripe(TkyStripe *stripe);
    TStripeReference *StripeReferenceOf(const TkyStripe *stripe) const;
    TStripeReference *StripeReferenceOf(const TkyStripe *stripe, int &index) const;

    // The index of the reference, found by its Y; -1 when it is not in the list.
    int FindElement(const TStripeReference *element) const;

private:
    bool SortingEnabled() const { return FSortingEnabledCount <= 0; }
    void Added(TStripeReference *element);
    void Removed(TStripeReference *element);
    void SortIfNeeded();
    int Height(int index) const { return FItems.at(index)->Size().height(); }

    int FSortingEnabledCount = 0;
    QHash<const TkyStripe *, TStripeReference *> FStripeReferenceDictionary;
};

// The focused reference of a view and its neighbours, whose frames the view keeps.
struct TFocusedStripeReferences
{
    TStripeReference *Focused = nullptr;  // not owned
    TStripeReference *Previous = nullptr; // not owned
    TStripeReference *Next = nullptr;     // not owned

    void Clear() { Focused = Previous = Next = nullptr; }
    bool IsPresent(const TStripeReference *stripeListElement) const
    {
        return stripeListElement && (stripeListElement == Focused ||
                                     stripeListElement == Previous || stripeListElement == Next);
    }
};
