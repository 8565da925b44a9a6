/*
 * Shows a run of pages on a scrolling sheet while real frames are bound mainly to the pages near
 * the view and to the focused page with its neighbours. Each page lives on as a reference in
 * FStripeReferenceList. UpdateDisplay works out which references need a frame, binds and places
 * frames from FStripePool, and lets Consolidate give back those of pages that dropped out.
 * Appending or inserting a page ends in such a pass, and a page whose height changes reaches one
 * through AutoAdjustPaperSize. The focus trio and the displayed list only point at references, so
 * they are emptied before the list that owns them.
 */
#include "request/view/kypaper.h"

#include "framework/paper/kystripe.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>

TkyPaper::TkyPaper(QWidget *parent)
    : TkyCustomPaper(parent)
{
    // A control of a page that takes the focus is scrolled into view.
    FFocusConnection = connect(qApp, &QApplication::focusChanged, this,
                               [this](QWidget *, QWidget *now) { FocusChanged(now); });
}

TkyPaper::~TkyPaper()
{
    // Set first, so that a display request raised during the teardown returns at the top of
    // UpdateDisplay.
    SetDestroying();
    // Freeing frames can move the application's focus, and that must no longer call into the
    // half-destroyed paper.
    disconnect(FFocusConnection);
    FFocusedStripeReferences.Clear();
    FDisplayedStripeReferenceObjectList.Clear();
    // The references first: they watch their frames, which the pool frees next.
    FStripeReferenceList.Clear();
    FStripePool.Clear();
}

void TkyPaper::FocusChanged(QWidget *now)
{
    // The signal covers the whole application: now is null when no widget has the focus, and it
    // may belong to another window. While updates are locked the paper does not scroll.
    if (now && viewport()->isAncestorOf(now) && UpdateEnabled())
        AutoScrollInView(now);
}

// ---- positions ----------------------------------------------------------------------------------

int TkyPaper::PaperTopOf(const TStripeReference *reference) const
{
    if (!reference)
        return kNoPosition;
    // With a reference at y 1000, a top clearance of 4 and a top padding of 96 the result is 1100.
    return reference->Position.y() + PaperClearance().Top() + Padding().top();
}

int TkyPaper::DisplayedTopPositionOf(const TStripeReference *reference) const
{
    // Null is tested here as well, before the subtraction: kNoPosition lies two above the smallest
    // int, so taking a larger scroll position from it would overflow.
    if (!reference)
        return kNoPosition;
    return PaperTopOf(reference) - VertScrollPosition();
}

int TkyPaper::DisplayedBottomPositionOf(const TStripeReference *reference) const
{
    if (!reference)
        return kNoPosition;
    return DisplayedTopPositionOf(reference) + reference->Size().height();
}

int TkyPaper::DisplayedLeftPositionOf(const TStripeReference *reference) const
{
    if (!reference)
        return kNoPosition;
    return reference->Position.x() + PaperClearance().Left() + Padding().left() -
           HorzScrollPosition();
}

int TkyPaper::DisplayedRightPositionOf(const TStripeReference *reference) const
{
    if (!reference)
        return kNoPosition;
    return DisplayedLeftPositionOf(reference) + reference->Size().width();
}

// ---- the displayed set --------------------------------------------------------------------------

void TkyPaper::UpdateDisplay()
{
    // A request made under the update lock is dropped here, not queued; EnableUpdate has to bring
    // the display up to date afterwards.
    if (!UpdateEnabled() || Destroying())
        return;
    // Binding a frame can change its height and come back here through StripeAligned. A nested
    // pass would change the displayed list while DisplayStripes iterates over it, so the request
    // is only noted.
    if (FDisplaying) {
        FDisplayAgain = true;
        return;
    }
    const QScopedValueRollback displaying(FDisplaying, true);
    // A pass binds each frame once and the heights it changes are final, so a second pass binds
    // nothing anew; the bound only guards against a frame that would never settle.
    constexpr int kPasses = 4;
    for (int pass = 0; pass < kPasses; ++pass) {
        FDisplayAgain = false;
        DisplayStripes();
        // The lock and the teardown flag are tested again because code run by the pass may have
        // changed them.
        if (!FDisplayAgain || !UpdateEnabled() || Destroying())
            break;
    }
}

