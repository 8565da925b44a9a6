#include "framework/controls/kyteaor.h"

#include "framework/controls/printable.h"

#include <QKeyEvent>

namespace {

constexpr int kCodeLength = 4;

} // namespace

TkyTEAOR::TkyTEAOR(QWidget *parent)
    : TFramedBoxes(parent)
{
    SetColCount(7);
    SetCellToFixedValue(4, u'\'', QChar());
    SetFixedYear(true);
    PrintSettings()->SetPrintable(false);
    AfterConstruction();
}

void TkyTEAOR::SetFixedYear(bool value)
{
    if (FFixedYear == value)
        return;
    FFixedYear = value;
    if (value) {
        SetCellToFixedValue(5, u'2', QChar());
        SetCellToFixedValue(6, u'5', QChar());
    } else {
        SetCellToNonFixedValue(5);
        SetCellToNonFixedValue(6);
    }
}

QString TkyTEAOR::GetXMLValue()
{
    // A stored code longer than the boxes is read back whole until the user edits the boxes.
    if (KeepsValue())
        return TFramedBoxes::GetXMLValue();
    return TFramedBoxes::GetXMLValue().left(kCodeLength).leftJustified(kCodeLength, u' ');
}

void TkyTEAOR::keyPressEvent(QKeyEvent *event)
{
    TFramedBoxes::keyPressEvent(event);
    emit TextChanged();
}
