/*
 * Turns the application's key and wheel events into scrolling of one paper, through the functions
 * in FTarget. SetEnabled puts the filter on the application object or takes it off; while it is
 * on, eventFilter sees an event before its receiver does, and returning true keeps it from the
 * receiver. The filter first leaves alone what is not its business, then splits into a key branch,
 * decided by the focus, and a wheel branch, decided by the pointer.
 */
#include "framework/paper/paperscrollhook.h"

#include "framework/controls/kymemowithlist.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace {

// Rounds to nearest, as the platform's MulDiv does.
int mulDiv(int number, int numerator, int denominator)
{
    // The product is taken in 64 bits so that it cannot overflow before the division. Half the
    // denominator is added away from zero: 601 * 3 / 4 gives (1803 + 2) / 4 = 451. The denominator
    // must be positive.
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = denominator / 2;
    return int(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

} // namespace

TPaperScrollHook::TPaperScrollHook(TTarget target, QObject *parent)
    : QObject(parent)
    , FTarget(std::move(target))
{}

TPaperScrollHook::~TPaperScrollHook()
{
    SetEnabled(false);
}

void TPaperScrollHook::SetEnabled(bool enabled)
{
    // Enabling twice would move the filter ahead of those installed since, so a call that changes
    // nothing ends here.
    if (enabled == FEnabled)
        return;
    FEnabled = enabled;
    if (enabled)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void TPaperScrollHook::SetWheelStep(int multiplier, int divisor)
{
    // eventFilter divides by the divisor; a zero leaves the former step in force.
    if (divisor == 0)
        return;
    FWheelMultiplier = multiplier;
    FWheelDivisor = divisor;
}

bool TPaperScrollHook::FocusInView() const
{
    QWidget *focus = QApplication::focusWidget();
    // A widget is not its own ancestor: focus on the view itself does not count.
    return focus && FTarget.View && FTarget.View->isAncestorOf(focus);
}

void TPaperScrollHook::ScrollActiveControlInView()
{
    if (FocusInView())
        FTarget.ScrollInView(QApplication::focusWidget());
}

bool TPaperScrollHook::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyRelease && type != QEvent::KeyPress && type != QEvent::Wheel)
        return false;
    QWidget *view = FTarget.View;
    if (!view)
        return false;
    QWidget *focus = QApplication::focusWidget();
    if (qobject_cast<QComboBox *>(focus))
        return false;
    if (auto *memo = qobject_cast<TkyMemoWithList *>(focus); memo && memo->AttachmentListOpen())
        return false;
    QWidget *mainForm = FTarget.MainForm ? FTarget.MainForm() : nullptr;
    if (!mainForm || QApplication::activeWindow() != mainForm)
        return false;

    if (type == QEvent::KeyRelease || type == QEvent::KeyPress) {
        // A key goes to the focused control first, then up its parents: act once.
        if (watched != focus)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (type == QEvent::KeyPress) {
            // The press only scrolls and still reaches the control, so the character is typed; the
            // paging and jumping keys act on release.
            if (!key->text().isEmpty() && key->text().at(0).isPrint())
                ScrollActiveControlInView();
            return false;
        }
        if (!FocusInView())
            return false;
        const int h = view->height();
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        switch (key->key()) {
        case Qt::Key_PageUp:
            FTarget.VertScrollBy(-mulDiv(h, 3, 4));
            return true;
        case Qt::Key_PageDown:
            FTarget.VertScrollBy(mulDiv(h, 3, 4));
            return true;
        case Qt::Key_End:
            if (ctrl) {
                // The distance still left, as the target scrolls by a difference: range 2000 at
                // position 500 gives 1500.
                FTarget.VertScrollBy(FTarget.VertScrollRange() - FTarget.VertScrollPosition());
                return true;
            }
            ScrollActiveControlInView();
            return false;
        case Qt::Key_Home:
            if (ctrl) {
                FTarget.VertScrollBy(-FTarget.VertScrollPosition());
                return true;
            }
            ScrollActiveControlInView();
            return false;
        default:
            return false;
        }
    }

    // The wheel goes to the widget under the pointer: the pointer's place decides.
    auto *wheel = static_cast<QWheelEvent *>(event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || (widget != view && !view->isAncestorOf(widget)))
        return false;
    const QPoint global = wheel->globalPosition().toPoint();
    QWidget *paper = FTarget.Paper;
    if (paper && paper->rect().contains(paper->mapFromGlobal(global))) {
        const QPoint angle = wheel->angleDelta();
        // A wheel reporting only sideways movement still counts. With the step 1 / 2 a delta of
        // 120 gives -60, towards the top.
        const int delta = angle.y() != 0 ? angle.y() : angle.x();
        // C++ division truncates toward zero.
        const int step = -(delta * FWheelMultiplier / FWheelDivisor);
        if (wheel->modifiers() & Qt::ShiftModifier)
            FTarget.HorzScrollBy(step);
        else
            FTarget.VertScrollBy(step);
        return true;
    }
    // Over the list the list scrolls itself.
    QWidget *list = FTarget.List;
    if (list && list->rect().contains(list->mapFromGlobal(global)))
        return false;
    return true;
}
