/*
 * Shows one of four state pictures and keeps the tooltip under its own control. A state change
 * stores the value, schedules a repaint and calls the callback; painting picks the picture by
 * state from a cache tied to the widget's size. Entering shows the hint, leaving hides it, and
 * Qt's own tooltip event is swallowed.
 */
#include "framework/controls/kystatusthumbnail.h"

#include "framework/controls/kyicons.h"

#include <QEvent>
#include <QPainter>
#include <QToolTip>

#include <limits>

TkyStatusThumbnail::TkyStatusThumbnail(QWidget *parent)
    : QWidget(parent)
{
    resize(32, 32);
}

void TkyStatusThumbnail::SetKYState(TkyState value)
{
    if (value == FKYState)
        return;
    // Only schedules the paint, which runs later and so sees the state stored below.
    update();
    FKYState = value;
    if (FOnAfterStatusChange)
        FOnAfterStatusChange(this);
}

void TkyStatusThumbnail::SetKYStateAndHint(TkyState value, const QString &hint)
{
    // Collects both changes, so the callback runs once, after state and hint are both in place.
    bool changed = false;
    if (value != FKYState) {
        update();
        FKYState = value;
        changed = true;
    }
    if (hint != toolTip()) {
        setToolTip(hint);
        // A hint already on screen would keep its old text; an empty new one hides it.
        if (underMouse())
            ShowHint();
        changed = true;
    }
    if (changed && FOnAfterStatusChange)
        FOnAfterStatusChange(this);
}

void TkyStatusThumbnail::paintEvent(QPaintEvent *)
{
    // FRenderedSize starts invalid, so the first paint always renders. The state's number is the
    // array index.
    if (FRenderedSize != size()) {
        for (int state = kysIrrelevant; state <= kysError; ++state)
            FRenderedBitmaps[size_t(state)] = RenderIcon(StateIconName(TkyState(state)), size());
        FRenderedSize = size();
    }
    QPainter painter(this);
    painter.drawImage(0, 0, FRenderedBitmaps[size_t(FKYState)]);
}

void TkyStatusThumbnail::ShowHint()
{
    // At once, and for as long as the pointer stays.
    if (toolTip().isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(mapToGlobal(QPoint(0, height())), toolTip(), this, rect(),
                           std::numeric_limits<int>::max());
}

void TkyStatusThumbnail::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    ShowHint();
}

void TkyStatusThumbnail::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    QToolTip::hideText();
}

bool TkyStatusThumbnail::event(QEvent *event)
{
    // The hint already shows from the moment the pointer entered.
    if (event->type() == QEvent::ToolTip)
        return true;
    return QWidget::event(event);
}

#include "moc_kystatusthumbnail.cpp"
