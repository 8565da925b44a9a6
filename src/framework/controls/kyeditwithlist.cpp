/*
 * Turns keys, clicks and pointer moves over an edit into opening its list, and paints the button
 * and a focus frame over it. An input handler either consumes its event or hands it on to TkyEdit,
 * so typing and placing the caret work as usual; ButtonVisible and the read-only state decide
 * which.
 */
#include "framework/controls/kyeditwithlist.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

TkyEditWithList::TkyEditWithList(QWidget *parent)
    : TkyWithList<TkyEdit>(parent)
{}

TkyEditWithList::~TkyEditWithList() = default;

void TkyEditWithList::AnnounceDropDown()
{
    emit BeforeDropDown();
}

void TkyEditWithList::SetReadOnly(bool value)
{
    setReadOnly(value);
    setCursor(value ? Qt::ArrowCursor : Qt::IBeamCursor);
}

bool TkyEditWithList::OnButton(int x, bool inclusive) const
{
    // A press asks exclusively and a move inclusively: with the button's left edge at 180, x = 180
    // already shows the arrow, while a press opens the list from 181 on.
    const int left = ButtonRect().left();
    return inclusive ? x >= left : x > left;
}

void TkyEditWithList::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Down && (isReadOnly() || ButtonVisible())) {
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
        (isReadOnly() || (ButtonVisible() && OnButton(x, false)))) {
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
    if (ButtonVisible() && OnButton(qRound(event->position().x()), true)) {
        SetInButton(true);
        event->accept();
        return;
    }
    SetInButton(false);
    TkyEdit::mouseMoveEvent(event);
}

void TkyEditWithList::InButtonChanged(bool value)
{
    // The arrow over the button, the edit's own cursor again off it.
    if (value) {
        // Read at the moment of entering, so a cursor set earlier by SetReadOnly comes back on
        // leaving.
        FOriginalCursor = cursor();
        setCursor(Qt::ArrowCursor);
    } else {
        setCursor(FOriginalCursor);
    }
}

void TkyEditWithList::paintEvent(QPaintEvent *event)
{
    // Comes first, so that the button and the focus frame lie over the edit's own painting.
    TkyEdit::paintEvent(event);
    if (!ButtonVisible() && !(isReadOnly() && hasFocus()))
        return;
    QPainter painter(this);
    if (ButtonVisible())
        DrawButton(painter);
    if (isReadOnly() && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        QRect area = FormattingRect().adjusted(1, 1, -1, -1);
        focus.rect = area;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

#include "moc_kyeditwithlist.cpp"
