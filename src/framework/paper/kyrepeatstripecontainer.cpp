#include "framework/paper/kyrepeatstripecontainer.h"

#include "framework/alrovatlist.h"
#include "framework/controls/printable.h"
#include "framework/paper/kyprinter.h"
#include "framework/paper/kyrepeatstripe.h"
#include "framework/paper/stripepaper.h"
#include "framework/paper/taborder.h"
#include "framework/rovat.h"
#include "framework/usermessages.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QString>
#include <QToolButton>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace {

// A text field forgets what it could undo and redo; its text, caret and selection stay.
void ForgetUndoHistory(QWidget *widget)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        if (!edit->isUndoAvailable() && !edit->isRedoAvailable())
            return;
        const QSignalBlocker quiet(edit);
        const int caret = edit->cursorPosition();
        edit->setText(edit->text()); // setting a text clears the history
        edit->setCursorPosition(caret);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget)) {
        memo->document()->clearUndoRedoStacks();
    }
}

} // namespace

namespace {

// The rows a list that makes its rows as they are shown makes when it is bound: the top of the
// list, as a short list shows it.
constexpr int kRepeatRowsMadeAtOnce = 8;

// The rows a print makes at a time to measure them, and the most it keeps to bind anew.
constexpr int kPrintBatch = 16;

// The add button's own hint, kept while the button says why the list takes no more.
constexpr const char *kOwnAddHint = "ownAddHint";

void CollectListsWithin(const QWidget *widget, QList<TkyRepeatStripeContainer *> &lists)
{
    for (QObject *object : widget->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow())
            continue;
        if (auto *list = qobject_cast<TkyRepeatStripeContainer *>(child))
            lists.append(list);
        else
            CollectListsWithin(child, lists);
    }
}

} // namespace

QList<TkyRepeatStripeContainer *> ListsWithin(const QWidget *widget)
{
    QList<TkyRepeatStripeContainer *> lists;
    if (widget)
        CollectListsWithin(widget, lists);
    return lists;
}

TkyRepeatStripeContainer::TkyRepeatStripeContainer(QWidget *parent)
    : TkyStripe(parent)
{
    resize(600, 34);
}

TkyRepeatStripeContainer::~TkyRepeatStripeContainer()
{
    FSlots.clear();
    qDeleteAll(std::exchange(FPrintSpares, {}));
    while (!FRepeatStripes.isEmpty())
        delete FRepeatStripes.takeLast();
}