// Builds the new displayed set from the focus trio and from the pages between one client height
// above the view and one below it. It then releases the pages that left the set, and only after
// that binds new frames, so released frames are in the pool before new ones are asked for.
void TkyPaper::DisplayStripes()
{
    const int h = viewport()->height();
    QList<TStripeReference *> old = FDisplayedStripeReferenceObjectList.Items();
    FDisplayedStripeReferenceObjectList.Clear();
    // Moves a reference into the new set and out of old, so that old ends up holding just the
    // pages that dropped out. Null, as for the missing neighbour of the first or last page, and
    // duplicates are ignored.
    auto take = [&](TStripeReference *reference) {
        if (!reference || FDisplayedStripeReferenceObjectList.Contains(reference))
            return;
        FDisplayedStripeReferenceObjectList.Add(reference);
        old.removeOne(reference);
    };
    take(FFocusedStripeReferences.Previous);
    take(FFocusedStripeReferences.Focused);
    take(FFocusedStripeReferences.Next);

    // The reference that covers the line one client height above the view.
    int first = -1;
    // Binary search, which needs the list in paper order. Take ten pages 1000 high, a client
    // height of 600 and page 0 at -2500: mid 4 has its top at 1500, beyond 1200, so hi becomes 3;
    // mid 1 spans -1500 to -500, covers -600 and becomes first.
    int lo = 0;
    int hi = FStripeReferenceList.Count() - 1;
    while (lo <= hi && first < 0) {
        const int mid = (lo + hi) / 2;
        // Page 0 is accepted untested, since nothing precedes it; at worst the walk below starts
        // higher than it needs to.
        if (mid == 0) {
            first = 0;
            break;
        }
        const TStripeReference *reference = FStripeReferenceList.Item(mid);
        const int t = DisplayedTopPositionOf(reference);
        const int b = DisplayedBottomPositionOf(reference);
        if (b < -h)
            lo = mid + 1;
        else if (t > 2 * h)
            hi = mid - 1;
        else if (t <= -h)
            first = mid;
        else
            hi = mid - 1;
    }
    if (first >= 0) {
        for (int i = first; i < FStripeReferenceList.Count(); ++i) {
            TStripeReference *reference = FStripeReferenceList.Item(i);
            if (!FFocusedStripeReferences.IsPresent(reference))
                take(reference);
            // Tested after the take, so the page that crosses the lower limit is still included.
            // In the example above pages 1, 2 and 3 are taken, as page 3 ends at 1500.
            if (DisplayedBottomPositionOf(reference) > 2 * h)
                break;
        }
    }
    for (TStripeReference *reference : std::as_const(old))
        Consolidate(reference);

    // The trio was added first, out of order; the tab chain below needs paper order.
    FDisplayedStripeReferenceObjectList.Sort();
    QWidget *previous = nullptr;
    for (TStripeReference *reference : FDisplayedStripeReferenceObjectList) {
        // A reference may still hold its frame, because it stayed in the set or because the frame
        // refused to be unbound. Such a frame is placed again without being restored.
        if (!reference->Stripe()) {
            TkyStripe *stripe = MakeStripe(reference->StripeClass(), nullptr);
            reference->SetStripe(stripe);
            reference->RestoreStripe();
            stripe->AssignControls();
            FStripeReferenceList.ReferenceStripe(reference);
        }
        TkyStripe *stripe = reference->Stripe();
        if (stripe->parentWidget() != viewport())
            stripe->setParent(viewport());
        // Tab goes through the shown pages in their order on the paper.
        if (previous)
            QWidget::setTabOrder(previous, stripe);
        previous = stripe;
        reference->DisplayStripe(
            QPoint(DisplayedLeftPositionOf(reference), DisplayedTopPositionOf(reference)));
        stripe->show();
    }
}

// Hides the page's frame and, if it can be spared, returns it to the pool. A frame of the focus
// trio, or one that is not Unassignable, stays bound to its reference while hidden.
void TkyPaper::Consolidate(TStripeReference *reference)
{
    TkyStripe *stripe = reference->Stripe();
    if (!stripe)
        return;
    stripe->hide();
    if (FFocusedStripeReferences.IsPresent(reference) || !stripe->Unassignable())
        return;
    // The state is saved while the controls are still assigned, and the frame is dereferenced
    // before the pool can hand it to another page.
    reference->BackupStripe();
    stripe->UnassignControls();
    FStripeReferenceList.DereferenceStripe(stripe);
    FStripePool.ReturnStripe(stripe);
    reference->SetStripe(nullptr);
}

