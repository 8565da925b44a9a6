#pragma once

#include "framework/controls/framedboxes.h"

#include <functional>
#include <optional>

// A month and a day in five framed boxes, mm–dd, read and written in the XML Schema's gMonthDay
// form "--MM-DD". The middle box is fixed: it shows an en dash and gives "-" to the value.
//
// Like the compact date, every read of its value from outside a change notification also tells
// the bound handlers and fires OnChange. A stored value that is not of the gMonthDay form (four
// characters or fewer, or without the leading "--") goes to the boxes as it is, and reading gives
// it back unchanged until the user edits the boxes, so opening a document never rewrites it.
class TkyDateMonthDay : public TFramedBoxes
{
    Q_OBJECT
public:
    explicit TkyDateMonthDay(QWidget *parent = nullptr);

    QString GetXMLValue() override;
    void SetXMLValue(const QString &value) override;

    // Fired after every change notification, once the bound handlers have been told.
    void SetOnChange(std::function<void(QObject *sender)> value) { FOnChange = std::move(value); }

protected:
    void Change() override;

private:
    // The value of the boxes: "--" and the five cells, or empty.
    QString MonthDayValue() const;

    bool FRunningOnChange = false;
    bool FFilling = false;
    std::function<void(QObject *sender)> FOnChange;
    std::optional<QString> FStored; // the value set, while the boxes show what it showed
    QString FShown;                 // what the boxes showed when FStored was set
};