bool TkyRepeatStripeContainer::MakesRowsWhenShown() const
{
    // Up to the paper's stripe parent, through the rows of the lists it stands in: the paper
    // asks for the rows near the screen of a list inside a row as of one on the paper itself.
    for (const QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (IStripePaper::OfStripeParent(w->parentWidget()))
            return true;
    return false;
}

void TkyRepeatStripeContainer::ListMadeRows()
{
    FRepeatStripes.clear();
    for (const TRowSlot &slot : std::as_const(FSlots))
        if (slot.Row)
            FRepeatStripes.append(slot.Row);
    FFirstChild = FRepeatStripes.isEmpty() ? nullptr : FRepeatStripes.first();
}

int TkyRepeatStripeContainer::SlotOf(const TkyRepeatStripe *row) const
{
    if (!row)
        return -1;
    for (int i = 0; i < FSlots.size(); ++i)
        if (FSlots.at(i).Row == row)
            return i;
    return -1;
}

int TkyRepeatStripeContainer::EstimatedHeight(int index) const
{
    for (int i = std::min(index, int(FSlots.size())) - 1; i >= 0; --i)
        if (FSlots.at(i).Row)
            return FSlots.at(i).Row->height();
    return FFirstChild ? FFirstChild->height() : 34;
}

int TkyRepeatStripeContainer::RowTop(int index) const
{
    int top = 0;
    for (int i = 0; i < index && i < FSlots.size(); ++i)
        top += FSlots.at(i).Row ? FSlots.at(i).Row->height() : FSlots.at(i).Height;
    return top;
}

TkyRepeatStripe *TkyRepeatStripeContainer::MakeRow(int index)
{
    if (index < 0 || index >= FSlots.size())
        return nullptr;
    if (!FSlots.at(index).Row)
        MakeRows({index});
    return FSlots.at(index).Row;
}

TkyRepeatStripe *TkyRepeatStripeContainer::MakeRowOf(const IkyXMLHandlerComponent *handler)
{
    const auto *node = dynamic_cast<const TkyNodeHandler *>(handler);
    if (!node || !NodeHandler())
        return nullptr;
    const int count = std::min(ItemCount(), int(FSlots.size()));
    for (int i = 0; i < count; ++i) {
        const auto *item = dynamic_cast<const TkyNodeHandler *>(Item(i));
        if (!item)
            continue;
        for (xml::Node n = node->XMLNode(); !n.isNull(); n = n.parent())
            if (n == item->XMLNode())
                return MakeRow(i);
    }
    return nullptr;
}

int TkyRepeatStripeContainer::MakeRowsWithin(int top, int bottom, QList<TkyRepeatStripe *> *made)
{
    QList<int> indexes;
    int y = 0;
    for (int i = 0; i < FSlots.size(); ++i) {
        const TRowSlot &slot = FSlots.at(i);
        const int height = slot.Row ? slot.Row->height() : slot.Height;
        if (!slot.Row && y + height > top && y < bottom)
            indexes.append(i);
        y += height;
        if (y >= bottom)
            break;
    }
    return MakeRows(indexes, made);
}

int TkyRepeatStripeContainer::MakeRows(const QList<int> &indexes,
                                       QList<TkyRepeatStripe *> *madeRows)
{
    if (indexes.isEmpty() || !FChildStripeClass)
        return 0;
    QList<TkyRepeatStripe *> made;
    {
        // Stacked, their buttons set, numbered and announced once, after the last.
        const QScopedValueRollback<bool> batch(FAddingRows, true);
        for (const int index : indexes) {
            if (index < 0 || index >= FSlots.size() || FSlots.at(index).Row)
                continue;
            // A list changed behind the rows (read again by a posted Refresh) may have fewer
            // items than places for now: such a row waits unbound for the list to be read.
            IkyXMLHandlerComponent *item =
                NodeHandler() && index < ItemCount() ? Item(index) : nullptr;
            TkyRepeatStripe *row = NewRow(item);
            FSlots[index].Row = row;
            made.append(row);
        }
        ListMadeRows();
        // Rows made for a print are given back once painted: no focus ever reaches them.
        if (!FMakingForPrint)
            for (TkyRepeatStripe *row : std::as_const(made))
                ChainRow(int(FRepeatStripes.indexOf(row)));
        if (FAssigned) {
            const QScopedValueRollback<bool> later(FPlacingRowsLater, true);
            for (TkyRepeatStripe *row : std::as_const(made))
                if (row->NodeHandler())
                    row->AssignControls();
        }
    }
    PlaceRows();
    {
        const QScopedValueRollback<bool> onlyMade(FRowsOnlyMade, true);
        AfterRowsChanged(true);
    }
    if (madeRows)
        *madeRows += made;
    return int(made.size());
}

bool TkyRepeatStripeContainer::Releasable(const TkyRepeatStripe *row) const
{
    if (!row || !row->NodeHandler() || FDeleteRequested || FSlots.isEmpty() ||
        FSlots.first().Row == row)
        return false;
    // The focus stays where it is, also the window's own while a box holds the activation.
    const QWidget *focus = QApplication::focusWidget();
    const QWidget *windowFocus = window() ? window()->focusWidget() : nullptr;
    return !(focus && row->isAncestorOf(focus)) && !(windowFocus && row->isAncestorOf(windowFocus));
}

void TkyRepeatStripeContainer::ReleaseSlot(int index, bool spare)
{
    TkyRepeatStripe *row = FSlots.at(index).Row;
    FSlots[index].Height = row->height();
    FSlots[index].Row = nullptr;
    FSlots[index].Print.reset(); // read again by the next measure
    FRepeatStripes.removeOne(row);
    // Nothing the row bound stays bound once it is gone.
    row->UnassignControls();
    if (spare && FPrintSpares.size() < kPrintBatch) {
        FPrintSpares.append(row);
        // Between a measure's batches nothing paints, takes the focus or prints: the row stays
        // shown for the next batch to bind (each widget shown anew posts an event of its own, and
        // every later post to a widget waiting for one looks through all that wait).
        if (!FMeasuring)
            HideSpare(row);
        return;
    }
    delete row; // its controls leave the tab chain: its neighbours' meet
}

void TkyRepeatStripeContainer::HideSpare(TkyRepeatStripe *row)
{
    // Hidden, it prints nothing and takes no focus until the print binds it again: not hidden
    // for being far from the screen, as such a row still prints.
    row->HideFrame();
    ShowInSight(row);
    row->hide();
}

void TkyRepeatStripeContainer::FreeRowsKeptForPrint()
{
    qDeleteAll(std::exchange(FPrintSpares, {}));
    for (TkyRepeatStripe *row : std::as_const(FRepeatStripes))
        for (TkyRepeatStripeContainer *inner : ListsWithin(row))
            inner->FreeRowsKeptForPrint();
}

void TkyRepeatStripeContainer::ForgetRowlessPlaces()
{
    int estimate = FFirstChild ? FFirstChild->height() : 34;
    for (TRowSlot &slot : FSlots) {
        if (slot.Row) {
            estimate = slot.Row->height();
            continue;
        }
        slot.Height = estimate;
        slot.Print.reset();
    }
}

bool TkyRepeatStripeContainer::ReleaseRow(TkyRepeatStripe *row)
{
    const int index = Releasable(row) ? SlotOf(row) : -1;
    if (index < 0)
        return false;
    ReleaseSlot(index);
    return true;
}

int TkyRepeatStripeContainer::ReleaseRowsOutside(int top, int bottom)
{
    int released = 0;
    int y = 0;
    for (int i = 0; i < FSlots.size(); ++i) {
        const TRowSlot &slot = FSlots.at(i);
        const int height = slot.Row ? slot.Row->height() : slot.Height;
        if (slot.Row && (y + height <= top || y >= bottom) && Releasable(slot.Row)) {
            ReleaseSlot(i);
            ++released;
        }
        y += height;
    }
    return released;
}

int TkyRepeatStripeContainer::MeasureRowsForPrint()
{
    // A batch of rows is made, stacked and numbered once, read and given back: a list of
    // thousands never holds more than a batch of rows made for the measure.
    // The rows given back are bound to the next batch's items.
    int measured = 0;
    {
        const QScopedValueRollback<bool> measuring(FMeasuring, true);
        // The rows kept print nothing once the measure is done, or given up: each is hidden,
        // also one the paper hid for being far from the screen (such a row still prints).
        const auto hideKept = qScopeGuard([this] {
            for (TkyRepeatStripe *row : std::as_const(FPrintSpares))
                HideSpare(row);
        });
        for (qsizetype next = 0; next < FSlots.size();) {
            QList<int> indexes;
            for (; next < FSlots.size() && indexes.size() < kPrintBatch; ++next)
                if (!FSlots.at(next).Row)
                    indexes.append(int(next));
            if (indexes.isEmpty())
                break;
            QList<TkyRepeatStripe *> made;
            {
                const QScopedValueRollback<bool> forPrint(FMakingForPrint, true);
                MakeRows(indexes, &made);
            }
            for (TkyRepeatStripe *row : std::as_const(made)) {
                const int index = SlotOf(row);
                if (index < 0)
                    continue;
                for (TkyRepeatStripeContainer *inner : ListsWithin(row))
                    inner->MeasureRowsForPrint();
                auto print = std::make_shared<const TRowPrint>(PrintOfRow(row));
                if (Releasable(row)) {
                    ReleaseSlot(index, true);
                    FSlots[index].Print = std::move(print);
                } else {
                    ChainRow(int(FRepeatStripes.indexOf(row)));
                }
                ++measured;
            }
        }
    }
    // The rows that stay: the lists within them are measured as well.
    const QList<TkyRepeatStripe *> rows = FRepeatStripes;
    for (TkyRepeatStripe *row : rows)
        for (TkyRepeatStripeContainer *inner : ListsWithin(row))
            measured += inner->MeasureRowsForPrint();
    return measured;
}

void TkyRepeatStripeContainer::ForEachRowPrintKept(
    const std::function<void(int top, int height, const TRowPrint &)> &visit) const
{
    int top = 0;
    for (const TRowSlot &slot : FSlots) {
        if (slot.Row) {
            top += slot.Row->height();
            continue;
        }
        if (slot.Print)
            visit(top, slot.Height, *slot.Print);
        top += slot.Height;
    }
}

namespace {

void MakeRowsToPrintInto(QWidget *holder, int from, int till,
                         QList<QPointer<TkyRepeatStripe>> &made)
{
    for (TkyRepeatStripeContainer *list : ListsWithin(holder)) {
        if (!IsVisibleForPrinting(list))
            continue;
        const int top = list->mapTo(holder, QPoint()).y();
        if (top >= till || top + list->height() <= from)
            continue;
        QList<TkyRepeatStripe *> rows;
        if (list->MakesRowsWhenShown())
            list->MakeRowsForPrintWithin(from - top, till - top, rows);
        for (TkyRepeatStripe *row : std::as_const(rows))
            made.append(row);
        // The lists within the rows that reach into the band, made now or before.
        for (TkyRepeatStripe *row : list->RepeatStripes()) {
            const int rowTop = top + row->y();
            if (rowTop < till && rowTop + row->height() > from)
                MakeRowsToPrintInto(row, from - rowTop, till - rowTop, made);
        }
    }
}

} // namespace

QList<QPointer<TkyRepeatStripe>> MakeRowsToPrint(QWidget *holder, int from, int till)
{
    QList<QPointer<TkyRepeatStripe>> made;
    if (!holder)
        return made;
    if (auto *list = qobject_cast<TkyRepeatStripeContainer *>(holder)) {
        // The holder is a list itself: the band is its own.
        QList<TkyRepeatStripe *> rows;
        if (list->MakesRowsWhenShown())
            list->MakeRowsForPrintWithin(from, till, rows);
        for (TkyRepeatStripe *row : std::as_const(rows))
            made.append(row);
        for (TkyRepeatStripe *row : list->RepeatStripes())
            if (row->y() < till && row->y() + row->height() > from)
                MakeRowsToPrintInto(row, from - row->y(), till - row->y(), made);
        return made;
    }
    MakeRowsToPrintInto(holder, from, till, made);
    return made;
}

void GiveRowsBack(const QList<QPointer<TkyRepeatStripe>> &rows)
{
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        if (TkyRepeatStripe *row = *it)
            if (auto *list = qobject_cast<TkyRepeatStripeContainer *>(row->parentWidget()))
                list->GiveBackRowMadeForPrint(row);
}

int TkyRepeatStripeContainer::MakeRowsForPrintWithin(int top, int bottom,
                                                     QList<TkyRepeatStripe *> &made)
{
    const QScopedValueRollback<bool> forPrint(FMakingForPrint, true);
    return MakeRowsWithin(top, bottom, &made);
}

void TkyRepeatStripeContainer::GiveBackRowMadeForPrint(TkyRepeatStripe *row)
{
    // A row that stays takes its place in the tab order, which its making left out.
    if (const int index = Releasable(row) ? SlotOf(row) : -1; index >= 0)
        ReleaseSlot(index, true);
    else
        ChainRow(int(FRepeatStripes.indexOf(row)));
}

IAlrovatList *TkyRepeatStripeContainer::ParentedNode() const
{
    return FFelsorolás ? dynamic_cast<IAlrovatList *>(NodeHandler()) : nullptr;
}

IAlrovatList *TkyRepeatStripeContainer::Rovat() const
{
    return FFelsorolás ? nullptr : dynamic_cast<IAlrovatList *>(NodeHandler());
}

void TkyRepeatStripeContainer::SetFirstChild(TkyRepeatStripe *value)
{
    if (!value || value == FFirstChild)
        return;
    FFirstChild = value;
    FChildStripeClass = value->ClassType();
    value->move(0, 0);
    WireButtons(value);
    value->setParent(this);
    value->show();
    FSlots.append({value, value->height(), {}});
    FRepeatStripes.append(value);
    UpdateButtons();
}

void TkyRepeatStripeContainer::WireButtons(TkyRepeatStripe *row)
{
    QPointer<TkyRepeatStripe> guarded = row;
    connect(row->AddButton(), &QToolButton::clicked, this, [this, guarded] {
        if (guarded)
            AddButtonClick(guarded);
    });
    connect(row->DeleteButton(), &QToolButton::clicked, this, [this, guarded] {
        if (guarded)
            DeleteButtonClick(guarded);
    });
}

void TkyRepeatStripeContainer::SetFelsorolás(IkyXMLHandlerComponent *list)
{
    FFelsorolás = list != nullptr;
    SetNodeHandler(list);
}

void TkyRepeatStripeContainer::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyStripe::SetNodeHandler(value);
    if (value)
        BindRows();
}

