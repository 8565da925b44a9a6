#pragma once

#include <QWidget>

class TPrintable;

// A plain container of the document pages. It prints no background of its own, only its direct
// children that print, each at its own place.
class TkyPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TkyPanel(QWidget *parent = nullptr);

    TPrintable *PrintSettings() const { return FPrintSettings; }
    void DoPrintTo(QPainter *painter, int x, int y);

private:
    TPrintable *FPrintSettings; // owned (a Qt child)
};
