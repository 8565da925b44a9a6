#include "framework/paper/kyrepeatstripecontainer.h"

#include "framework/alrovatlist.h"
#include "framework/controls/printable.h"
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
#include <QToolButton>

#include <algorithm>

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
    while (!FRepeatStripes.isEmpty())
        delete FRepeatStripes.takeLast();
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
    if (FRepeatStripes.isEmpty())
        return;
    const int count = ItemCount();
    bool added = false;
    {
        // Rows made here are stacked, their buttons set, numbered and announced once, after the
        // last: each of these walks every row, so row by row a long list would cost its square.
        const QScopedValueRollback<bool> batch(FAddingRows, true);
        // Every row its item, in order; a row already showing its item is left as it is.
        for (int i = 0; i < count; ++i) {
            IkyXMLHandlerComponent *item = Item(i);
            if (i >= FRepeatStripes.size()) {
                TkyRepeatStripe *row = ContinueStripe(LastChild(), item);
                added = true;
                if (assigned)
                    row->AssignControls();
                continue;
            }
            TkyRepeatStripe *row = FRepeatStripes.at(i);
            if (row->NodeHandler() == item)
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
    while (FRepeatStripes.size() > std::max(count, 1)) {
        TkyRepeatStripe *row = FRepeatStripes.last();
        row->UnassignControls();
        RemoveSubStripe(row);
    }
    if (count == 0 && FRepeatStripes.first()->NodeHandler())
        FRepeatStripes.first()->UnassignControls();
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
    if (FRepeatStripes.size() >= count)
        return;
    {
        const QScopedValueRollback<bool> batch(FAddingRows, true);
        while (FRepeatStripes.size() < count)
            if (!ContinueStripe(LastChild(), nullptr))
                break;
    }
    PlaceRows();
    AfterRowsChanged(true);
}

void TkyRepeatStripeContainer::AssignControls()
{
    TkyStripe::AssignControls();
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
    return FRepeatStripes.size() < FMaximumStripeCount;
}

bool TkyRepeatStripeContainer::CanDeleteItem() const
{
    return FRepeatStripes.size() > FMinimumStripeCount;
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
    const qsizetype index = FRepeatStripes.indexOf(row);
    InsertSubStripe(index < 0 ? 0 : int(index) + 1, newRow);
    return newRow;
}

void TkyRepeatStripeContainer::AddSubStripe(TkyRepeatStripe *subStripe)
{
    if (subStripe && !FRepeatStripes.contains(subStripe))
        InsertSubStripe(int(FRepeatStripes.size()), subStripe);
}

void TkyRepeatStripeContainer::InsertSubStripe(int position, TkyRepeatStripe *subStripe)
{
    if (position < FRepeatStripes.size()) {
        FRepeatStripes.removeOne(subStripe);
        FRepeatStripes.insert(std::min<qsizetype>(position, FRepeatStripes.size()), subStripe);
    } else {
        FRepeatStripes.append(subStripe);
    }
    FFirstChild = FRepeatStripes.first(); // the field only: the row is listed already
    ChainRow(int(FRepeatStripes.indexOf(subStripe)));
    if (FAddingRows)
        return;
    PlaceRows();
    AfterRowsChanged(true);
}

void TkyRepeatStripeContainer::RemoveSubStripe(TkyRepeatStripe *subStripe)
{
    const qsizetype index = FRepeatStripes.indexOf(subStripe);
    if (index < 0)
        return;
    FRepeatStripes.removeAt(index);
    if (!FRepeatStripes.isEmpty())
        FFirstChild = FRepeatStripes.first();
    else if (FFirstChild == subStripe)
        FFirstChild = nullptr;
    delete subStripe; // its controls leave the chain: its neighbours' meet
    PlaceRows();
    UpdateButtons();
    if (FDeleteRequested && !FRepeatStripes.isEmpty()) {
        TkyRepeatStripe *next =
            FRepeatStripes.at(std::min<qsizetype>(index, FRepeatStripes.size() - 1));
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
    if (FRepeatStripes.isEmpty())
        return false;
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
    for (const TkyRepeatStripe *row : std::as_const(FRepeatStripes))
        sum += row->height();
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
    for (TkyRepeatStripe *row : std::as_const(FRepeatStripes)) {
        if (row->y() != top) {
            row->move(row->x(), top);
            moved = true;
        }
        top += row->height();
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
    const bool add = FButtonsVisible && CanAddItem();
    const bool remove = FButtonsVisible && CanDeleteItem();
    for (TkyRepeatStripe *row : std::as_const(FRepeatStripes)) {
        row->AddButton()->setVisible(add);
        row->DeleteButton()->setVisible(remove);
    }
}

void TkyRepeatStripeContainer::AddButtonClick(TkyRepeatStripe *row)
{
    IkyXMLHandlerComponent *item = AddItemAfter(row);
    if (!item)
        return;
    TkyRepeatStripe *newRow = ContinueStripe(row, item);
    newRow->AssignControls();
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
    if (!row->NodeHandler() || !FRepeatStripes.contains(row) || !CanDeleteItem()) {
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