IAlrovatList *TkyRepeatStripeContainer::List() const
{
    return ParentedNode() ? ParentedNode() : Rovat();
}

void TkyRepeatStripeContainer::BindRows()
{
    SyncRows(false);
}

void TkyRepeatStripeContainer::SyncRows(bool assigned)
{
    if (FSlots.isEmpty())
        return;
    // Bound to another list (a row bound anew to another item), the places without a row hold
    // the heights and prints of the other list's items.
    if (const void *list = NodeHandler(); list != FSyncedList) {
        if (FSyncedList)
            ForgetRowlessPlaces();
        FSyncedList = list;
    }
    const int count = ItemCount();
    // Past the first few, a list on a paper leaves its rows to be made when they are shown.
    const int made = MakesRowsWhenShown() ? kRepeatRowsMadeAtOnce : count;
    bool added = false;
    {
        // Rows made here are stacked, their buttons set, numbered and announced once, after the
        // last: each of these walks every row, so row by row a long list would cost its square.
        const QScopedValueRollback<bool> batch(FAddingRows, true);
        // Every row its item, in order; a row already showing its item is left as it is.
        for (int i = 0; i < count; ++i) {
            IkyXMLHandlerComponent *item = Item(i);
            if (i >= FSlots.size()) {
                added = true;
                if (i >= made) {
                    FSlots.append({nullptr, EstimatedHeight(i), {}});
                    continue;
                }
                TkyRepeatStripe *row = NewRow(item);
                FSlots.append({row, row->height(), {}});
                FRepeatStripes.append(row);
                ChainRow(int(FRepeatStripes.size()) - 1);
                if (assigned)
                    row->AssignControls();
                continue;
            }
            TkyRepeatStripe *row = FSlots.at(i).Row;
            if (!row || row->NodeHandler() == item)
                continue;
            if (assigned)
                row->UnassignControls();
            row->SetNodeHandler(item);
            if (assigned)
                row->AssignControls();
        }
    }
    if (added)
        PlaceRows();
    // Rows whose items are gone go (the design row stays, unbound, when the list is empty).
    bool dropped = false;
    while (FSlots.size() > std::max(count, 1)) {
        if (TkyRepeatStripe *row = FSlots.last().Row) {
            row->UnassignControls();
            RemoveSubStripe(row);
        } else {
            FSlots.removeLast();
            dropped = true;
        }
    }
    if (dropped)
        PlaceRows();
    if (count == 0 && FSlots.first().Row && FSlots.first().Row->NodeHandler())
        FSlots.first().Row->UnassignControls();
    AfterRowsChanged(added);
}

