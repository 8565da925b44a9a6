#include "framework/controls/kypanel.h"

#include "framework/controls/printable.h"

#include <QPainter>

TkyPanel::TkyPanel(QWidget *parent)
    : QWidget(parent)
    , FPrintSettings(new TPrintable(
          this, [this](QPainter *painter, int x, int y) { DoPrintTo(painter, x, y); }))
{}

void TkyPanel::DoPrintTo(QPainter *painter, int x, int y)
{
    if (!IsVisibleForPrinting(this))
        return;
    painter->save();
    painter->translate(x, y);
    for (QObject *child : children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (!control || control->isWindow())
            continue;
        if (IPrintable *printable = PrintableOf(control))
            printable->PrintTo(painter, control->x(), control->y());
    }
    painter->restore();
}
