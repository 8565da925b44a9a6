#include "framework/paper/oiletpaper.h"

#include "framework/controls/printable.h"
#include "framework/paper/kyrepeatstripe.h"
#include "framework/paper/kyrepeatstripecontainer.h"
#include "framework/paper/kystripe.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

TOiletPaper::TOiletPaper(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    viewport()->setPalette(palette);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    resize(width(), 200);
    FPaper = QRect(FBorderAroundPaper, FBorderAroundPaper, 800, height() - 2 * FBorderAroundPaper);
    UpdateBorder();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now != viewport() && viewport()->isAncestorOf(now))
            ScrollControlInView(now);
    });
}

TOiletPaper::~TOiletPaper()
{
    for (auto it = FEntries.cbegin(); it != FEntries.cend(); ++it)
        disconnect(it->Destroyed);
    for (auto it = FTaken.cbegin(); it != FTaken.cend(); ++it) {
        disconnect(it->Destroyed);
        auto *stripe = const_cast<TkyStripe *>(it.key());
        if (stripe->parentWidget() == viewport())
            stripe->setParent(it->Owner);
    }
}

void TOiletPaper::StripeResized()
{
    AlignPaper();
    ForceRepairStripePosition();
}

int TOiletPaper::StripeTag(const TkyStripe *stripe) const
{
    return FEntries.value(stripe).Tag;
}

void TOiletPaper::Adopt(TkyStripe *stripe)
{
    Entry &entry = FEntries[stripe];
    if (!entry.Destroyed)
        entry.Destroyed = connect(stripe, &QObject::destroyed, this, [this, stripe] {
            FStripes.removeOne(stripe);
            FEntries.remove(stripe);
        });
    if (stripe->parentWidget() != viewport()) {
        Taken &taken = FTaken[stripe];
        taken.Owner = stripe->parentWidget();
        if (!taken.Destroyed)
            taken.Destroyed = connect(stripe, &QObject::destroyed, this,
                                      [this, stripe] { FTaken.remove(stripe); });
        const bool explicitlyHidden =
            stripe->isHidden() && stripe->testAttribute(Qt::WA_WState_ExplicitShowHide);
        stripe->setParent(viewport());
        // A new parent hides a widget; the stripe keeps the visibility it had.
        if (!explicitlyHidden)
            stripe->show();
    }
    FMaxStripeHeight = std::max(FMaxStripeHeight, stripe->height());
}

void TOiletPaper::Forget(TkyStripe *stripe)
{
    auto found = FEntries.find(stripe);
    if (found != FEntries.end()) {
        disconnect(found->Destroyed);
        FEntries.erase(found);
    }
}

void TOiletPaper::AddStripe(TkyStripe *stripe)
{
    if (!stripe || FStripes.contains(stripe))
        return;
    FStripes.append(stripe);
    Adopt(stripe);
}

void TOiletPaper::AddStripeAfter(TkyStripe *stripeToAdd, TkyStripe *afterStripe)
{
    if (!stripeToAdd || FStripes.contains(stripeToAdd))
        return;
    const qsizetype index = FStripes.indexOf(afterStripe);
    if (index < 0)
        FStripes.append(stripeToAdd);
    else
        FStripes.insert(index + 1, stripeToAdd);
    Adopt(stripeToAdd);
}

void TOiletPaper::ExtractStripe(TkyStripe *stripe)
{
    if (FStripes.removeOne(stripe))
        Forget(stripe);
}

void TOiletPaper::AlignPaper()
{
    if (!FAlignmentEnabled)
        return;
    int y = FBorderAroundPaper + FPadding.top();
    const int x = FPadding.left() + FBorderAroundPaper - horizontalScrollBar()->value();
    for (qsizetype i = 0; i < FStripes.size(); ++i) {
        TkyStripe *stripe = FStripes.at(i);
        // The first stripe's top margin would only push the paper's content down.
        if (i > 0 && stripe->AlignWithMargins())
            y += stripe->Margins().top();
        Entry &entry = FEntries[stripe];
        // An aligned stripe keeps its place here; the repair moves it when it is near.
        stripe->move(x, entry.Tag == 0 ? y : stripe->y());
        entry.Tag = y;
        y += stripe->height() + (stripe->AlignWithMargins() ? stripe->Margins().bottom() : 0);
        FMaxStripeHeight = std::max(FMaxStripeHeight, stripe->height());
    }
    RepairStripePosition();
    FPaper.setHeight(y + FPadding.bottom());
    UpdateBorder();
}