void TkyRepeatStripeContainer::PlaceRows()
{
    AlignStripe();
    StackSubStripes();
}

void TkyRepeatStripeContainer::AfterRowsChanged(bool announce)
{
    UpdateButtons();
    SorszámFrissítés();
    if (announce && FOnStripesChanged)
        FOnStripesChanged(this);
}

void TkyRepeatStripeContainer::AppendUnboundRows(int count)
{
    if (FSlots.size() >= count)
        return;
    {
        const QScopedValueRollback<bool> batch(FAddingRows, true);
        while (FSlots.size() < count)
            if (!ContinueStripe(LastChild(), nullptr))
                break;
    }
    PlaceRows();
    AfterRowsChanged(true);
}

void TkyRepeatStripeContainer::AssignControls()
{
    TkyStripe::AssignControls();
    FAssigned = true;
    if (NodeHandler())
        SyncRows(false);
    {
        // A row growing while it binds would move every row below it, and the paper with them:
        // the rows are stacked once, after the last.
        const QScopedValueRollback<bool> later(FPlacingRowsLater, true);
        for (TkyRepeatStripe *row : std::as_const(FRepeatStripes))
            row->AssignControls();
    }
    AlignStripe();
    ArrangeSubStripes();
}

void TkyRepeatStripeContainer::UnassignControls()
{
    // Nothing a row bound may stay bound once the container lets go of its list.
    FAssigned = false;
    for (TkyRepeatStripe *row : std::as_const(FRepeatStripes))
        row->UnassignControls();
    TkyStripe::UnassignControls();
}

