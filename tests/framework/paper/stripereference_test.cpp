/*
 * Checks a list of references that keep a frame's position, size, margins and node while the frame
 * itself comes and goes. Two helpers build references without a frame or attached to one; the list
 * stacks them on Append, and inserting, aligning and moving then change their Y positions and in
 * some cases the attached frame's as well. The last test takes one reference through its whole
 * cycle: back up a frame, release it, restore the saved state into another, then lose that frame
 * and the node.
 */
#include "framework/paper/stripereference.h"

#include "framework/controls/printable.h"
#include "framework/exception.h"
#include "framework/kynodehandler.h"

#include "support/documents.h"
#include "support/errors.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace framework_paper_stripereference_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// A reference whose frame is gone: only its saved size counts.
std::unique_ptr<TStripeReference> detached(TStripeReferenceList &list, int height)
{
    // The list is only passed to the constructor here; the reference joins it when a test calls
    // Append.
    auto reference = MakeStripeReference<TStripeReference>(&list);
    reference->SetSize({600, height});
    return reference;
}

// A reference made for a frame, as a view makes it.
std::unique_ptr<TStripeReference> referenceFor(TStripeReferenceList &list, TkyStripe *frame)
{
    // The frame itself names the kind of reference it needs, as a factory called with the list.
    // BackupStripe comes last because it reads the attached frame.
    auto reference = frame->ReferenceClassType()(&list);
    reference->SetStripeClass(frame->ClassType());
    reference->SetStripe(frame);
    reference->BackupStripe();
    return reference;
}

QList<int> positionsOf(const TStripeReferenceObjectList &list)
{
    // Collected in list order and not sorted, so a reference in the wrong place shows up as well
    // as a wrong Y.
    QList<int> ys;
    for (const TStripeReference *reference : list)
        ys << reference->Position.y();
    return ys;
}

} // namespace

TEST(TStripeReferenceList, AppendStacksReferencesWithTheirMargins)
{
    TStripeReferenceList list;
    TkyStripe framed;
    framed.resize(500, 100);
    framed.SetMargins(QMargins(3, 5, 4, 7));
    framed.SetAlignWithMargins(true);

    EXPECT_EQ(list.Append(referenceFor(list, &framed)), 0);
    TStripeReference *first = list[0];
    EXPECT_EQ(first->Position, QPoint(0, 0));
    // With AlignWithMargins on, the saved size includes the margins: 500 + 3 + 4 wide and 100 + 5
    // + 7 high.
    EXPECT_EQ(first->Size(), QSize(507, 112));
    first->Position.setX(30);
    EXPECT_EQ(list.Append(detached(list, 40)), 1);
    EXPECT_EQ(list[1]->Position, QPoint(30, 112)); // the X of the last one, below its margins

    int index = -1;
    EXPECT_EQ(list.StripeReferenceOf(&framed, index), first);
    EXPECT_EQ(index, 0);
    list.Remove(first);
    // A failed lookup also overwrites index with -1, so the 0 found earlier does not linger.
    EXPECT_EQ(list.StripeReferenceOf(&framed, index), nullptr);
    EXPECT_EQ(index, -1);
}