TkyStripe *TkyPaper::MakeStripe(const TkyStripeClass *stripeClass,
                                IkyXMLHandlerComponent *nodeHandler)
{
    TkyStripe *stripe = FStripePool.GetStripe(stripeClass);
    stripe->SetOnReceiveFocus([this](TkyStripe *sender) { StripeReceivedFocus(sender); });
    // Without a handler the controls stay unassigned; DisplayStripes assigns them itself after
    // RestoreStripe.
    if (nodeHandler) {
        stripe->SetNodeHandler(nodeHandler);
        stripe->AssignControls();
    }
    // Read before setParent, which may alter these states. Qt shows a child together with its
    // parent unless it was explicitly hidden, so the hide below keeps an unplaced frame out of
    // sight until DisplayStripes shows it.
    const bool explicitlyHidden =
        stripe->isHidden() && stripe->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (stripe->parentWidget() != viewport()) {
        stripe->setParent(viewport());
        if (!explicitlyHidden)
            stripe->hide();
    }
    return stripe;
}

std::unique_ptr<TStripeReference> TkyPaper::MakeReference(TkyStripe *stripe)
{
    std::unique_ptr<TStripeReference> reference =
        stripe->ReferenceClassType()(&FStripeReferenceList);
    reference->SetStripeClass(stripe->ClassType());
    reference->SetStripe(stripe);
    stripe->SetOnReceiveFocus([this](TkyStripe *sender) { StripeReceivedFocus(sender); });
    reference->SetOnStripeAlignment([this](TkyStripe *sender) { StripeAligned(sender); });
    // Gives the reference a first copy of the frame's state.
    reference->BackupStripe();
    return reference;
}

// ---- adding and removing pages ------------------------------------------------------------------

TStripeReference *TkyPaper::AppendStripeReferenceOfClass(const TkyStripeClass *stripeClass,
                                                         IkyXMLHandlerComponent *nodeHandler,
                                                         bool consolidateAfterAppend)
{
    TkyStripe *stripe = MakeStripe(stripeClass, nodeHandler);
    std::unique_ptr<TStripeReference> owned = MakeReference(stripe);
    TStripeReference *reference = owned.get();
    FStripeReferenceList.Append(std::move(owned));
    FStripeReferenceList.ReferenceStripe(reference);
    if (consolidateAfterAppend)
        Consolidate(reference);
    UpdateDisplay();
    return reference;
}

TkyStripe *TkyPaper::AppendStripeOfClass(const TkyStripeClass *stripeClass,
                                         IkyXMLHandlerComponent *nodeHandler,
                                         bool consolidateAfterAppend)
{
    // Consolidation is put off, because it would set the reference's stripe to null before the
    // frame could be read. Afterwards it applies only if the display pass did not choose the page.
    TStripeReference *reference = AppendStripeReferenceOfClass(stripeClass, nodeHandler, false);
    TkyStripe *stripe = reference->Stripe();
    if (consolidateAfterAppend && !FDisplayedStripeReferenceObjectList.Contains(reference))
        Consolidate(reference);
    return stripe;
}

TStripeReference *TkyPaper::InsertStripeReferenceOfClassAfter(const TkyStripeClass *stripeClass,
                                                              TStripeReference *afterReference,
                                                              bool consolidateAfterInsert,
                                                              IkyXMLHandlerComponent *nodeHandler)
{
    TkyStripe *stripe = MakeStripe(stripeClass, nodeHandler);
    std::unique_ptr<TStripeReference> owned = MakeReference(stripe);
    TStripeReference *reference = owned.get();
    if (FStripeReferenceList.InsertAfter(afterReference, std::move(owned)) < 0)
        return nullptr; // the list freed the reference; the frame goes back to the pool
    FStripeReferenceList.ReferenceStripe(reference);
    if (consolidateAfterInsert)
        Consolidate(reference);
    UpdateDisplay();
    return reference;
}