void TkyRepeatStripeContainer::Refresh()
{
    if (NodeHandler())
        SyncRows(true);
}

int TkyRepeatStripeContainer::ItemCount() const
{
    const IAlrovatList *list = List();
    return list ? list->AlrovatCount() : 0;
}

IkyXMLHandlerComponent *TkyRepeatStripeContainer::Item(int index) const
{
    const IAlrovatList *list = List();
    return list ? list->GetAlrovat(index) : nullptr;
}

bool TkyRepeatStripeContainer::CanAddItem() const
{
    return FSlots.size() < FMaximumStripeCount;
}

bool TkyRepeatStripeContainer::CanDeleteItem() const
{
    return FSlots.size() > FMinimumStripeCount;
}

bool TkyRepeatStripeContainer::AtListBound() const
{
    return !BoundMessage().isEmpty() && FSlots.size() >= FMaximumStripeCount;
}

void TkyRepeatStripeContainer::SetBoundMessage(const QString &value)
{
    FBoundMessage = value;
    UpdateButtons();
}

IkyXMLHandlerComponent *TkyRepeatStripeContainer::AddItemAfter(TkyRepeatStripe *row)
{
    IAlrovatList *list = List();
    return list ? list->ContinueAlrovat(row->AlrovatNode()) : nullptr;
}

