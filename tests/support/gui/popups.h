#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QString>
#include <QStringList>
#include <QWidget>

// What stands open over the pages of areas: the application's popup windows (drop-down lists,
// completers, menus, tooltips) and any list shown inside an area (a proposal list stands on a
// page as a child widget), each as "class name". Empty when nothing is open.
inline QStringList visiblePopups(const QList<QWidget *> &areas)
{
    const auto named = [](const QWidget *widget) {
        return QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName();
    };
    QStringList open;
    if (const QWidget *active = QApplication::activePopupWidget())
        open << named(active);
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() &&
            (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip) &&
            !open.contains(named(window)))
            open << named(window);
    for (const QWidget *area : areas)
        for (const QAbstractItemView *list : area->findChildren<QAbstractItemView *>())
            if (list->isVisible())
                open << named(list);
    return open;
}
