#pragma once

#include "framework/paper/kystripe.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <limits>
#include <memory>
#include <utility>

class IAlrovatList;
class TAlrovat;
class TkyRepeatStripe;

// A stripe that shows a list of repeated items (a numbered section's items, a contract
// template's list, or through a subclass any other list) as a column of repeat stripes, one row
// per item. The add button of a row
// inserts a new item and its row right after it; the delete button removes the row and its item
// once the click has been handled. The container is as high as its rows together and renumbers
// them after every change.
//
// The design row is set as FirstChild; it fixes the class of every further row. The container
// owns its rows and frees them, last first, when it goes.
//
// A list on a paper (on it or inside a row of another list there) makes the rows of its first few
// items when it is bound, and the others only as the paper asks for the rows near the screen
// (MakeRowsWithin):
// until then such an item has a place of the height of the row above it and no widget, so a list
// of thousands opens as fast as a short one. RepeatStripes holds the rows made, in list order;
// RowCount counts every item's place. Rows far from the screen are given back (ReleaseRowsOutside,
// asked by the paper): the place keeps the row's height, and the row is made again, bound anew
// to its item, once it comes near. A print makes the rows it paints and gives them back as it
// goes (MeasureRowsForPrint, MakeRowsToPrint); a row it gives back is kept, unbound and hidden,
// and bound to the next item the print makes a row for, as making a row's controls costs many
// times what binding them does (FreeRowsKeptForPrint lets them go once the print is done).
class TkyRepeatStripeContainer;

// What a row prints, in its own pixels, kept by its place once the row is given back: a print
// counts its pages and ends them there without the row.
struct TRowPrint
{
    QList<int> Breakpoints;           // ascending: the row's own, and its ends as a child
    QList<std::pair<int, int>> Lines; // the rows first..last of each printed control
};

// The lists among the widget's descendants in tree order, without looking into a list: each
// list's rows, and the lists within them, are left out.
QList<TkyRepeatStripeContainer *> ListsWithin(const QWidget *widget);

// Makes the rows not yet made of the lists within the holder (and within their rows) whose
// places reach into the holder's rows from..till-1: before a print paints them. The rows made,
// innermost last, for GiveRowsBack.
QList<QPointer<TkyRepeatStripe>> MakeRowsToPrint(QWidget *holder, int from, int till);
// Gives back the rows a print made, the last made first.
void GiveRowsBack(const QList<QPointer<TkyRepeatStripe>> &rows);