void TkyRepeatStripeContainer::RemoveItem(IkyXMLHandlerComponent *item)
{
    IAlrovatList *list = List();
    auto *alrovat = dynamic_cast<TAlrovat *>(item);
    if (list && alrovat) {
        list->RemoveAlrovat(alrovat);
        list->SorszámUpdate();
    }
    SorszámFrissítés();
}

TkyRepeatStripe *TkyRepeatStripeContainer::ContinueStripe(TkyRepeatStripe *row,
                                                          IkyXMLHandlerComponent *item)
{
    if (!FChildStripeClass)
        return nullptr;
    TkyRepeatStripe *newRow = NewRow(item);
    const int index = SlotOf(row);
    InsertSubStripe(index < 0 ? 0 : index + 1, newRow);
    return newRow;
}

TkyRepeatStripe *TkyRepeatStripeContainer::NewRow(IkyXMLHandlerComponent *item)
{
    if (FMakingForPrint && item && !FPrintSpares.isEmpty()) {
        // A row the print gave back, bound to the item: its controls are made already.
        TkyRepeatStripe *row = FPrintSpares.takeLast();
        row->SetNodeHandler(item);
        row->resize(width(), row->height());
        row->show();
        return row;
    }
    auto *newRow = static_cast<TkyRepeatStripe *>(FChildStripeClass->Create(nullptr));
    // Every widget made posts a request to be polished, and each later post to a widget that
    // still waits for one of its own (a memo's scroll bars lay themselves out as they are made)
    // looks through every event waiting: row by row, a long list would cost the square of its
    // widgets. A widget is polished before it is first shown anyway, so the requests go.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    if (item)
        newRow->SetNodeHandler(item);
    WireButtons(newRow);
    newRow->setParent(this);
    newRow->resize(width(), newRow->height());
    newRow->show();
    return newRow;
}

void TkyRepeatStripeContainer::AddSubStripe(TkyRepeatStripe *subStripe)
{
    if (subStripe && !FRepeatStripes.contains(subStripe))
        InsertSubStripe(int(FSlots.size()), subStripe);
}

void TkyRepeatStripeContainer::InsertSubStripe(int position, TkyRepeatStripe *subStripe)
{
    if (const int was = SlotOf(subStripe); was >= 0)
        FSlots.removeAt(was);
    FSlots.insert(std::clamp<qsizetype>(position, 0, FSlots.size()),
                  {subStripe, subStripe->height(), {}});
    ListMadeRows(); // the first row among them is the design row now
    ChainRow(int(FRepeatStripes.indexOf(subStripe)));
    if (FAddingRows)
        return;
    PlaceRows();
    AfterRowsChanged(true);
}

