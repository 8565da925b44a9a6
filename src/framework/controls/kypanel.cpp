/*
 * Hands printing on to the panel's children through the callback registered with TPrintable; a
 * panel not visible for printing prints none of them.
 */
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
    if (IsVisibleForPrinting(this))
        PrintChildren(this, painter, x, y);
}

#include "moc_kypanel.cpp"
