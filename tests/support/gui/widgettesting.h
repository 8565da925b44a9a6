#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Shows a window and waits until it is the active one, so focus and key events reach it.
inline void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Runs the queued close-up and clean-up of a list control's drop-down list.
template<class ListControl>
void settleDropList(const ListControl &control)
{
    for (int i = 0; i < 10 && control.DropList(); ++i)
        QCoreApplication::processEvents();
}

// Clicks a row of an open drop-down list, as the user chooses it.
template<class ListControl>
void chooseDropListLine(ListControl &control, int row)
{
    QAbstractItemView *view = control.DropList()->view();
    const QRect item = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    settleDropList(control);
}
