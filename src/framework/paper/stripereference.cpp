/*
 * Keeps the layout of stripes while their frames come and go. BackupStripe copies a frame's
 * settings into its reference, RestoreStripe hands the margins and handler to the frame attached
 * later, and Size() answers with or without one. The lists order references by Y; the owning list
 * also passes what it gains or loses through Added or Removed, which update the frame dictionary
 * and sort again. FindElement relies on that order, so operations that shift several references
 * suspend sorting, and the end of the outermost suspension sorts once.
 */
#include "framework/paper/stripereference.h"

#include "framework/exception.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// ---- TStripeReference ---------------------------------------------------------------------------

TStripeReference::TStripeReference(TStripeReferenceObjectList *list)
    : FList(list)
{}

TStripeReference::~TStripeReference() = default;

QSize TStripeReference::GetStripeSize(const TkyStripe *stripe) const
{
    if (!stripe)
        return {};
    if (stripe->AlignWithMargins()) {
        // A 200 x 50 frame with margins 5, 3, 5, 2 (left, top, right, bottom) counts as 210 x 55.
        const QMargins &m = stripe->Margins();
        return {m.left() + stripe->width() + m.right(), m.top() + stripe->height() + m.bottom()};
    }
    return stripe->size();
}

void TStripeReference::SetStripe(TkyStripe *value)
{
    if (value == FStripe)
        return;
    // Only the reference changes here. The list's frame dictionary is kept apart, through
    // ReferenceStripe and DereferenceStripe.
    FStripe = value;
    if (value)
        value->SetOnStripeAlignment(FOnStripeAlignment);
}

void TStripeReference::BackupStripe()
{
    if (!FStripe)
        return;
    FNodeHandler.Set(FStripe->NodeHandler());
    // Must run while the frame is still attached: once it is gone, Size() falls back on this value
    // and the references below are placed by it.
    FSize = GetStripeSize(FStripe);
    FMargins = FStripe->Margins();
    FAlignWithMargins = FStripe->AlignWithMargins();
}

void TStripeReference::RestoreStripe()
{
    if (!FStripe)
        return;
    RestoreStripeTo(FStripe);
    FStripe->SetOnStripeAlignment(FOnStripeAlignment);
}

void TStripeReference::RestoreStripeTo(TkyStripe *toStripe)
{
    if (!toStripe)
        return;
    toStripe->SetMargins(FMargins);
    toStripe->SetAlignWithMargins(FAlignWithMargins);
    toStripe->SetNodeHandler(NodeHandler());
}

void TStripeReference::DisplayStripe(QPoint displayPosition)
{
    if (!FStripe)
        return;
    const int top = FStripe->AlignWithMargins() ? FStripe->Margins().top() : 0;
    FStripe->move(displayPosition.x(), displayPosition.y() + top);
    // Without a parent, show() would open the frame as a window of its own.
    if (FStripe->parentWidget())
        FStripe->show();
}

QSize TStripeReference::Size() const
{
    return FStripe ? GetStripeSize(FStripe) : FSize;
}

void TStripeReference::SetStripeClass(const TkyStripeClass *value)
{
    // Only a class already set blocks the change; setting null on a fresh reference leaves it open
    // for a later call.
    if (FStripeClass)
        throw Exception(u"Stripe class change not allowed."_s);
    FStripeClass = value;
}

void TStripeReference::SetOnStripeAlignment(TStripeEvent value)
{
    FOnStripeAlignment = std::move(value);
    if (FStripe)
        FStripe->SetOnStripeAlignment(FOnStripeAlignment);
}

// ---- TStripeReferenceObjectList -----------------------------------------------------------------

int TStripeReferenceObjectList::ComparePositions(const TStripeReference *left,
                                                 const TStripeReference *right)
{
    if (!left || !right)
        return left ? -1 : (right ? 1 : 0);
    // Y 40 against Y 100 gives -60, so the left one comes first.
    return left->Position.y() - right->Position.y();
}

int TStripeReferenceObjectList::IndexOf(const TStripeReference *reference) const
{
    return int(FItems.indexOf(reference));
}

int TStripeReferenceObjectList::Add(TStripeReference *reference)
{
    FItems.append(reference);
    return Count() - 1;
}

void TStripeReferenceObjectList::Insert(int index, TStripeReference *reference)
{
    FItems.insert(std::clamp(index, 0, Count()), reference);
}

void TStripeReferenceObjectList::Remove(TStripeReference *reference)
{
    FItems.removeOne(reference);
}

void TStripeReferenceObjectList::Clear()
{
    FItems.clear();
}

void TStripeReferenceObjectList::Sort()
{
    // Usually cheap: a list already in order is only read through. The sort must be stable because
    // an empty stripe shares its Y with the one below it, and the two must not change places.
    if (!std::is_sorted(FItems.cbegin(), FItems.cend(), &PositionLess))
        std::stable_sort(FItems.begin(), FItems.end(), &PositionLess);
}

