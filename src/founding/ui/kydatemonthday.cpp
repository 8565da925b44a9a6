/*
 * Edits a month and day in boxes while its value carries the "--" prefix that the boxes leave out.
 * Setting a value fills the boxes silently, remembers the text if they cannot reproduce it, then
 * notifies once; reading returns that text for as long as the boxes are unchanged.
 */
#include "founding/ui/kydatemonthday.h"

#include <QFont>
#include <QScopedValueRollback>

using namespace Qt::Literals::StringLiterals;

TkyDateMonthDay::TkyDateMonthDay(QWidget *parent)
    : TFramedBoxes(parent)
{
    SetColCount(5);
    SetDefaultColWidth(12);
    SetDefaultRowHeight(24);
    SetCellToFixedValue(2, u'\u2013', u'-');
    QFont font(u"Times New Roman"_s);
    font.setPixelSize(16);
    setFont(font);
    resize(width(), 24);
    AfterConstruction();
}

QString TkyDateMonthDay::MonthDayValue() const
{
    const QString boxes = BoxesValue();
    return boxes.isEmpty() ? QString() : u"--"_s + boxes;
}

QString TkyDateMonthDay::GetXMLValue()
{
    QString value;
    if (FStored && BoxesValue() == FShown)
        value = *FStored;
    else {
        FStored.reset();
        value = MonthDayValue();
    }
    // The value is computed before notifying, and a handler that reads it during the notification
    // skips this call, which would otherwise recurse without end.
    if (!FRunningOnChange)
        Change();
    return value;
}

void TkyDateMonthDay::SetXMLValue(const QString &value)
{
    // "--02-29" is shown as "02-29", filling the five cells; "--02" has only four characters and
    // stays whole.
    const QString shown = value.size() > 4 && value.startsWith(u"--"_s) ? value.mid(2) : value;
    FStored.reset();
    {
        // The boxes are filled first, telling nobody: the one notification below reads the
        // value as it was set.
        const QScopedValueRollback<bool> filling(FFilling, true);
        ShowValue(shown, std::nullopt);
    }
    if (MonthDayValue() != value) {
        FStored = value;
        FShown = BoxesValue();
    }
    Change();
}

void TkyDateMonthDay::Change()
{
    if (FFilling)
        return;
    const QScopedValueRollback<bool> running(FRunningOnChange, true);
    TFramedBoxes::Change();
    if (FOnChange)
        FOnChange(this);
}

#include "moc_kydatemonthday.cpp"
