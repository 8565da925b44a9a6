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

QString TkyTEAOR::BoxesXMLValue() const
{
    // Always four characters, four blanks for empty boxes. A stored code the boxes show
    // otherwise (one longer than the boxes, an empty one) is read back as stored until the user
    // edits the boxes.
    return BoxesValue().left(kCodeLength).leftJustified(kCodeLength, u' ');
}

void TkyTEAOR::keyPressEvent(QKeyEvent *event)
{
    const QString before = GetXMLValue();
    TFramedBoxes::keyPressEvent(event);
    if (GetXMLValue() != before)
        emit TextChanged();
}

#include "moc_kyteaor.cpp"