void TOiletPaper::RepairStripePosition()
{
    QScrollBar *bar = verticalScrollBar();
    if (bar->value() == FPreviousVScrollPosition)
        return;
    // Rows made for the screen grow their list and lay the paper out again, which asks for a
    // repair: it is done here, once the rows stand, with the rows they moved into sight.
    if (FRepairing) {
        FRepairAgain = true;
        return;
    }
    const QScopedValueRollback<bool> repairing(FRepairing, true);
    for (int round = 0; round < 8; ++round) {
        FRepairAgain = false;
        FRowsWanted.clear();
        RepairStripesOnce();
        bool made = false;
        for (const TRowsWanted &wanted : std::as_const(FRowsWanted))
            if (wanted.List && wanted.List->MakeRowsWithin(wanted.Top, wanted.Bottom) > 0)
                made = true;
        FRowsWanted.clear();
        if (!made && !FRepairAgain) {
            ReleaseFarRowsSoon();
            return;
        }
        FPreviousVScrollPosition = -1;
    }
    // Still growing: the rest once the current event is handled.
    RepairSoon();
}

void TOiletPaper::RepairStripesOnce()
{
    QScrollBar *bar = verticalScrollBar();
    const int p = bar->maximum() > bar->minimum() ? bar->value() : 0;
    // The whole screen's height, so that a stripe is ready before a taller window shows it.
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int h = screen ? screen->geometry().height() : 0;
    const int m = FMaxStripeHeight;
    auto near = [h, m](int top) { return -m < top && top < h + m; };
    // A far stripe that holds the focus stays shown (out of sight): hiding it would hand the
    // focus to another control, and the paper would scroll back to that one.
    const QWidget *focus = QApplication::focusWidget();
    for (TkyStripe *stripe : std::as_const(FStripes)) {
        const int tag = FEntries.value(stripe).Tag;
        if (near(tag - p) || near(stripe->y()) || (focus && stripe->isAncestorOf(focus))) {
            stripe->move(stripe->x(), tag - p);
            stripe->setVisible(true);
            RepairRows(FEntries[stripe], stripe, h, focus);
        } else {
            stripe->setVisible(false);
        }
    }
    FPreviousVScrollPosition = bar->value();
}

void TOiletPaper::RepairRows(Entry &entry, TkyStripe *stripe, int h, const QWidget *focus)
{
    if (!entry.ListsKnown) {
        entry.Lists.clear();
        if (auto *list = qobject_cast<TkyRepeatStripeContainer *>(stripe))
            entry.Lists.append(list);
        else
            for (TkyRepeatStripeContainer *list : ListsWithin(stripe))
                entry.Lists.append(list);
        entry.ListsKnown = true;
    }
    for (const QPointer<TkyRepeatStripeContainer> &list : std::as_const(entry.Lists))
        if (list && !list->isHidden() && stripe->isAncestorOf(list))
            RepairListRows(list, h, focus);
}

void TOiletPaper::RepairListRows(TkyRepeatStripeContainer *list, int h, const QWidget *focus)
{
    const int top = list->mapTo(viewport(), QPoint()).y();
    // The rows not made yet within the same band are made once the repair is done.
    if (list->MakesRowsWhenShown())
        FRowsWanted.append({list, -h - top, 2 * h - top});
    for (TkyRepeatStripe *row : list->RepeatStripes()) {
        const int rowTop = top + row->y();
        // A screen's height on either side: Tab and the wheel never reach a hidden row.
        if ((rowTop + row->height() > -h && rowTop < 2 * h) ||
            (focus && row->isAncestorOf(focus))) {
            ShowInSight(row);
            // The lists within a row shown: their rows near the screen too.
            for (TkyRepeatStripeContainer *inner : ListsWithin(row))
                if (!inner->isHidden())
                    RepairListRows(inner, h, focus);
        } else {
            HideOutOfSight(row);
        }
    }
}

namespace {

// The lists of a stripe of the paper: the stripe itself if it is one, then those within it.
QList<TkyRepeatStripeContainer *> ListsOfStripe(TkyStripe *stripe)
{
    QList<TkyRepeatStripeContainer *> lists = ListsWithin(stripe);
    if (auto *list = qobject_cast<TkyRepeatStripeContainer *>(stripe))
        lists.prepend(list);
    return lists;
}

// Every row of the list made, and of the lists within its rows.
void MakeEveryRow(TkyRepeatStripeContainer *list)
{
    list->MakeAllRows();
    const QList<TkyRepeatStripe *> rows = list->RepeatStripes();
    for (TkyRepeatStripe *row : rows)
        for (TkyRepeatStripeContainer *inner : ListsWithin(row))
            MakeEveryRow(inner);
}

// The row of the list that holds the handler made, and within it the row of the list inside
// that holds it, down to the handler's own; false when no item of the list holds it.
bool MakeRowsHolding(TkyRepeatStripeContainer *list, const IkyXMLHandlerComponent *handler)
{
    if (!list->MakesRowsWhenShown())
        return false;
    TkyRepeatStripe *row = list->MakeRowOf(handler);
    if (!row)
        return false;
    for (TkyRepeatStripeContainer *inner : ListsWithin(row))
        if (MakeRowsHolding(inner, handler))
            break;
    return true;
}

} // namespace