// Takes the page out of the focus trio, the displayed list and the reference list, and frees its
// frame. A reference not in the list is ignored. It calls neither UpdateDisplay nor
// AutoAdjustPaperSize, so the sheet keeps its height until a caller adjusts it.
void TkyPaper::RemoveStripeReference(TStripeReference *reference)
{
    const int index = FStripeReferenceList.FindElement(reference);
    if (index < 0)
        return;
    reference->SetNodeHandler(nullptr);
    const int height = reference->Size().height();
    TFocusedStripeReferences &trio = FFocusedStripeReferences;
    if (reference == trio.Focused) {
        trio.Clear();
    } else {
        // A removed neighbour is replaced by the next page outwards: with page 2 of five (0 to 4)
        // focused, removing page 3 makes page 4 the Next, and removing page 1 makes page 0 the
        // Previous.
        if (reference == trio.Previous)
            trio.Previous = index > 0 ? FStripeReferenceList.Item(index - 1) : nullptr;
        if (reference == trio.Next)
            trio.Next = index + 1 < FStripeReferenceList.Count()
                            ? FStripeReferenceList.Item(index + 1)
                            : nullptr;
    }
    FDisplayedStripeReferenceObjectList.Remove(reference);
    if (TkyStripe *stripe = reference->Stripe()) {
        FStripeReferenceList.DereferenceStripe(stripe);
        reference->SetStripe(nullptr);
        FStripePool.FreeStripe(stripe);
    }
    // Closes the gap while index still names the removed page; after Remove it would name its
    // successor.
    FStripeReferenceList.MoveElementsBelow(-height, index);
    FStripeReferenceList.Remove(reference);
}

int TkyPaper::TotalStripeHeight() const
{
    if (FStripeReferenceList.Count() == 0)
        return 0;
    // The bottom of the last page is the total, which holds only while the list is in paper order.
    const TStripeReference *last = FStripeReferenceList.Item(FStripeReferenceList.Count() - 1);
    return last->Position.y() + last->Size().height();
}

void TkyPaper::AutoAdjustPaperSize()
{
    // Three pages of 1000 stacked without gaps, with paddings of 96, give 3192.
    SetPaperHeight(TotalStripeHeight() + Padding().top() + Padding().bottom());
    Refresh();
}

void TkyPaper::Clear()
{
    // Holds back display passes while the lists are only partly emptied.
    DisableUpdate();
    FFocusedStripeReferences.Clear();
    FDisplayedStripeReferenceObjectList.Clear();
    FStripeReferenceList.Clear();
    FStripePool.Clear();
    EnableUpdate();
}

// ---- focus and alignment ------------------------------------------------------------------------

void TkyPaper::StripeReceivedFocus(TkyStripe *stripe)
{
    // Sorted first, so that index - 1 and index + 1 are the neighbours on the paper.
    FStripeReferenceList.Sort();
    // The two handlers take turns: a focused page listens only for the loss, and StripeLostFocus
    // swaps them back.
    stripe->SetOnLoseFocus([this](TkyStripe *sender) { StripeLostFocus(sender); });
    stripe->SetOnReceiveFocus({});
    int index = -1;
    TStripeReference *reference = FStripeReferenceList.StripeReferenceOf(stripe, index);
    if (!reference)
        return;
    FFocusedStripeReferences.Focused = reference;
    FFocusedStripeReferences.Previous = index > 0 ? FStripeReferenceList.Item(index - 1) : nullptr;
    FFocusedStripeReferences.Next =
        index + 1 < FStripeReferenceList.Count() ? FStripeReferenceList.Item(index + 1) : nullptr;
}

void TkyPaper::StripeLostFocus(TkyStripe *stripe)
{
    stripe->SetOnLoseFocus({});
    stripe->SetOnReceiveFocus([this](TkyStripe *sender) { StripeReceivedFocus(sender); });
    // The frames are not released here; the next display pass gives back those too far from the
    // view.
    FFocusedStripeReferences.Clear();
}

void TkyPaper::StripeAligned(TkyStripe *stripe)
{
    int index = -1;
    if (FStripeReferenceList.StripeReferenceOf(stripe, index))
        FStripeReferenceList.AlignElementsBelow(index);
    // Runs even if no reference is found for the frame. During a display pass the refresh only
    // asks for another pass.
    AutoAdjustPaperSize();
}

#include "moc_kypaper.cpp"