void TkyRepeatStripeContainer::RemoveSubStripe(TkyRepeatStripe *subStripe)
{
    const int index = SlotOf(subStripe);
    if (index < 0)
        return;
    FSlots.removeAt(index);
    FRepeatStripes.removeOne(subStripe);
    delete subStripe; // its controls leave the chain: its neighbours' meet
    // The first place always has its row: it is the design row of the rows made later.
    if (!FSlots.isEmpty() && !FSlots.first().Row)
        MakeRow(0);
    ListMadeRows();
    PlaceRows();
    UpdateButtons();
    if (FDeleteRequested && !FSlots.isEmpty()) {
        TkyRepeatStripe *next = MakeRow(std::min<int>(index, int(FSlots.size()) - 1));
        // While the box that asked about the delete still holds the activation, no widget has
        // the focus: the window's own focus widget is the one that takes it once the window is
        // active again.
        const auto focused = [this] {
            QWidget *focus = QApplication::focusWidget();
            return focus ? focus : window()->focusWidget();
        };
        // Straight to the row next to the deleted one, unless the focus is in it already: the
        // list taking the focus on the way would scroll a long list to its top.
        const QWidget *focus = focused();
        const bool sent = focus != next && !next->isAncestorOf(focus);
        if (sent) {
            ShowInSight(next);
            next->setFocus();
        }
        // The delete cannot be undone, and the field the focus lands on has nothing of the
        // user's last steps to undo: Ctrl+Z there would take back typing of long ago in a row
        // the user did not touch. A row sent the focus hands it on to its first field only once
        // it has it, which is after the box is gone: every field of the row forgets.
        ForgetUndoHistory(focused());
        if (sent)
            for (QWidget *field : next->findChildren<QWidget *>())
                ForgetUndoHistory(field);
    }
    if (FOnStripesChanged)
        FOnStripesChanged(this);
}

bool TkyRepeatStripeContainer::FreeLastRowQuietly(bool unbindFirst)
{
    while (!FSlots.isEmpty() && !FSlots.last().Row)
        FSlots.removeLast();
    if (FRepeatStripes.isEmpty()) {
        FSlots.clear();
        return false;
    }
    FSlots.removeLast();
    TkyRepeatStripe *row = FRepeatStripes.takeLast();
    if (FRepeatStripes.isEmpty())
        FFirstChild = nullptr;
    if (unbindFirst)
        row->UnassignControls();
    delete row;
    return true;
}

void TkyRepeatStripeContainer::SorszámFrissítés()
{
    for (TkyRepeatStripe *row : std::as_const(FRepeatStripes))
        row->UpdateSorszám();
    if (FOnSorszámUpdate)
        FOnSorszámUpdate(this);
}

void TkyRepeatStripeContainer::SetMinimumStripeCount(int value)
{
    FMinimumStripeCount = value;
    UpdateButtons();
}

void TkyRepeatStripeContainer::SetMaximumStripeCount(int value)
{
    FMaximumStripeCount = value;
    UpdateButtons();
}

void TkyRepeatStripeContainer::SetButtonsVisible(bool value)
{
    if (value == FButtonsVisible)
        return;
    FButtonsVisible = value;
    UpdateButtons();
}

void TkyRepeatStripeContainer::AlignStripe()
{
    int sum = 0;
    for (const TRowSlot &slot : std::as_const(FSlots))
        sum += slot.Row ? slot.Row->height() : slot.Height;
    if (sum != height())
        IncreaseHeightBy(sum - height());
}

void TkyRepeatStripeContainer::IncreaseHeightBy(int increaseBy)
{
    TkyStripe::IncreaseHeightBy(increaseBy);
    StackSubStripes();
}

void TkyRepeatStripeContainer::StackSubStripes()
{
    int top = 0;
    bool moved = false;
    for (TRowSlot &slot : FSlots) {
        if (TkyRepeatStripe *row = slot.Row) {
            if (row->y() != top) {
                row->move(row->x(), top);
                moved = true;
            }
            slot.Height = row->height();
        }
        top += slot.Height;
    }
    // A row that came near the screen shows, one that went far hides.
    if (moved)
        if (IStripePaper *paper = IStripePaper::Of(this))
            paper->RepairSoon();
}

void TkyRepeatStripeContainer::ArrangeSubStripes()
{
    StackSubStripes();
    // Every control of a row after every control of the row above, each row keeping its own
    // order (a row made later would come last otherwise).
    QWidget *previous = nullptr;
    for (TkyRepeatStripe *row : std::as_const(FRepeatStripes)) {
        const QList<QWidget *> controls = TabControlsInside(row);
        if (controls.isEmpty())
            continue;
        ChainTabOrder(previous, controls);
        previous = controls.last();
    }
}