class TkyRepeatStripeContainer : public TkyStripe
{
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TkyRepeatStripeContainer *sender)>;

    explicit TkyRepeatStripeContainer(QWidget *parent = nullptr);
    ~TkyRepeatStripeContainer() override;

    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyRepeatStripeContainer>();
    }

    // The rows made, in display order.
    const QList<TkyRepeatStripe *> &RepeatStripes() const { return FRepeatStripes; }
    // The places of the rows, made or not: one per item (at least the design row's).
    int RowCount() const { return int(FSlots.size()); }
    // The row of the place index, made now when it was not; null for no such place.
    TkyRepeatStripe *MakeRow(int index);
    // Makes the rows not yet made whose places reach into the band top..bottom-1 of the list (in
    // its own pixels); the number of rows made (made: the rows).
    int MakeRowsWithin(int top, int bottom, QList<TkyRepeatStripe *> *made = nullptr);
    // Every row made: before the list prints.
    void MakeAllRows()
    {
        MakeRowsWithin(std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2);
    }
    // Gives back the rows made whose places lie wholly outside the band top..bottom-1 (in the
    // list's own pixels): unbound and freed, the place keeping the row's height. The first
    // place's row, a row holding the focus and a row bound to no item (what it shows is not the
    // document's) stay. The number of rows given back.
    int ReleaseRowsOutside(int top, int bottom);
    // Gives the row back as ReleaseRowsOutside does; false when it stays.
    bool ReleaseRow(TkyRepeatStripe *row);
    // MakeRowsWithin for a print: the rows made stay out of the tab order, as they are given back
    // (GiveBackRowMadeForPrint) once painted.
    int MakeRowsForPrintWithin(int top, int bottom, QList<TkyRepeatStripe *> &made);
    // Gives back a row made for a print, kept to be bound to the print's next item; one that
    // stays joins the tab order.
    void GiveBackRowMadeForPrint(TkyRepeatStripe *row);
    // Frees the rows a print kept to bind anew, here and in the lists within the rows made.
    void FreeRowsKeptForPrint();
    // The rows a print keeps to bind anew (at most a batch of the measure's).
    int RowsKeptForPrint() const { return int(FPrintSpares.size()); }
    // Makes the row of each place that has none, a batch at a time, reads what it prints (with
    // the lists within it) and gives it back: its place then holds its height and its print.
    // The lists within the rows that stay made are measured too. The number of rows measured.
    int MeasureRowsForPrint();
    // Calls back, from the top, for each place without a row whose print a measure kept: its top
    // in the list, its height and its print.
    void ForEachRowPrintKept(
        const std::function<void(int top, int height, const TRowPrint &)> &visit) const;
    // The row of the item that is the handler or holds it, made now when it was not; null when no
    // item of the list holds it.
    TkyRepeatStripe *MakeRowOf(const IkyXMLHandlerComponent *handler);
    // The top of the place index in the list's own pixels.
    int RowTop(int index) const;
    // Whether the list makes its rows as they come near the screen (it stands on a paper, on it
    // or within a row of another list there).
    bool MakesRowsWhenShown() const;
    TkyRepeatStripe *FirstChild() const { return FFirstChild; }
    // Takes the design row: fixes the class of new rows, places it at the top, wires its buttons
    // and lists it.
    void SetFirstChild(TkyRepeatStripe *value);
    TkyRepeatStripe *LastChild() const
    {
        return FRepeatStripes.isEmpty() ? nullptr : FRepeatStripes.last();
    }
    const TkyStripeClass *ChildStripeClass() const { return FChildStripeClass; }

    // The list the container drives: the list handler set by SetFelsorolás, or else the section
    // its handler is (null once the document frees the handler).
    IAlrovatList *ParentedNode() const;
    IAlrovatList *Rovat() const;
    // Binds the container to a list handler (a node handler that is an IAlrovatList).
    void SetFelsorolás(IkyXMLHandlerComponent *list);

    // Binds the rows to the list's items in order, adding rows while there are more items than
    // rows and dropping the rows of items that are gone (the design row stays).
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    void AssignControls() override;
    // Unbinds every row, then the container.
    void UnassignControls() override;
    // Shows the list as it stands now, read again from the document as binding reads it: a row
    // made and assigned for each new item, a row bound again whose item changed, the rows of
    // items that are gone dropped. Rows that still show their item are not touched, so it is
    // cheap when nothing changed. Nothing while the container is unbound.
    void Refresh();

    // A new row of ChildStripeClass right after row (first when row is none), bound to item
    // when there is one; the caller assigns its controls.
    TkyRepeatStripe *ContinueStripe(TkyRepeatStripe *row, IkyXMLHandlerComponent *item);
    // Unbound rows added at the end until there are count, stacked, numbered and announced once.
    void AppendUnboundRows(int count);
    void AddSubStripe(TkyRepeatStripe *subStripe);
    void InsertSubStripe(int position, TkyRepeatStripe *subStripe);
    // Takes the row out and frees it.
    void RemoveSubStripe(TkyRepeatStripe *subStripe);
    // Frees the last row (unbound first when asked) and nothing else: no row moves, no button,
    // number or listener hears of it. For a container that goes as a whole, a row at a time;
    // false when no row is left.
    bool FreeLastRowQuietly(bool unbindFirst);
    // UpdateSorszám of every row, then OnSorszámUpdate.
    void SorszámFrissítés();

    int MinimumStripeCount() const { return FMinimumStripeCount; }
    void SetMinimumStripeCount(int value);
    int MaximumStripeCount() const { return FMaximumStripeCount; }
    void SetMaximumStripeCount(int value);
    bool ButtonsVisible() const { return FButtonsVisible; }
    void SetButtonsVisible(bool value);
    bool DeleteRequested() const { return FDeleteRequested; }
    // The subject of the question before a row that holds data goes ("A tag"); none asks nothing.
    const QString &DeleteWarningNaming() const { return FDeleteWarningNaming; }
    void SetDeleteWarningNaming(const QString &value) { FDeleteWarningNaming = value; }

    const TNotifyEvent &OnSorszámUpdate() const { return FOnSorszámUpdate; }
    void SetOnSorszámUpdate(TNotifyEvent value) { FOnSorszámUpdate = std::move(value); }
    const TNotifyEvent &OnStripesChanged() const { return FOnStripesChanged; }
    void SetOnStripesChanged(TNotifyEvent value) { FOnStripesChanged = std::move(value); }
    // While the list tells of rows made for items it held already (as they come near the screen
    // or for a print): the items are as they were, only more of them have a row.
    bool RowsOnlyMade() const { return FRowsOnlyMade; }

    // As high as the rows together.
    void AlignStripe() override;
    void IncreaseHeightBy(int increaseBy) override;
    bool PlacesGrowingChildrenLater() const override { return FPlacingRowsLater || FAddingRows; }
    // Stacks the rows from the top in list order and gives them the tab order: the controls of
    // each row after those of the row above, each row keeping its own order. The work is linear
    // in the rows; a row added or removed later keeps the order without a new arrangement.
    virtual void ArrangeSubStripes();
    // Shows the add buttons while an item may be added, the delete buttons while one may be
    // removed (by default: fewer rows than the maximum, more than the minimum); none when the
    // buttons are not visible. At the list's bound (AtListBound) the add buttons stay and say
    // why they add nothing.
    virtual void UpdateButtons();
    // The list holds the most items a file may hold (BoundMessage says so), not fewer than its
    // own kind would take: the add button stays and tells it. By default the maximum set with
    // SetMaximumStripeCount is such a bound when SetBoundMessage gave a message.
    virtual bool AtListBound() const;
    // What the add button says at the bound; empty: the button goes at the maximum.
    virtual QString BoundMessage() const { return FBoundMessage; }
    void SetBoundMessage(const QString &value);
    virtual void AddButtonClick(TkyRepeatStripe *row);
    // Once ConfirmDelete agrees, marks the delete as requested and removes the row once the click
    // has been handled: the row is unbound and freed first, then its item removed.
    virtual void DeleteButtonClick(TkyRepeatStripe *row);