qsizetype TOiletPaper::StripeIndexHolding(const QWidget *widget) const
{
    for (const QWidget *at = widget; at; at = at->parentWidget())
        if (const auto *stripe = qobject_cast<const TkyStripe *>(at))
            if (const qsizetype index = FStripes.indexOf(stripe); index >= 0)
                return index;
    return -1;
}

void TOiletPaper::MakeAllRows()
{
    for (TkyStripe *stripe : std::as_const(FStripes)) {
        for (TkyRepeatStripeContainer *list : ListsOfStripe(stripe))
            MakeEveryRow(list);
    }
    ForceRepairStripePosition();
}

void TOiletPaper::MeasureRowsForPrint()
{
    for (TkyStripe *stripe : std::as_const(FStripes)) {
        for (TkyRepeatStripeContainer *list : ListsOfStripe(stripe))
            list->MeasureRowsForPrint();
    }
    ForceRepairStripePosition();
}

void TOiletPaper::FreeRowsKeptForPrint()
{
    for (TkyStripe *stripe : std::as_const(FStripes)) {
        for (TkyRepeatStripeContainer *list : ListsOfStripe(stripe))
            list->FreeRowsKeptForPrint();
    }
}

namespace {

// Gives back the rows of the list (whose top stands at top on the screen) farther than reach
// from the screen of height h, and so in the lists within the rows that stay.
int ReleaseRowsFarFrom(TkyRepeatStripeContainer *list, int top, int h, int reach)
{
    int released = 0;
    if (list->MakesRowsWhenShown())
        released += list->ReleaseRowsOutside(-reach - top, h + reach - top);
    const QList<TkyRepeatStripe *> rows = list->RepeatStripes();
    for (TkyRepeatStripe *row : rows)
        for (TkyRepeatStripeContainer *inner : ListsWithin(row))
            released += ReleaseRowsFarFrom(inner, top + inner->mapTo(list, QPoint()).y(), h, reach);
    return released;
}

} // namespace

int TOiletPaper::ReleaseFarRows()
{
    QScrollBar *bar = verticalScrollBar();
    const int p = bar->maximum() > bar->minimum() ? bar->value() : 0;
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int h = screen ? screen->geometry().height() : 0;
    int released = 0;
    for (TkyStripe *stripe : std::as_const(FStripes)) {
        Entry &entry = FEntries[stripe];
        if (!entry.ListsKnown) {
            entry.Lists.clear();
            if (auto *list = qobject_cast<TkyRepeatStripeContainer *>(stripe))
                entry.Lists.append(list);
            else
                for (TkyRepeatStripeContainer *list : ListsWithin(stripe))
                    entry.Lists.append(list);
            entry.ListsKnown = true;
        }
        // Where the stripe stands on the screen: a far one is not moved while it is hidden.
        const int stripeTop = entry.Tag - p;
        for (const QPointer<TkyRepeatStripeContainer> &list : std::as_const(entry.Lists))
            if (list && (list == stripe || stripe->isAncestorOf(list)))
                released += ReleaseRowsFarFrom(
                    list, stripeTop + (list == stripe ? 0 : list->mapTo(stripe, QPoint()).y()), h,
                    FarRowsBand * h);
    }
    return released;
}

void TOiletPaper::ReleaseFarRowsSoon()
{
    if (FReleasePosted)
        return;
    FReleasePosted = true;
    // Once the current event is handled: a row is never freed under one of its own handlers.
    QTimer::singleShot(0, this, [this] {
        FReleasePosted = false;
        // Not while a box or a popup is open over the paper: the row that opened it may be far.
        if (!FReleasesFarRows || QApplication::activeModalWidget() ||
            QApplication::activePopupWidget())
            return;
        ReleaseFarRows();
    });
}

void TOiletPaper::MakeRowOf(const IkyXMLHandlerComponent *handler)
{
    for (TkyStripe *stripe : std::as_const(FStripes)) {
        for (TkyRepeatStripeContainer *list : ListsOfStripe(stripe))
            if (MakeRowsHolding(list, handler))
                return;
    }
}

void TOiletPaper::ForceRepairStripePosition()
{
    FPreviousVScrollPosition = -1;
    RepairStripePosition();
    // A stripe bound or grown may hold lists it did not hold before: looked for once the current
    // event is handled, however many repairs it brings.
    RepairSoon();
}