void TkyRepeatStripeContainer::ChainRow(int index)
{
    if (index < 0 || index >= FRepeatStripes.size())
        return;
    TkyRepeatStripe *row = FRepeatStripes.at(index);
    const QList<QWidget *> controls = TabControlsInside(row);
    if (controls.isEmpty())
        return;
    // Whichever way the controls go, the rest of the row goes behind them.
    const auto tuck = qScopeGuard([row, last = controls.last()] { TuckNoFocusWidgets(last, row); });
    // The rows' controls run together, row after row: the row's go right after the row above.
    for (int above = index - 1; above >= 0; --above) {
        const QList<QWidget *> before = TabControlsInside(FRepeatStripes.at(above));
        if (!before.isEmpty()) {
            ChainTabOrder(before.last(), controls);
            return;
        }
    }
    // The first row with controls: before the row below, which then moves after it.
    for (qsizetype below = index + 1; below < FRepeatStripes.size(); ++below) {
        const QList<QWidget *> after = TabControlsInside(FRepeatStripes.at(below));
        if (!after.isEmpty()) {
            ChainTabOrder(after.last(), controls);
            ChainTabOrder(controls.last(), after);
            return;
        }
    }
}

void TkyRepeatStripeContainer::UpdateButtons()
{
    const bool atBound = FButtonsVisible && AtListBound();
    const bool add = FButtonsVisible && (CanAddItem() || atBound);
    const bool remove = FButtonsVisible && CanDeleteItem();
    const QString bound = atBound ? BoundMessage() : QString();
    for (TkyRepeatStripe *row : std::as_const(FRepeatStripes)) {
        QToolButton *button = row->AddButton();
        button->setVisible(add);
        // At the bound the button says why it adds nothing; its own hint comes back after.
        const QVariant own = button->property(kOwnAddHint);
        if (atBound) {
            if (!own.isValid())
                button->setProperty(kOwnAddHint, button->toolTip());
            button->setToolTip(bound);
        } else if (own.isValid()) {
            button->setToolTip(own.toString());
            button->setProperty(kOwnAddHint, QVariant());
        }
        row->DeleteButton()->setVisible(remove);
    }
}

void TkyRepeatStripeContainer::AddButtonClick(TkyRepeatStripe *row)
{
    if (AtListBound()) {
        ShowInformation(BoundMessage());
        return;
    }
    IkyXMLHandlerComponent *item = AddItemAfter(row);
    if (!item)
        return;
    TkyRepeatStripe *newRow = ContinueStripe(row, item);
    newRow->AssignControls();
    // The click is the user's in this window, and the typing that follows is for the new row: a
    // question answered before (a delete's) may have left the window without the activation where
    // no window manager hands it back, and the keys would reach no field.
    if (QWidget *top = window(); top && top->isVisible() && !top->isActiveWindow())
        top->activateWindow();
    // A long list's paper may have hidden the new row as far from the screen while the rows were
    // laid out (it stood at the list's top until it was stacked): a hidden row takes no focus,
    // and the window's focus would stay with the row a delete gave it.
    ShowInSight(newRow);
    newRow->setFocus();
}

bool TkyRepeatStripeContainer::ConfirmDelete(TkyRepeatStripe *row)
{
    const IkyXMLHandlerComponent *item = row->NodeHandler();
    if (item && item->Changed() && !FDeleteWarningNaming.isEmpty())
        return ConfirmDropNamedData(FDeleteWarningNaming);
    return true;
}

void TkyRepeatStripeContainer::DeleteButtonClick(TkyRepeatStripe *row)
{
    if (!ConfirmDelete(row))
        return;
    FDeleteRequested = true;
    // The row goes once its own button's click has been handled.
    QPointer<TkyRepeatStripe> guarded = row;
    QMetaObject::invokeMethod(
        this,
        [this, guarded] {
            if (guarded)
                DeleteSubStripe(guarded);
        },
        Qt::QueuedConnection);
}

void TkyRepeatStripeContainer::DeleteSubStripe(TkyRepeatStripe *row)
{
    // Looked at again: the row may have been unbound, or the list changed, since the click.
    if (!row->NodeHandler() || SlotOf(row) < 0 || !CanDeleteItem()) {
        FDeleteRequested = false;
        return;
    }
    IkyXMLHandlerComponent *item = row->NodeHandler();
    // Nothing the row installed may outlive it: unbound before it is freed, freed before its
    // item goes.
    row->UnassignControls();
    RemoveSubStripe(row);
    FDeleteRequested = false;
    RemoveItem(item);
    UpdateButtons();
}

#include "moc_kyrepeatstripecontainer.cpp"
