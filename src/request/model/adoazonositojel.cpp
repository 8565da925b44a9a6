/*
 * Tests Hungarian tax identifiers and tax numbers held in XML nodes. The static tests work on any
 * text; the state queries apply them to a changed value and put an error on its field when it
 * fails. The foreign variants add no test of their own. Comparing an identifier with a date is a
 * separate call that the state query does not make.
 */
#include "request/model/adoazonositojel.h"

#include "framework/fieldvaluechecks.h"
#include "request/model/datum.h"
#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

// The value of an ASCII digit; -1 for anything else.
int digitAt(const QString &text, int index)
{
    // An index past the end counts as no digit, so callers may read short text without checking
    // its length first.
    if (index >= text.size())
        return -1;
    const QChar ch = text.at(index);
    return ch >= u'0' && ch <= u'9' ? ch.unicode() - u'0' : -1;
}

} // namespace

bool TAdóazonosítóJel::IsValidTaxId(const QString &text, bool checksumCheck)
{
    if (!IsValidTaxIdPattern(text))
        return false;
    // Without the checksum, matching the pattern is enough.
    if (!checksumCheck)
        return true;
    const QString trimmed = text.trimmed();
    if (trimmed.size() != 10 || trimmed.at(0) != u'8')
        return false;
    int sum = 0;
    for (int i = 0; i < 9; ++i) {
        const int digit = digitAt(trimmed, i);
        if (digit < 0)
            return false;
        // Weights run from 1 to 9 from the left. For 812345678 the sum is 248, and 248 % 11 = 6,
        // so 8123456786 passes.
        sum += (i + 1) * digit;
    }
    // A remainder of 10 equals no digit: such a number is never issued.
    return sum % 11 == digitAt(trimmed, 9);
}

bool TAdóazonosítóJel::CheckAgainstDátum(const TDátum *dátum) const
{
    if (!dátum)
        return false;
    const std::optional<QDate> date = dátum->TryGetDate();
    if (!date)
        return false;
    const QString text = NodeText();
    int days = 0;
    for (int i = 1; i <= 5; ++i) {
        const int digit = digitAt(text, i);
        if (digit < 0)
            return false;
        // Builds the day count from the left, skipping the leading digit: 00031 gives 31, which is
        // 1 February 1867.
        days = days * 10 + digit;
    }
    return QDate(1867, 1, 1).addDays(days) == *date;
}

void TAdóazonosítóJel::Build()
{
    TkyParentedNodeHandler::Build();
    SetXMLInput(true);
}

// FCheckEnabled turns the whole test off; FChecksumCheck turns off just the check digit part.
void TAdóazonosítóJel::DoQueryState()
{
    // Marked on its field too, not only in the page's state icon.
    if (Changed() && FCheckEnabled && !IsValidTaxId(NodeText(), FChecksumCheck))
        SetFieldError(this, u"Hiányosan vagy hibásan van kitöltve az adóazonosító jel mező.\r\n"
                            u"A megadott azonosító jel nem felel meg a képzési szabályoknak.\r\n"
                            u"Kérem ellenőrizze a bevitt adatok helyességét!"_s);
    TkyParentedNodeHandler::DoQueryState();
}

void TKülföldiAdóazonosítóJel::Build()
{
    TkyParentedNodeHandler::Build();
    SetXMLInput(true);
}

bool TAdószám::IsValidTaxNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    // The last three characters count towards this length but are not examined further.
    if (trimmed.size() != 11)
        return false;
    static constexpr int weights[7] = {9, 7, 3, 1, 9, 7, 3};
    int sum = 0;
    for (int i = 0; i < 7; ++i) {
        const int digit = digitAt(trimmed, i);
        if (digit < 0)
            return false;
        sum += weights[i] * digit;
    }
    const int check = digitAt(trimmed, 7);
    // The outer % 10 turns a 10 into 0 when the sum is a multiple of ten. For 1234567 the sum is
    // 144, so the eighth digit must be 6.
    return check >= 0 && (10 - sum % 10) % 10 == check;
}

void TAdószám::Build()
{
    TkyParentedNodeHandler::Build();
    SetXMLInput(true);
}

void TAdószám::DoQueryState()
{
    // A changed value that is now empty fails the length test and is marked as well.
    if (Changed() && !IsValidTaxNumber(NodeText()))
        SetFieldError(this, u"Hiányosan vagy hibásan van kitöltve az adószám mező.\r\n"
                            u"A megadott szám nem felel meg a képzési szabályoknak.\r\n"
                            u"Kérem ellenőrizze a bevitt adatok helyességét!"_s);
    TkyParentedNodeHandler::DoQueryState();
}

void TKülföldiAdószám::Build()
{
    TkyParentedNodeHandler::Build();
    SetXMLInput(true);
}

} // namespace request