void TOiletPaper::RepairSoon()
{
    if (FRepairPosted)
        return;
    FRepairPosted = true;
    QTimer::singleShot(0, this, [this] {
        FRepairPosted = false;
        for (Entry &entry : FEntries)
            entry.ListsKnown = false;
        FPreviousVScrollPosition = -1;
        RepairStripePosition();
    });
}

void TOiletPaper::SetVScrollPos(int newPos)
{
    verticalScrollBar()->setValue(newPos);
    RepairStripePosition();
}

void TOiletPaper::VertScrollBy(int delta)
{
    SetVScrollPos(verticalScrollBar()->value() + delta);
}

void TOiletPaper::HorzScrollBy(int delta)
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + delta);
}

int TOiletPaper::VertScrollPosition() const
{
    return verticalScrollBar()->value();
}

int TOiletPaper::VertScrollRange() const
{
    return verticalScrollBar()->maximum();
}

void TOiletPaper::ScrollToPosition(int position)
{
    SetVScrollPos(position);
    ForceRepairStripePosition();
}

void TOiletPaper::ScrollControlInView(QWidget *control)
{
    if (!control || !viewport()->isAncestorOf(control))
        return;
    constexpr int margin = 8; // room left around the control when the view must move
    const QRect view = viewport()->rect();
    QRect rect(control->mapTo(viewport(), QPoint(0, 0)), control->size());
    // A stripe far from the screen is hidden where it stood when it was last near: its controls
    // stand where its place on the paper puts them.
    for (TkyStripe *stripe : std::as_const(FStripes))
        if (stripe->isHidden() && (stripe == control || stripe->isAncestorOf(control))) {
            const QScrollBar *bar = verticalScrollBar();
            const int p = bar->maximum() > bar->minimum() ? bar->value() : 0;
            rect.moveTop(FEntries.value(stripe).Tag - p +
                         (stripe == control ? 0 : control->mapTo(stripe, QPoint()).y()));
            break;
        }
    auto distance = [margin](int top, int bottom, int viewTop, int viewBottom) {
        if (top < viewTop || bottom - top > viewBottom - viewTop)
            return top - viewTop -
                   std::min(margin, std::max(0, viewBottom - viewTop - (bottom - top)));
        if (bottom > viewBottom)
            return bottom - viewBottom + std::min(margin, std::max(0, top - viewTop));
        return 0;
    };
    const int dx = distance(rect.left(), rect.right(), view.left(), view.right());
    const int dy = distance(rect.top(), rect.bottom(), view.top(), view.bottom());
    if (dx != 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    if (dy != 0)
        SetVScrollPos(verticalScrollBar()->value() + dy);
}

void TOiletPaper::SetBorderAroundPaper(int value)
{
    if (value == FBorderAroundPaper)
        return;
    FBorderAroundPaper = value;
    FPaper.moveTo(value, value);
    UpdateBorder();
}

void TOiletPaper::SetPaperWidth(int value)
{
    if (value == FPaper.width())
        return;
    FPaper.setWidth(value);
    UpdateBorder();
}

void TOiletPaper::UpdateBorder()
{
    FBorder = QRect(0, 0, FPaper.width() + 2 * FBorderAroundPaper,
                    FPaper.height() + 2 * FBorderAroundPaper);
    UpdateScrollRanges();
    viewport()->update();
}

void TOiletPaper::UpdateScrollRanges()
{
    const QSize area = viewport()->size();
    verticalScrollBar()->setPageStep(area.height());
    verticalScrollBar()->setRange(0, std::max(0, FBorder.bottom() + 1 - area.height()));
    horizontalScrollBar()->setPageStep(area.width());
    horizontalScrollBar()->setRange(0, std::max(0, FBorder.right() + 1 - area.width()));
}

void TOiletPaper::scrollContentsBy(int dx, int dy)
{
    // What is shown moves with the content; hidden stripes are placed by the repair when they
    // come near, and keep only their horizontal place in step.
    for (TkyStripe *stripe : std::as_const(FStripes)) {
        if (dy != 0 && !stripe->isHidden())
            stripe->move(stripe->x() + dx, stripe->y() + dy);
        else if (dx != 0)
            stripe->move(stripe->x() + dx, stripe->y());
    }
    viewport()->update();
    RepairStripePosition();
}

void TOiletPaper::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const QRect sheet =
        FPaper.translated(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(sheet.adjusted(0, 0, -1, -1));
}

void TOiletPaper::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TOiletPaper::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRanges();
}

#include "moc_oiletpaper.cpp"