TEST(TStripeReferenceList, InsertingMovesTheReferencesBelow)
{
    struct Case
    {
        const char *name;
        std::function<int(TStripeReferenceList &, std::unique_ptr<TStripeReference>)> insert;
        int index;
        QList<int> positions;
    };
    using Ref = std::unique_ptr<TStripeReference>;
    TStripeReferenceList stranger;
    // Never appended to the list under test, so looking it up there as a neighbour has to fail.
    auto strangerRef = detached(stranger, 70);
    // Each case starts from heights 100, 200 and 300 at Y 0, 100 and 300 and inserts an element 50
    // high. After index 0 it lands at 100 and pushes the others to 150 and 350; before index 0 it
    // takes 0 and moves all three down by 50. A neighbour the list does not hold gives -1 and
    // leaves the positions alone.
    const Case cases[] = {
        {"after the first",
         [](auto &l, Ref e) { return l.InsertAfter(0, std::move(e)); },
         1,
         {0, 100, 150, 350}},
        {"after the second, by element",
         [](auto &l, Ref e) { return l.InsertAfter(l[1], std::move(e)); },
         2,
         {0, 100, 300, 350}},
        {"after the last: appended",
         [](auto &l, Ref e) { return l.InsertAfter(2, std::move(e)); },
         3,
         {0, 100, 300, 600}},
        {"after an index beyond the end",
         [](auto &l, Ref e) { return l.InsertAfter(99, std::move(e)); },
         3,
         {0, 100, 300, 600}},
        {"before the first",
         [](auto &l, Ref e) { return l.InsertBefore(0, std::move(e)); },
         0,
         {0, 50, 150, 350}},
        {"before the third, by element",
         [](auto &l, Ref e) { return l.InsertBefore(l[2], std::move(e)); },
         2,
         {0, 100, 300, 350}},
        {"after a reference of another list",
         [&](auto &l, Ref e) { return l.InsertAfter(strangerRef.get(), std::move(e)); },
         -1,
         {0, 100, 300}},
        {"before a reference of another list",
         [&](auto &l, Ref e) { return l.InsertBefore(strangerRef.get(), std::move(e)); },
         -1,
         {0, 100, 300}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TStripeReferenceList list;
        TkyStripe frame; // attached to the last reference: it moves along
        frame.setGeometry(0, 300, 600, 300);
        for (int height : {100, 200})
            list.Append(detached(list, height));
        list.Append(referenceFor(list, &frame));
        auto element = detached(list, 50);
        // Taken before the move below, which leaves element empty.
        TStripeReference *inserted = element.get();

        const int index = c.insert(list, std::move(element));

        EXPECT_EQ(index, c.index);
        EXPECT_EQ(positionsOf(list), c.positions);
        // On -1 nothing was inserted, and list[-1] would be out of range.
        if (index >= 0) {
            EXPECT_EQ(list[index], inserted);
        }
        EXPECT_EQ(frame.y(), list.StripeReferenceOf(&frame)->Position.y());
    }
}

TEST(TStripeReferenceList, AligningRestacksAndMovingShiftsTheFramesToo)
{
    TStripeReferenceList list;
    TkyStripe frame;
    // Y 777 deliberately differs from the reference's stacked 600, so the test can tell a frame
    // shifted by a distance from one placed at its reference.
    frame.setGeometry(0, 777, 600, 40);
    for (int height : {100, 200, 300})
        list.Append(detached(list, height));
    list.Append(referenceFor(list, &frame));
    list[0]->Position.setY(20);
    list[1]->SetSize({600, 150}); // a page that shrank

    // Index 1 keeps its Y of 100 and only those after it are restacked: 100 + 150 = 250, then 250
    // + 300 = 550. Index 0 keeps the 20 set by hand until AlignAllElements puts it back to 0.
    list.AlignElementsBelow(1);
    EXPECT_EQ(positionsOf(list), (QList<int>{20, 100, 250, 550}));
    list.AlignAllElements();
    EXPECT_EQ(positionsOf(list), (QList<int>{0, 100, 250, 550}));
    EXPECT_EQ(frame.y(), 777); // the view displays frames anew

    // The given element stays put and those after it go down by 25: 250 to 275 and 550 to 575.
    // Unlike aligning, this moves the frame too, from 777 to 802.
    list.MoveElementsBelow(25, list[1]);
    EXPECT_EQ(positionsOf(list), (QList<int>{0, 100, 275, 575}));
    EXPECT_EQ(frame.y(), 802);
}

TEST(TStripeReferenceList, FindsTheRightOneOfReferencesSharingAPosition)
{
    TStripeReferenceList list;
    for (int height : {100, 0, 0, 50})
        list.Append(detached(list, height));
    ASSERT_EQ(positionsOf(list), (QList<int>{0, 100, 100, 100}));
    // Three references share Y 100, so a search by position alone could stop at index 1 or 3; the
    // right one has to be told by identity.
    TStripeReference *secondEmpty = list[2];
    EXPECT_EQ(list.FindElement(secondEmpty), 2);

    auto element = detached(list, 10);
    TStripeReference *inserted = element.get();
    EXPECT_EQ(list.InsertAfter(secondEmpty, std::move(element)), 3);
    EXPECT_EQ(list[3], inserted);
    // The new element takes Y 100 after the two empty ones, and its height of 10 moves the last
    // one to 110.
    EXPECT_EQ(positionsOf(list), (QList<int>{0, 100, 100, 100, 110}));
}

TEST(TStripeReferenceList, SortingWaitsWhileDisabledAndTheCallsNest)
{
    TStripeReferenceList list;
    for (int height : {10, 20, 30})
        list.Append(detached(list, height));
    TStripeReference *last = list[2];
    list.DisableSorting();
    // Y -5 belongs in front of 0 and 10, but Sort leaves the order alone while sorting is
    // disabled.
    last->Position.setY(-5);
    list.Sort();
    EXPECT_EQ(list[2], last);
    // Sorting is enabled again here, and the list is put in order without another call to Sort.
    list.EnableSorting();
    EXPECT_EQ(list[0], last);

    // The count has no floor at zero, so one surplus call has to be balanced by a DisableSorting
    // before it reads 0 again.
    list.EnableSorting(); // one more than disabled
    EXPECT_EQ(list.SortingEnabledCount(), -1);
    list.DisableSorting();
    EXPECT_EQ(list.SortingEnabledCount(), 0);
    last->Position.setY(1000);
    // With the count at 0 Sort works at once and takes the reference from index 0 to the end.
    list.Sort();
    EXPECT_EQ(list[2], last);
}

TEST(TStripeReferenceObjectList, OrdersByPositionWithNullReferencesLast)
{
    TStripeReferenceList owner;
    auto low = detached(owner, 10);
    auto high = detached(owner, 10);
    low->Position.setY(5);
    high->Position.setY(50);
    EXPECT_LT(TStripeReferenceObjectList::ComparePositions(low.get(), high.get()), 0);
    // A null compares greater than a real reference, which is what sends it to the end in Sort.
    EXPECT_GT(TStripeReferenceObjectList::ComparePositions(nullptr, high.get()), 0);
    EXPECT_EQ(TStripeReferenceObjectList::ComparePositions(nullptr, nullptr), 0);

    TStripeReferenceObjectList displayed; // does not own
    displayed.Add(nullptr);
    displayed.Add(high.get());
    displayed.Add(low.get());
    displayed.Sort();
    EXPECT_EQ(displayed.Items(), (QList<TStripeReference *>{low.get(), high.get(), nullptr}));

    TFocusedStripeReferences focused;
    focused.Next = high.get();
    EXPECT_TRUE(focused.IsPresent(high.get()));
    EXPECT_FALSE(focused.IsPresent(low.get()));
    EXPECT_FALSE(focused.IsPresent(nullptr));
    focused.Clear();
    EXPECT_FALSE(focused.IsPresent(high.get()));
}

TEST(TStripeReference, StripeClassIsSetOnce)
{
    TStripeReferenceList list;
    auto reference = detached(list, 10);
    reference->SetStripeClass(StripeClass<TkyStripe>());
    // Even the class it already has is refused: the second call is the error, not a different
    // value.
    EXPECT_EQ(errorOf([&] { reference->SetStripeClass(StripeClass<TkyStripe>()); }),
              u"Stripe class change not allowed."_s);
    EXPECT_EQ(reference->StripeClass(), StripeClass<TkyStripe>());
}

TEST(TStripeReference, BacksAFrameUpAndRestoresItIntoAnother)
{
    auto doc = loadDocument(u"<a><b/></a>"_s);
    int position = 0;
    TkyNodeHandler *b =
        doc->DocumentElementHandler()->AutoChild(u"b"_s, position, false, {}, {}, false);
    TStripeReferenceList list;
    QWidget paper;
    // Parented to paper, which deletes it. The list is declared before paper and so is still alive
    // when the frames go.
    auto *frame = new TkyStripe(&paper);
    frame->resize(600, 80);
    frame->SetMargins(QMargins(0, 5, 0, 7));
    frame->SetAlignWithMargins(true);
    frame->SetNodeHandler(b);
    auto owned = referenceFor(list, frame);
    TStripeReference *reference = owned.get();
    list.Append(std::move(owned));
    int alignments = 0;
    reference->SetOnStripeAlignment([&alignments](TkyStripe *) { ++alignments; });
    frame->AlignStripe();
    EXPECT_EQ(alignments, 1); // handed on to the attached frame

    // The frame goes back to a pool; the reference keeps what it showed.
    frame->UnassignControls();
    // The list is told to let go of the frame and the reference's own pointer is cleared
    // separately; both happen before the frame changes below.
    list.DereferenceStripe(frame);
    reference->SetStripe(nullptr);
    frame->resize(600, 500);
    // The released frame's new height does not reach the reference, which keeps 80 + 5 + 7 = 92.
    EXPECT_EQ(reference->Size(), QSize(600, 92));
    EXPECT_EQ(reference->NodeHandler(), b);

    auto *next = new TkyStripe(&paper);
    reference->SetStripe(next);
    // Writes the saved node and margins into the frame attached just before, so SetStripe has to
    // come first.
    reference->RestoreStripe();
    list.ReferenceStripe(reference);
    EXPECT_EQ(next->NodeHandler(), b);
    EXPECT_EQ(next->Margins(), QMargins(0, 5, 0, 7));
    EXPECT_TRUE(next->AlignWithMargins());
    next->AlignStripe();
    // The alignment callback belongs to the reference, so the new frame reports to it without
    // being set up again.
    EXPECT_EQ(alignments, 2);
    EXPECT_EQ(list.StripeReferenceOf(next), reference);

    reference->DisplayStripe(QPoint(10, 200));
    EXPECT_EQ(next->pos(), QPoint(10, 205)); // below its top margin
    EXPECT_TRUE(IsVisibleForPrinting(next));

    delete next; // freed behind the list's back
    EXPECT_EQ(list.StripeReferenceOf(next), nullptr);
    EXPECT_EQ(reference->Stripe(), nullptr);

    doc->DocumentElementHandler()->RemoveChild(b);
    // Removing the node from the document also clears it in the reference, so no pointer to a
    // removed node is kept.
    EXPECT_EQ(reference->NodeHandler(), nullptr);
}

} // namespace framework_paper_stripereference_test
} // namespace