protected:
    // ---- the list side: a section or list by default; other lists override all of it ----
    // The number of items and the item of an index (the handler a row binds).
    virtual int ItemCount() const;
    virtual IkyXMLHandlerComponent *Item(int index) const;
    // Whether an item may be added (all rows then show their add button) or removed (the delete
    // buttons).
    virtual bool CanAddItem() const;
    virtual bool CanDeleteItem() const;
    // A new item right after the row's item; null when none was added.
    virtual IkyXMLHandlerComponent *AddItemAfter(TkyRepeatStripe *row);
    // Whether the row may go: asked before a delete is requested. With a naming set, a row whose
    // item holds data goes only once the user agrees
    // that "<naming> adatai törlésre kerülnek".
    virtual bool ConfirmDelete(TkyRepeatStripe *row);
    // Removes the item of a row that is gone already.
    virtual void RemoveItem(IkyXMLHandlerComponent *item);

private:
    struct TRowSlot
    {
        TkyRepeatStripe *Row = nullptr;         // owned through FRepeatStripes; null: not made yet
        int Height = 0;                         // the place's height while no row is made
        std::shared_ptr<const TRowPrint> Print; // kept by a measure while no row is made
    };
    // Whether the row may be given back now.
    bool Releasable(const TkyRepeatStripe *row) const;
    // Unbinds the row of the place and frees it, or, for a print (spare), keeps it hidden to be
    // bound to the next item the print makes a row for (shown still between the batches of a
    // measure, which hides it at its end); the place keeps its height.
    void ReleaseSlot(int index, bool spare = false);
    // Hides a row kept to be bound anew.
    void HideSpare(TkyRepeatStripe *row);
    // The places without a row forget what they kept of another list's items: their heights
    // are estimated again and their prints measured again.
    void ForgetRowlessPlaces();

    void WireButtons(TkyRepeatStripe *row);
    // A row of ChildStripeClass bound to the item, on the list, shown; not listed.
    TkyRepeatStripe *NewRow(IkyXMLHandlerComponent *item);
    // FRepeatStripes read again from the places.
    void ListMadeRows();
    int SlotOf(const TkyRepeatStripe *row) const;
    // The height a place takes without a row: that of the nearest row made above it.
    int EstimatedHeight(int index) const;
    // Makes the rows of the places given that have none, as a batch; made: the rows made.
    int MakeRows(const QList<int> &indexes, QList<TkyRepeatStripe *> *made = nullptr);
    void DeleteSubStripe(TkyRepeatStripe *row); // the deferred part of a delete
    void BindRows();
    // Binds the rows to the items (assigned: the container's controls are assigned, so the rows
    // that change are unassigned and assigned again).
    void SyncRows(bool assigned);
    // Makes the container as high as its rows together and stacks them.
    void PlaceRows();
    // Sets every row's buttons and number; announce: tells OnStripesChanged.
    void AfterRowsChanged(bool announce);
    // Moves the rows to their places, from the top in list order.
    void StackSubStripes();
    // Puts the controls of the row at index between those of the rows around it in the tab order.
    void ChainRow(int index);
    IAlrovatList *List() const;

    QList<TkyRepeatStripe *> FRepeatStripes; // owned: freed by the container
    QList<TRowSlot> FSlots;                  // one per item, in list order
    bool FAssigned = false;                  // between AssignControls and UnassignControls
    QString FBoundMessage;
    const TkyStripeClass *FChildStripeClass = nullptr;
    TkyRepeatStripe *FFirstChild = nullptr;
    bool FFelsorolás = false; // bound through SetFelsorolás
    TNotifyEvent FOnSorszámUpdate;
    int FMinimumStripeCount = 1;
    int FMaximumStripeCount = std::numeric_limits<int>::max();
    bool FDeleteRequested = false;
    QString FDeleteWarningNaming;
    bool FButtonsVisible = true;
    bool FPlacingRowsLater = false;        // while AssignControls binds every row
    bool FAddingRows = false;              // while rows are made to be placed once, after the last
    bool FMakingForPrint = false;          // while rows are made to be printed and given back
    bool FMeasuring = false;               // while MeasureRowsForPrint reads the rows it makes
    QList<TkyRepeatStripe *> FPrintSpares; // owned: rows a print gave back, unbound and hidden
    bool FRowsOnlyMade = false;            // while MakeRows tells of the rows it made
    const void *FSyncedList = nullptr;     // the list whose items the places stand for
    TNotifyEvent FOnStripesChanged;
};
