#include "framework/controls/kymemowithlist.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TkyMemoWithList::TkyMemoWithList(QWidget *parent)
    : TkyWithList<TkyMemo>(parent) // tracks the mouse: the button lies outside the viewport
{}

TkyMemoWithList::~TkyMemoWithList() = default;

void TkyMemoWithList::AnnounceDropDown()
{
    emit BeforeDropDown();
}

void TkyMemoWithList::SetReadOnly(bool value)
{
    setReadOnly(value);
    viewport()->setCursor(value ? Qt::ArrowCursor : Qt::IBeamCursor);
}

bool TkyMemoWithList::OnButton(const QMouseEvent *event) const
{
    const QPoint at = mapFromGlobal(event->globalPosition().toPoint());
    return ButtonVisible() && ButtonRect().contains(at);
}

void TkyMemoWithList::keyPressEvent(QKeyEvent *event)
{
    // Down alone moves the caret between the lines, so the list wants Alt with it.
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier &&
        (isReadOnly() || ButtonVisible())) {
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
    if (event->button() == Qt::LeftButton && isReadOnly()) {
        OpenByMouse();
        event->accept();
        return;
    }
    TkyMemo::mousePressEvent(event);
}

void TkyMemoWithList::mouseMoveEvent(QMouseEvent *event)
{
    SetInButton(false); // the viewport's events: the button lies beside it
    TkyMemo::mouseMoveEvent(event);
}

bool TkyMemoWithList::event(QEvent *event)
{
    // Mouse events on the memo itself (its border and the button) never reach the mouse handlers
    // of a scroll area, which serve its viewport.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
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
    if (event->type() == QEvent::Paint && ButtonVisible()) {
        QPainter painter(this);
        DrawButton(painter);
    }
    return result;
}

#include "moc_kymemowithlist.cpp"
