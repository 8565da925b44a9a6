/*
 * Gives the memo the same kind of drop-down list, adapted to a scroll area whose text sits in a
 * viewport. Mouse input therefore comes in two ways: the handlers serve the viewport, while
 * event() serves the memo's own border and button and also paints the button. Both ways, and
 * Alt+Down, end in DropListDown, which opens the list after BeforeDropDown has run. ListCloseUp
 * then takes the choice and queues FreeDropList to thaw the look and delete the list.
 */
#include "framework/ui/kymemowithlist.h"

#include "framework/ui/droplist.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

TkyMemoWithList::TkyMemoWithList(QWidget *parent)
    : TkyMemo(parent)
    , FDropDownWidth(width())
    , FKnownWidth(width())
    , FButtonWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) * 4 / 5)
{
    setMouseTracking(true); // the button lies outside the viewport, on the memo itself
}

TkyMemoWithList::~TkyMemoWithList()
{
    // The QPointer is null once the list is gone, and deleting null does nothing.
    delete FComboBox.data();
}

void TkyMemoWithList::SetLines(const QStringList &value)
{
    FLines = value;
    // A single line shows no button, but DropListDown still opens the list when called.
    SetButtonVisible(FLines.size() > 1);
}

void TkyMemoWithList::SetButtonVisible(bool value)
{
    if (FButtonVisible == value)
        return;
    // Set before the margins are updated, since RightReserve depends on it.
    FButtonVisible = value;
    UpdateTextMargins(); // the text never runs under the button
    update();
}

// The list's width moves along only if it equalled the memo's last known width: 300 and 300 become
// 400 and 400, while a list of 250 stays 250.
void TkyMemoWithList::FollowWidth() const
{
    if (FKnownWidth == width())
        return;
    if (FDropDownWidth == FKnownWidth)
        FDropDownWidth = width();
    FKnownWidth = width();
}

int TkyMemoWithList::DropDownWidth() const
{
    FollowWidth();
    return FDropDownWidth;
}

void TkyMemoWithList::SetDropDownWidth(int value)
{
    // Brings the known width up to date first, so that the new value is judged against the present
    // width and not an earlier one.
    FollowWidth();
    FDropDownWidth = value;
}

void TkyMemoWithList::resizeEvent(QResizeEvent *event)
{
    TkyMemo::resizeEvent(event);
    FollowWidth();
}

void TkyMemoWithList::SetReadOnly(bool value)
{
    setReadOnly(value);
    // The text cursor belongs to the viewport, so the button beside it is not affected.
    viewport()->setCursor(value ? Qt::ArrowCursor : Qt::IBeamCursor);
}

QRect TkyMemoWithList::ButtonRect() const
{
    const QRect client = rect().adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
    return QRect(client.right() + 1 - FButtonWidth, client.top(), FButtonWidth, client.height());
}

bool TkyMemoWithList::OnButton(const QMouseEvent *event) const
{
    // The event's own position is relative to the memo or to its viewport, depending on who
    // received it; the global position maps to the memo in both cases.
    const QPoint at = mapFromGlobal(event->globalPosition().toPoint());
    return FButtonVisible && ButtonRect().contains(at);
}

QString TkyMemoWithList::ChosenValue(int index) const
{
    // Needs an index of 0 or more. With two value lines and three shown lines, index 2 gives the
    // third shown line.
    return index < FValueLines.size() ? FValueLines.at(index) : FLines.value(index);
}

// Not inline in the header, where TDropList is only declared: turning it into a QComboBox pointer
// needs the full class.
QComboBox *TkyMemoWithList::DropList() const
{
    return FComboBox;
}

void TkyMemoWithList::DropListDown()
{
    SetFreezeSelType(true);
    emit BeforeDropDown();
    delete FComboBox.data(); // a list still waiting for its clean-up
    FCBButtonDown = true;
    update();
    // FLines and the width are read only here, after the slots of BeforeDropDown had their chance
    // to change them.
    FComboBox = TDropList::Open(this, DropDownWidth(), FLines, ColorFocused(),
                                [this](int index) { ListCloseUp(index); });
}

void TkyMemoWithList::ListCloseUp(int index)
{
    // Closing without a choice gives a negative index and leaves the text alone.
    if (index >= 0) {
        SetText(ChosenValue(index));
        if (!isReadOnly())
            selectAll();
    }
    if (isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus)
        setFocus(Qt::PopupFocusReason);
    FCBButtonDown = false;
    update();
    // Deleting is put off to the event loop, because the list may still be in the middle of this
    // callback.
    QMetaObject::invokeMethod(
        this, [this] { FreeDropList(); }, Qt::QueuedConnection);
}

void TkyMemoWithList::FreeDropList()
{
    SetFreezeSelType(false);
    delete FComboBox.data();
}

void TkyMemoWithList::keyPressEvent(QKeyEvent *event)
{
    // Down alone moves the caret between the lines, so the list wants Alt with it.
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier &&
        (isReadOnly() || FButtonVisible)) {
        DropListDown();
        event->accept();
        return;
    }
    TkyMemo::keyPressEvent(event);
}

void TkyMemoWithList::OpenByMouse()
{
    if (isEnabled() && focusPolicy() != Qt::NoFocus)
        setFocus(Qt::MouseFocusReason);
    DropListDown();
}

void TkyMemoWithList::mousePressEvent(QMouseEvent *event)
{
    // In an editable memo a press on the text places the caret, so only a read-only one opens the
    // list from here.
    if (event->button() == Qt::LeftButton && isReadOnly()) {
        OpenByMouse();
        event->accept();
        return;
    }
    TkyMemo::mousePressEvent(event);
}

void TkyMemoWithList::mouseMoveEvent(QMouseEvent *event)
{
    // Moving from the button onto the viewport, a child, sends the memo no leave event, so the
    // highlight is cleared here too.
    SetInButton(false); // the viewport's events: the button lies beside it
    TkyMemo::mouseMoveEvent(event);
}

void TkyMemoWithList::leaveEvent(QEvent *event)
{
    SetInButton(false);
    TkyMemo::leaveEvent(event);
}

void TkyMemoWithList::SetInButton(bool value)
{
    if (FInCBButton == value)
        return;
    FInCBButton = value;
    update(ButtonRect());
}

bool TkyMemoWithList::event(QEvent *event)
{
    // Mouse events on the memo itself (its border and the button) never reach the mouse handlers
    // of a scroll area, which serve its viewport.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // The second press of a quick pair arrives as a double click instead of a press, and opens the
    // list just the same.
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && (isReadOnly() || OnButton(mouse))) {
            OpenByMouse();
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
        SetInButton(OnButton(static_cast<QMouseEvent *>(event)));
        break;
    default:
        break;
    }
    const bool result = TkyMemo::event(event);
    // Drawn after the base has handled the paint event, so that the button lies on top; a painter
    // on the memo is still allowed here, as the event is still being delivered.
    if (event->type() == QEvent::Paint && FButtonVisible) {
        QPainter painter(this);
        DrawDropButton(painter, this, ButtonRect(), FCBButtonDown, FInCBButton);
    }
    return result;
}
