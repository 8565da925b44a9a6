#pragma once

#include <QDate>
#include <QString>

// The date of a free place-and-date text such as "Budapest, 2024. május 15.": a four-digit year,
// the month as a number, an upper-case Roman numeral or a Hungarian month name or its
// abbreviation (matched without regard to case by its first three letters, accents included), and
// a day of one or two digits right after the month. The year is the four-digit number that stands
// right before such a month and day, so a postal code before the date or a number after it is not
// taken for part of the date. A date may also be written without separators: seven or eight
// digits, the year, the month and the day's two digits ("20240515"). True and date set when a real
// calendar date was found; false otherwise, and date is then left as it was.
bool ExtractDate(const QString &text, QDate &date);
