/*
 * Sets up a ten-cell date and guards its reads and notifications with one flag, so that a handler
 * reading the value does not start another notification.
 */
#include "framework/controls/kydatesimple.h"

#include <QScopedValueRollback>

using namespace Qt::Literals::StringLiterals;

TkyDateSimple::TkyDateSimple(QWidget *parent)
    : TFramedBoxes(parent)
{
    SetColCount(10);
    SetCellToFixedValue(4, u'–', u'-');
    SetCellToFixedValue(7, u'–', u'-');
    SetDefaultColWidth(12);
    SetDefaultRowHeight(24);
    QFont tahoma(u"Tahoma"_s);
    tahoma.setPixelSize(13);
    setFont(tahoma);
    resize(width(), 24);
    AfterConstruction();
}

void TkyDateSimple::Change()
{
    // Puts back the earlier value on return, so a nested Change leaves the flag set for the outer
    // one.
    const QScopedValueRollback<bool> running(FRunningOnChange, true);
    TFramedBoxes::Change();
}

QString TkyDateSimple::GetXMLValue()
{
    const QString value = TFramedBoxes::GetXMLValue();
    if (!FRunningOnChange)
        Change();
    return value;
}

#include "moc_kydatesimple.cpp"