void TStripeReferenceObjectList::Sort(const Comparer &lessThan)
{
    std::stable_sort(FItems.begin(), FItems.end(), lessThan);
}

// ---- TStripeReferenceList -----------------------------------------------------------------------

namespace {

// Sorting waits while a list operation moves references about, also when it fails half-way.
class SortingSuspension
{
public:
    explicit SortingSuspension(TStripeReferenceList *list)
        : FList(list)
    {
        FList->DisableSorting();
    }
    // Suspensions nest by count: InsertAfter raises it to 1 and MoveElementsBelow to 2, so the
    // inner end sorts nothing and the outer one sorts the finished list.
    ~SortingSuspension() { FList->EnableSorting(); }
    SortingSuspension(const SortingSuspension &) = delete;
    SortingSuspension &operator=(const SortingSuspension &) = delete;

private:
    TStripeReferenceList *FList;
};

} // namespace

TStripeReferenceList::~TStripeReferenceList()
{
    FStripeReferenceDictionary.clear();
    const QList<TStripeReference *> items = std::exchange(FItems, {});
    qDeleteAll(items);
}

int TStripeReferenceList::Add(TStripeReference *element)
{
    // A reference held twice would be freed twice by the destructor or Clear.
    Q_ASSERT(element && !FItems.contains(element));
    FItems.append(element);
    Added(element);
    // Added may have sorted the element away from the end: Y 50 added to references at 0 and 100
    // ends at index 1.
    return int(FItems.lastIndexOf(element));
}

void TStripeReferenceList::Insert(int index, TStripeReference *element)
{
    Q_ASSERT(element && !FItems.contains(element));
    FItems.insert(std::clamp(index, 0, Count()), element);
    // With sorting enabled the element's Y decides its final place, not index; callers that need
    // the index set Position first and suspend sorting.
    Added(element);
}

void TStripeReferenceList::Remove(TStripeReference *element)
{
    delete Extract(element).release();
}

void TStripeReferenceList::Delete(int index)
{
    if (index >= 0 && index < Count())
        Remove(FItems.at(index));
}

std::unique_ptr<TStripeReference> TStripeReferenceList::Extract(TStripeReference *element)
{
    const qsizetype index = FItems.indexOf(element);
    if (index < 0)
        return nullptr;
    // The references below keep their Y, so a gap stays until AlignElementsBelow closes it.
    FItems.removeAt(index);
    Removed(element);
    return std::unique_ptr<TStripeReference>(element);
}

void TStripeReferenceList::Clear()
{
    // The list is emptied first, so the sort inside Removed has nothing to work on and no
    // reference is freed while still listed.
    const QList<TStripeReference *> items = std::exchange(FItems, {});
    for (TStripeReference *element : items)
        Removed(element);
    qDeleteAll(items);
}

void TStripeReferenceList::Added(TStripeReference *element)
{
    if (element->Stripe())
        ReferenceStripe(element);
    SortIfNeeded();
}

void TStripeReferenceList::Removed(TStripeReference *element)
{
    if (TkyStripe *stripe = element->Stripe())
        DereferenceStripe(stripe);
    SortIfNeeded();
}

void TStripeReferenceList::SortIfNeeded()
{
    if (SortingEnabled())
        TStripeReferenceObjectList::Sort();
}

void TStripeReferenceList::Sort()
{
    SortIfNeeded();
}

void TStripeReferenceList::Sort(const Comparer &lessThan)
{
    if (SortingEnabled())
        TStripeReferenceObjectList::Sort(lessThan);
}

void TStripeReferenceList::EnableSorting()
{
    // Each call must match one DisableSorting. An extra one takes the count to -1, and the next
    // DisableSorting then only reaches 0, which still means enabled.
    --FSortingEnabledCount;
    SortIfNeeded();
}

int TStripeReferenceList::Append(std::unique_ptr<TStripeReference> element)
{
    if (FItems.isEmpty()) {
        element->Position = QPoint(0, 0);
    } else {
        const TStripeReference *last = FItems.constLast();
        // A last reference at Y 100 with height 30 puts the new one at Y 130.
        element->Position = QPoint(last->Position.x(), last->Position.y() + last->Size().height());
    }
    return Add(element.release());
}

int TStripeReferenceList::InsertAfter(int afterIndex, std::unique_ptr<TStripeReference> element)
{
    if (afterIndex < 0)
        return -1;
    SortingSuspension suspension(this);
    // With three references, index 2 or more means the end, where nothing lies below to be moved.
    if (afterIndex > Count() - 2)
        return Append(std::move(element));
    // Room is made before the insertion, so the new element is not shifted itself. With references
    // at Y 0, 40 and 100, a height of 20 inserted after index 0 moves the last two to 60 and 120,
    // and the new one takes 40.
    MoveElementsBelow(element->Size().height(), afterIndex);
    const TStripeReference *after = FItems.at(afterIndex);
    element->Position = QPoint(after->Position.x(), after->Position.y() + Height(afterIndex));
    Insert(afterIndex + 1, element.release());
    return afterIndex + 1;
}

