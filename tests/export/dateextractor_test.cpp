#include "export/dateextractor.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {
namespace export_dateextractor_test {

using namespace Qt::Literals::StringLiterals;

TEST(ExtractDate, ReadsHungarianDatesAndRefusesTheRest)
{
    struct Case
    {
        QString text;
        QDate expected; // invalid: no date
    };
    const QDate may15(2024, 5, 15);
    const Case cases[] = {
        {u"Budapest, 2024. május 15."_s, may15},
        {u"2024.05.15"_s, may15},
        {u"2024. V. 15."_s, may15},
        {u"2024. máj. 15."_s, may15},
        {u"2024. MÁJUS 15."_s, may15},
        {u"2024-05-15"_s, may15},
        {u"2024. május hó 15. napján"_s, may15},
        {u"2024. 5. 1"_s, QDate(2024, 5, 1)},
        {u"Pécs, 2023. XII. 31."_s, QDate(2023, 12, 31)},
        {u"2024. II. 29."_s, QDate(2024, 2, 29)},
        {u"2024. Április 2."_s, QDate(2024, 4, 2)},
        // Without separators: the year, the month, the day's two digits.
        {u"20240515"_s, may15},
        {u"Budapest, 20240515"_s, may15},
        {u"2024515"_s, may15},
        {u"20241301"_s, {}},
        {u"20240230"_s, {}},
        {u"202405"_s, {}},
        {u"202405151"_s, {}},
        // The day is the number right after the month, not the text's last digits.
        {u"Budapest, 2024. május 15. napján, 3 példányban"_s, may15},
        // A postal code before the date is not the year.
        {u"1051 Budapest, 2024. május 15."_s, may15},
        {u"1051 Budapest, Fő utca 2., 2024. április 3."_s, QDate(2024, 4, 3)},
        {u"2023. II. 29."_s, {}},
        {u"2024. XIII. 1."_s, {}},
        {u"2024. február 30."_s, {}},
        {u"2024. v. 15."_s, {}}, // Roman numerals count in upper case only
        {u"2024. majus 15."_s, {}},
        {u"2024. 13. 1."_s, {}},
        {u"2024."_s, {}},
        {u"2024. május"_s, {}},
        {u"2024. május 123."_s, {}},
        {u"2024. . 15."_s, {}},
        {u"Budapest, május 15."_s, {}},
        {u"Budapest"_s, {}},
        {QString(), {}},
    };
    for (const Case &c : cases) {
        const QDate sentinel(1999, 9, 9);
        QDate date = sentinel;
        const bool found = ExtractDate(c.text, date);
        EXPECT_EQ(found, c.expected.isValid()) << c.text.toStdString();
        EXPECT_EQ(date, found ? c.expected : sentinel) << c.text.toStdString();
    }
}

} // namespace export_dateextractor_test
} // namespace
