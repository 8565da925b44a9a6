/*
 * Sets the column count to four before AfterConstruction runs.
 */
#include "framework/controls/kyzipnohandler.h"

TkyZipNoHandler::TkyZipNoHandler(QWidget *parent)
    : TFramedBoxes(parent)
{
    SetColCount(4);
    AfterConstruction();
}

#include "moc_kyzipnohandler.cpp"