int TStripeReferenceList::InsertAfter(const TStripeReference *afterElement,
                                      std::unique_ptr<TStripeReference> element)
{
    const int index = FindElement(afterElement);
    return index < 0 ? -1 : InsertAfter(index, std::move(element));
}

int TStripeReferenceList::InsertBefore(int beforeIndex, std::unique_ptr<TStripeReference> element)
{
    if (beforeIndex < 0)
        return -1;
    if (beforeIndex >= Count())
        return Append(std::move(element));
    SortingSuspension suspension(this);
    // Read before the move, which shifts the reference at beforeIndex too: if that stands at Y 40
    // and the new height is 20, the new one takes 40 and the old one goes to 60.
    element->Position = FItems.at(beforeIndex)->Position;
    MoveElementsBelow(element->Size().height(), beforeIndex - 1);
    Insert(beforeIndex, element.release());
    return beforeIndex;
}

int TStripeReferenceList::InsertBefore(const TStripeReference *beforeElement,
                                       std::unique_ptr<TStripeReference> element)
{
    const int index = FindElement(beforeElement);
    return index < 0 ? -1 : InsertBefore(index, std::move(element));
}

void TStripeReferenceList::AlignElementsBelow(int index)
{
    if (FItems.isEmpty())
        return;
    SortingSuspension suspension(this);
    if (index < 0) {
        FItems.first()->Position.setY(0);
        index = 0;
    }
    // Goes downwards because each Y builds on the one just set: heights 40, 0 and 30 from Y 0 give
    // 0, 40 and 40, and a fourth reference stands at 70.
    for (int i = index + 1; i < Count(); ++i)
        FItems.at(i)->Position.setY(FItems.at(i - 1)->Position.y() + Height(i - 1));
}

void TStripeReferenceList::AlignElementsBelow(const TStripeReference *element)
{
    const int index = FindElement(element);
    if (index >= 0)
        AlignElementsBelow(index);
}

void TStripeReferenceList::MoveElementsBelow(int moveBy, int index)
{
    SortingSuspension suspension(this);
    for (int i = std::max(index + 1, 0); i < Count(); ++i) {
        TStripeReference *reference = FItems.at(i);
        reference->Position.ry() += moveBy;
        // The frame is shifted from where it is, not set to Position, since DisplayStripe may have
        // put it at another place. A negative moveBy moves both up.
        if (TkyStripe *stripe = reference->Stripe())
            stripe->move(stripe->x(), stripe->y() + moveBy);
    }
}

void TStripeReferenceList::MoveElementsBelow(int moveBy, const TStripeReference *belowElement)
{
    const int index = FindElement(belowElement);
    if (index >= 0)
        MoveElementsBelow(moveBy, index);
}

int TStripeReferenceList::FindElement(const TStripeReference *element) const
{
    if (!element)
        return -1;
    // The first reference at element's Y, then along the references that share it (empty
    // stripes stand at the same Y as the one below them).
    auto it = std::lower_bound(FItems.cbegin(), FItems.cend(), element, &PositionLess);
    // With Y values 0, 40, 40 and 90, a search for the second 40 starts at index 1 and returns 2.
    // A reference whose Y was changed without sorting afterwards may be missed.
    for (; it != FItems.cend() && *it && (*it)->Position.y() == element->Position.y(); ++it) {
        if (*it == element)
            return int(it - FItems.cbegin());
    }
    return -1;
}

void TStripeReferenceList::ReferenceStripe(TStripeReference *stripeReference)
{
    // The key is the frame attached now, so SetStripe must come first. A frame already entered
    // passes to the new reference.
    if (stripeReference && stripeReference->Stripe())
        FStripeReferenceDictionary.insert(stripeReference->Stripe(), stripeReference);
}

void TStripeReferenceList::DereferenceStripe(TkyStripe *stripe)
{
    FStripeReferenceDictionary.remove(stripe);
}

TStripeReference *TStripeReferenceList::StripeReferenceOf(const TkyStripe *stripe) const
{
    TStripeReference *reference = FStripeReferenceDictionary.value(stripe, nullptr);
    // A frame freed behind the list's back may leave its address to a new one.
    return reference && reference->Stripe() == stripe ? reference : nullptr;
}

TStripeReference *TStripeReferenceList::StripeReferenceOf(const TkyStripe *stripe, int &index) const
{
    TStripeReference *reference = StripeReferenceOf(stripe);
    index = reference ? FindElement(reference) : -1;
    return reference;
}
