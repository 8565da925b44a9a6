/*
 * Sets up twelve cells with fixed dashes at 2 and 5, leaving ten digits.
 */
#include "framework/controls/kyfirmregno.h"

TkyFirmRegNo::TkyFirmRegNo(QWidget *parent)
    : TFramedBoxes(parent)
{
    SetColCount(12);
    SetCellToFixedValue(2, u'–', QChar());
    SetCellToFixedValue(5, u'–', QChar());
    AfterConstruction();
}

#include "moc_kyfirmregno.cpp"
