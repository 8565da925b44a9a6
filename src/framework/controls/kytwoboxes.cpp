/*
 * Sets the column count to two before AfterConstruction runs.
 */
#include "framework/controls/kytwoboxes.h"

TkyTwoBoxes::TkyTwoBoxes(QWidget *parent)
    : TFramedBoxes(parent)
{
    SetColCount(2);
    AfterConstruction();
}

#include "moc_kytwoboxes.cpp"
