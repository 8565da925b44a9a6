/*
 * Adds a drop-down list to the edit, painting and hit-testing its own button. A key or a mouse
 * press leads to DropListDown, which lets BeforeDropDown refill the lines and then opens the list
 * with ListCloseUp as its callback. Closing writes the chosen value, and a queued FreeDropList
 * later thaws the look and deletes the list. The list's width is kept in step with the edit's by
 * FollowWidth, which the resize handler and the width accessors share.
 */
#include "framework/ui/kyeditwithlist.h"

#include "framework/ui/droplist.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

// Both widths start equal, so the list follows the edit until another width is set. The button's
// width is a whole number: an extent of 17 gives 68 / 5 = 13.
TkyEditWithList::TkyEditWithList(QWidget *parent)
    : TkyEdit(parent)
    , FDropDownWidth(width())
    , FKnownWidth(width())
    , FButtonWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) * 4 / 5)
{
    setMouseTracking(true);
}

TkyEditWithList::~TkyEditWithList()
{
    delete FComboBox.data();
}

void TkyEditWithList::SetLines(const QStringList &value)
{
    FLines = value;
    LinesChanged();
}

void TkyEditWithList::LinesChanged()
{
    SetButtonVisible(FLines.size() > 1);
}

void TkyEditWithList::SetButtonVisible(bool value)
{
    if (FButtonVisible == value)
        return;
    // RightReserve answers from this flag, so it must be set before the margins are updated.
    FButtonVisible = value;
    UpdateTextMargins(); // the text never runs under the button
    update();
}

// Const because DropDownWidth needs it, hence the mutable fields. With both widths at 100, a
// resize to 150 makes the list 150; a list set to 200 stays 200, but follows again once the edit
// itself has been seen at 200.
void TkyEditWithList::FollowWidth() const
{
    if (FKnownWidth == width())
        return;
    if (FDropDownWidth == FKnownWidth)
        FDropDownWidth = width();
    FKnownWidth = width();
}

int TkyEditWithList::DropDownWidth() const
{
    FollowWidth();
    return FDropDownWidth;
}

void TkyEditWithList::SetDropDownWidth(int value)
{
    // Catch up first, or the new value would be compared with an old width: known 100, real 150,
    // value 100 would turn into 150 at the next look.
    FollowWidth();
    FDropDownWidth = value;
}

void TkyEditWithList::resizeEvent(QResizeEvent *event)
{
    TkyEdit::resizeEvent(event);
    // A hidden widget gets its resize event only when shown, which is why the accessors call
    // FollowWidth too.
    FollowWidth();
}

void TkyEditWithList::SetReadOnly(bool value)
{
    setReadOnly(value);
    setCursor(value ? Qt::ArrowCursor : Qt::IBeamCursor);
}

QRect TkyEditWithList::ButtonRect() const
{
    const QRect client = rect().adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
    // QRect::right() is the last column inside, hence the + 1. An edit 100 wide with a border of 1
    // and a button of 13 gives columns 86 to 98.
    return QRect(client.right() + 1 - FButtonWidth, client.top(), FButtonWidth, client.height());
}

// Hovering counts the leftmost column as button and a press does not; the height is not looked at.
bool TkyEditWithList::OnButton(int x, bool inclusive) const
{
    const int left = ButtonRect().left();
    return inclusive ? x >= left : x > left;
}

// The index must not be negative; ListCloseUp checks that. Past the end of both lists the value is
// empty.
QString TkyEditWithList::ChosenValue(int index) const
{
    return index < FValueLines.size() ? FValueLines.at(index) : FLines.value(index);
}

void TkyEditWithList::DropListDown()
{
    SetFreezeSelType(true);
    // Directly connected slots run before emit returns, so the lines and the width they set are
    // the ones the list opens with.
    emit BeforeDropDown();
    ShowDropList();
}

void TkyEditWithList::ShowDropList()
{
    delete FComboBox.data(); // a list still waiting for its clean-up
    FCBButtonDown = true;
    update();
    FComboBox = TDropList::Open(this, DropDownWidth(), FLines, ColorFocused(),
                                [this](int index) { ListCloseUp(index); });
}

void TkyEditWithList::ListCloseUp(int index)
{
    // A negative index means that nothing was chosen, and the text stays.
    if (index >= 0) {
        SetText(ChosenValue(index));
        if (!isReadOnly())
            selectAll();
    }
    if (isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus)
        setFocus(Qt::PopupFocusReason);
    FCBButtonDown = false;
    update();
    // The list may still be running the code that called back, so it is deleted from the event
    // loop. With this as context the call is dropped if the edit dies first.
    QMetaObject::invokeMethod(
        this, [this] { FreeDropList(); }, Qt::QueuedConnection);
}

void TkyEditWithList::FreeDropList()
{
    SetFreezeSelType(false);
    delete FComboBox.data();
}

void TkyEditWithList::keyReleaseEvent(QKeyEvent *event)
{
    // A read-only edit opens even without a button. Modifiers are not looked at.
    if (event->key() == Qt::Key_Down && (isReadOnly() || FButtonVisible)) {
        update();
        DropListDown();
        event->accept();
        return;
    }
    TkyEdit::keyReleaseEvent(event);
}

void TkyEditWithList::mousePressEvent(QMouseEvent *event)
{
    const int x = qRound(event->position().x());
    if (event->button() == Qt::LeftButton &&
        (isReadOnly() || (FButtonVisible && OnButton(x, false)))) {
        if (isEnabled() && focusPolicy() != Qt::NoFocus)
            setFocus(Qt::MouseFocusReason);
        update();
        DropListDown();
        event->accept();
        return;
    }
    TkyEdit::mousePressEvent(event);
}

void TkyEditWithList::mouseMoveEvent(QMouseEvent *event)
{
    if (FButtonVisible && OnButton(qRound(event->position().x()), true)) {
        SetInButton(true);
        event->accept();
        return;
    }
    SetInButton(false);
    TkyEdit::mouseMoveEvent(event);
}

void TkyEditWithList::leaveEvent(QEvent *event)
{
    SetInButton(false);
    TkyEdit::leaveEvent(event);
}

void TkyEditWithList::SetInButton(bool value)
{
    // Besides saving repaints this protects FOriginalCursor: a second entry would store the arrow
    // as the cursor to restore.
    if (FInCBButton == value)
        return;
    FInCBButton = value;
    if (value) {
        FOriginalCursor = cursor();
        setCursor(Qt::ArrowCursor);
    } else {
        setCursor(FOriginalCursor);
    }
    update(ButtonRect());
}

void TkyEditWithList::paintEvent(QPaintEvent *event)
{
    // The base paints first, so that the button and the focus frame end up on top of it.
    TkyEdit::paintEvent(event);
    if (!FButtonVisible && !(isReadOnly() && hasFocus()))
        return;
    QPainter painter(this);
    if (FButtonVisible)
        DrawButton(painter);
    if (isReadOnly() && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        QRect area = FormattingRect().adjusted(1, 1, -1, -1);
        focus.rect = area;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void TkyEditWithList::DrawButton(QPainter &painter) const
{
    DrawDropButton(painter, this, ButtonRect(), FCBButtonDown, FInCBButton);
}
