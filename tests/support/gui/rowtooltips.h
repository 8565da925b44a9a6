#pragma once

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

// The tooltip a list row shows as the pointer rests on it, empty when it shows none. The tooltip
// of the row asked before is let go first (a tooltip hides only after a while).
inline QString rowToolTip(QAbstractItemView *view, int row)
{
    if (QToolTip::isVisible()) {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
            return QToolTip::text(); // still shown: the caller sees the old tooltip
    }
    const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
