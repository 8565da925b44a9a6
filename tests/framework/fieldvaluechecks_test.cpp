/*
 * Pins down, mostly with tables of literal values, which texts the field checks accept, what the
 * currency and public space lists answer, and how registration and tax numbers are rewritten.
 * Table rows hold plain literals that the loops turn into QString, with a trace naming the row on
 * failure. Patterns are checked for compiling by index, while the free functions are judged only
 * by their results. No test prepares anything for another, so they can run in any order.
 */
#include "framework/fieldvaluechecks.h"

#include <gtest/gtest.h>

#include "support/hangguard.h"

namespace {
namespace framework_fieldvaluechecks_test {

using namespace Qt::Literals::StringLiterals;

namespace {

using Check = bool (*)(const QString &);

// The passing sample is the stem for the refused variants: a test appends one thing to it, so a
// refusal can be put down to that addition alone.
struct NamedCheck
{
    const char *name;
    Check check;
    const char16_t *passing; // a value the check accepts
};

// The line break test covers only the checks with a row here; a new pattern without one is still
// compiled, but no value is tried on it.
const NamedCheck patternChecks[] = {
    {"IsValidEmail", IsValidEmail, u"kovacs.j@ugyved-iroda.hu"},
    {"IsValidPercentage", IsValidPercentage, u"99.25"},
    {"IsCurrencyCodeFormat", IsCurrencyCodeFormat, u"HUF"},
    {"IsValidEUID", IsValidEUID, u"HUOCCSZ.01-23-456789"},
    {"IsValidDomainName", IsValidDomainName, u"localhost"},
    {"MatchesWebAddressPattern", MatchesWebAddressPattern, u"www.ceg.hu"},
    {"IsValidCompanyRegistrationNumber", IsValidCompanyRegistrationNumber, u"0109123456"},
    {"IsValidTaxIdPattern", IsValidTaxIdPattern, u"8123456789"},
    {"IsValidCompanyNumberForm00", IsValidCompanyNumberForm00, u"0100123456"},
    {"IsDigitString", IsDigitString, u"1234567890123456789"},
    {"IsCountryCodeFormat", IsCountryCodeFormat, u"HU"},
    {"IsValidIdentifierText", IsValidIdentifierText, u"12/A"},
    {"IsAlphanumeric", IsAlphanumeric, u"Ép1"},
    {"IsAlphanumericAlt", IsAlphanumericAlt, u"B"},
    {"IsDottedAlphanumeric", IsDottedAlphanumeric, u"1.em"},
    {"IsDottedAlphanumericAlt", IsDottedAlphanumericAlt, u"12."},
};

} // namespace

TEST(FieldValueChecks, EveryPatternCompilesAndRefusesATrailingLineBreak)
{
    for (int i = 0; i < FieldValueChecks::PatternCount; ++i) {
        // The conversion needs the enumerators to run from 0 without gaps up to PatternCount. A
        // failure prints the index, not a name.
        const auto pattern = FieldValueChecks::Pattern(i);
        EXPECT_TRUE(FieldValueChecks::Instance().Regex(pattern).isValid()) << i;
    }
    // "$" matches before a final line break and "." stops at one, so only the whole-value rule
    // keeps these out; CR alone and the line separator count as line breaks too.
    const QString lineBreaks[] = {u"\n"_s, u"\r\n"_s, u"\r"_s, u"\u2028"_s};
    for (const NamedCheck &c : patternChecks) {
        SCOPED_TRACE(c.name);
        const QString value = QString::fromUtf16(c.passing);
        // The bare sample has to pass first, or a check that refuses everything would satisfy the
        // refusals below.
        EXPECT_TRUE(c.check(value));
        for (const QString &lineBreak : lineBreaks)
            EXPECT_FALSE(c.check(value + lineBreak)) << qPrintable(value + lineBreak);
        EXPECT_FALSE(c.check(value + QChar(0xD800))); // a lone surrogate has no UTF-8 form
    }
}

TEST(FieldValueChecks, PatternTestsAcceptOnlyWholeValues)
{
    struct Case
    {
        Check check;
        const char16_t *value;
        bool passes;
    };
    // Many refused rows sit one step from an accepted value. Registration numbers 0109123456 and
    // 2023123456 pass, so 2109123456 fails on its first pair, 21, and 0124123456 on its second,
    // 24. Among percentages 101 is too large and 050 has a leading zero.
    const Case cases[] = {
        {IsValidPercentage, u"100", true},
        {IsValidPercentage, u"0.5", true},
        {IsValidPercentage, u"7", true},
        {IsValidPercentage, u"100.0", false}, // "100" alone matches first
        {IsValidPercentage, u"101", false},
        {IsValidPercentage, u"050", false},
        {IsValidPercentage, u"1,5", false},
        {IsValidPercentage, u"12.", false},
        {IsValidPercentage, u"", false},
        {IsValidEmail, u"a.b_c@x-y.sub.example.hu", true},
        {IsValidEmail, u"kovacs@localhost", false},
        {IsValidEmail, u"kovacs@ceg.hu ", false},
        {IsValidEmail, u"kovacs@ceg.h-u", false},
        {IsValidEmail, u"kovács@ceg.hu", false},
        {IsCurrencyCodeFormat, u"huf", false},
        {IsCurrencyCodeFormat, u"HU", false},
        {IsCurrencyCodeFormat, u"ABC", true},
        {IsCurrencyCodeFormat, u"HUFF", false},
        {IsValidEUID, u"hUOCCSZ.01-23-456789", false},
        {IsValidEUID, u"HUO CSZ.01-23-456789", false},
        {IsValidEUID, u"HUOCCSZ.01", false},
        {IsValidCompanyRegistrationNumber, u"2023123456", true},
        {IsValidCompanyRegistrationNumber, u"2109123456", false},
        {IsValidCompanyRegistrationNumber, u"0124123456", false},
        {IsValidCompanyRegistrationNumber, u"01-09-123456", false},
        {IsValidCompanyRegistrationNumber, u"01091234567", false},
        {IsValidCompanyNumberForm00, u"0109123456", false},
        {IsValidTaxIdPattern, u"7123456789", false},
        {IsValidTaxIdPattern, u"812345678", false},
        {IsValidTaxIdPattern, u"812345678\u0663", false}, // "\d" is ASCII only
        {IsDigitString, u"12345678901234567890", false},
        {IsDigitString, u"", false},
        {IsCountryCodeFormat, u"hu", false},
        {IsCountryCodeFormat, u"HUN", false},
        {IsValidIdentifierText, u"12", true},
        {IsValidIdentifierText, u"3-5.", true},
        {IsValidIdentifierText, u"A", true},
        {IsValidIdentifierText, u"1 Ő", true},
        {IsValidIdentifierText, u"-12", false},
        {IsValidIdentifierText, u"12-", false},
        {IsValidIdentifierText, u"12/", false},
        {IsValidIdentifierText, u"12 ", false},
        {IsValidIdentifierText, u"1.A", false},
        {IsAlphanumeric, u"", false},
        {IsAlphanumeric, u"1/A", false},
        {IsAlphanumericAlt, u"1 A", false},
        {IsDottedAlphanumeric, u"2.", true},
        {IsDottedAlphanumeric, u"fsz", true},
        {IsDottedAlphanumeric, u".2", false},
        {IsDottedAlphanumericAlt, u"", false},
        {IsValidDomainName, u"a-b.c-d", true},
        {IsValidDomainName, u"-a.hu", false},
        {IsValidDomainName, u"a..hu", false},
        {IsValidDomainName, u"ceg.a-\u200C\u200Bb", true}, // allowed after a hyphen, later labels
        {IsValidDomainName, u"a-\u200C.hu", false},
        {MatchesWebAddressPattern, u"https://ceg.hu/rolunk", true},
        {MatchesWebAddressPattern, u"http://www.ceg.com?lap=1", true},
        {MatchesWebAddressPattern, u"ceg.hu/", true},
        {MatchesWebAddressPattern, u"ceg.de", false},
        {MatchesWebAddressPattern, u"ceg.hu ", false},
    };
    for (const Case &c : cases) {
        const QString value = QString::fromUtf16(c.value);
        SCOPED_TRACE(qPrintable(value));
        EXPECT_EQ(c.check(value), c.passes);
    }
}

TEST(FieldValueChecks, WebAddressStructure)
{
    struct Case
    {
        const char16_t *value;
        bool valid;
    };
    // The scheme may be missing or in capitals, and a port is allowed. A user name alone and a
    // password alone each get a row, since a check that looked at only one would let the other
    // through.
    const Case cases[] = {
        {u"www.ceg.hu", true},
        {u"http://www.ceg.hu", true},
        {u"HTTPS://CEG.HU/a/b?c=d", true},
        {u"http://ceg.hu:8080/x", true},
        {u"", true}, // the host counts as localhost
        {u"ftp://ceg.hu", false},
        {u"http://kovacs@ceg.hu", false},
        {u"http://:titok@ceg.hu", false},
        {u"http://ceg.hu/a b", false},
        {u"http://ce_g.hu", false},
        {u"http://[::1]/", false},
    };
    for (const Case &c : cases) {
        const QString value = QString::fromUtf16(c.value);
        SCOPED_TRACE(qPrintable(value));
        EXPECT_EQ(IsValidWebAddress(value), c.valid);
    }
}

TEST(FieldValueChecks, CurrencyList)
{
    const QStringList &list = FieldValueChecks::Instance().CurrencyList();
    // ASSERT rather than EXPECT, because constFirst and constLast below need a non-empty list.
    ASSERT_EQ(list.size(), 176);
    EXPECT_TRUE(list.constFirst().startsWith(u"AED="_s));
    EXPECT_TRUE(list.constLast().startsWith(u"ZWL="_s));
    // With the code leading the entry, plain QString order is order by code. A new currency goes
    // in its sorted place, and the count above changes with it.
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));

    EXPECT_TRUE(IsKnownCurrencyCode(u"HUF"_s));
    EXPECT_FALSE(IsKnownCurrencyCode(u"huf"_s));
    // ABC shows the difference between form and membership: IsCurrencyCodeFormat accepts it above,
    // yet it is not in the list.
    EXPECT_FALSE(IsKnownCurrencyCode(u"ABC"_s));
    EXPECT_FALSE(IsKnownCurrencyCode(u""_s));
    EXPECT_EQ(GetCurrencyName(u"HUF"_s), u"Forint"_s);
    EXPECT_EQ(GetCurrencyName(u"EUR"_s), u"Euró"_s);
    EXPECT_EQ(GetCurrencyName(u"USS"_s), u"Amerikai dollár"_s);
    // An unknown code gives an empty name. QString compares null and empty as equal, so either
    // would pass here.
    EXPECT_EQ(GetCurrencyName(u"huf"_s), u""_s);
}

TEST(FieldValueChecks, PublicSpaceTypes)
{
    const QStringList list = LoadPublicSpaceTypes();
    ASSERT_EQ(list.size(), 197);
    EXPECT_EQ(list.constFirst(), u"akna"_s);
    EXPECT_EQ(list.constLast(), u"zug"_s);

    // The message is compared whole, so a change to its wording or its CR LF breaks has to be made
    // here too.
    const QString head =
        u"A megadott közterület jelleg nem szerepel\r\na NAV által jóváhagyott "
        u"listán. Emiatt előfordulhat,\r\nhogy nem adják ki a cég adószámát.\r\n"_s;
    const QString tail =
        u"A NAV által elfogadott lista a súgó\r\n\"A Quintaro használata\" fejezete alatt található."_s;
    struct Case
    {
        const char16_t *value;
        bool valid;
        const char16_t *suggestions; // nullptr: no suggestion block at all
    };
    // Letter case is ignored, as Utca passes, and an empty value counts as valid. Nothing in the
    // list resembles xyz, so its message is head and tail alone.
    const Case cases[] = {
        {u"Utca", true, nullptr},
        {u"", true, nullptr},
        {u"utc", false, u"utca, utcája"}, // same rounded score: the shorter first
        {u"ter", false, u"tere, tér, játszótér, főtér, dűlőterület..."},
        {u"xyz", false, nullptr},
    };
    for (const Case &c : cases) {
        const QString value = QString::fromUtf16(c.value);
        SCOPED_TRACE(qPrintable(value));
        // Both outputs start out wrong, valid as the opposite of the expected result and the
        // message with old text, so a call that left either untouched would fail.
        bool valid = !c.valid;
        QString message = u"régi"_s;
        CheckPublicSpaceType(value, valid, message);
        EXPECT_EQ(valid, c.valid);
        if (c.valid) {
            EXPECT_TRUE(message.isEmpty());
            continue;
        }
        const QString block = c.suggestions
                                  ? u"Helyes megnevezés lehet a beírtak alapján pl:\r\n\r\n"_s +
                                        QString::fromUtf16(c.suggestions) + u"\r\n\r\n"_s
                                  : QString();
        EXPECT_EQ(message, head + block + tail);
    }
}

// The sum for ter against tere is about 1.507, of which the second e brings 1/12 + 1/16, about
// 0.146. The tolerance absorbs rounding, which depends on the order of adding.
TEST(FieldValueChecks, SimilarityFavoursEarlyCloseLettersInOrder)
{
    // t at 1: 1/1; e at 2, then 4: 1/4 + 1/12 + 1/16; r at 3: 1/9.
    EXPECT_NEAR(SimilarityScore(u"ter"_s, u"tere"_s), 1.0 + 0.25 + 1.0 / 12 + 1.0 / 16 + 1.0 / 9,
                1e-12);
    EXPECT_DOUBLE_EQ(SimilarityScore(u"tér"_s, u"ter"_s), SimilarityScore(u"ter"_s, u"ter"_s));
    EXPECT_EQ(SimilarityScore(u"ret"_s, u"tere"_s), 0.0);   // out of order
    EXPECT_EQ(SimilarityScore(u"Ter"_s, u"tere"_s), 0.0);   // letter case counts
    EXPECT_EQ(SimilarityScore(u"utcaa"_s, u"utca"_s), 0.0); // longer than the entry
    EXPECT_EQ(SimilarityScore(u"1-2"_s, u"utca"_s), 0.0);   // no letters left
    // Six or more fits: five listed, "..." straight after the fifth.
    const QString five = SuggestSimilarNames(
        u"a"_s, {u"a"_s, u"ab"_s, u"ba"_s, u"abc"_s, u"bca"_s, u"x"_s, u"abcd"_s});
    // The x has no a and drops out, leaving six fits. Names with a in first place come before ba,
    // and the shorter come first among them; bca, where a is third, is the one left off.
    EXPECT_EQ(five, u"a, ab, abc, abcd, ba..."_s);
}

TEST(FieldValueChecks, ALongFailingHostFailsAtOnce)
{
    // A host typed by the user must not stall the program while it is checked.
    const QString host = QString(u'a').repeated(5000) + u'_';
    const THangGuard guard(100); // a pattern that backtracks takes minutes
    // The underscore stands at the very end, so the host goes wrong only after 5000 acceptable
    // letters. The guard is started after the host is built, so building it does not count.
    EXPECT_FALSE(IsValidDomainName(host));
    EXPECT_FALSE(IsValidWebAddress(u"http://"_s + host));
    EXPECT_NO_HANG(guard);
    // Length is not what made the host fail: the same 5000 letters pass once a valid ending
    // follows.
    EXPECT_TRUE(IsValidDomainName(QString(u'a').repeated(5000) + u".hu"_s));
}

// A registration number is checked as its ten digits and printed as the registry prints it,
// whichever way it was kept; what is neither stays as it is.
TEST(FieldValueChecks, RegistrationNumberDigitsAndPrintedForm)
{
    // Two spellings are recognised: ten digits in a row, or hyphens after the second and fourth
    // digits. IsValidCompanyRegistrationNumber refuses the hyphens, so a stored value has to go
    // through the digits form before that check.
    const struct
    {
        const char *value, *digits, *printed;
    } cases[] = {
        {"0110045678", "0110045678", "01-10-045678"},
        {"01-10-999888", "0110999888", "01-10-999888"},
        {"01-10-99988", "01-10-99988", "01-10-99988"},
        {"0110-999888", "0110-999888", "0110-999888"},
        {"01 10 999888", "01 10 999888", "01 10 999888"},
        {"011004567", "011004567", "011004567"},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CompanyRegistrationNumberDigits(QString::fromUtf8(c.value)),
                  QString::fromUtf8(c.digits));
        EXPECT_EQ(PrintedCompanyRegistrationNumber(QString::fromUtf8(c.value)),
                  QString::fromUtf8(c.printed));
    }
}

TEST(FieldValueChecks, TaxIdentifierNormalisers)
{
    struct Case
    {
        const char *input;
        bool taxId;
        const char *taxIdResult;
        bool taxNumber;
        const char *taxNumberResult;
    };
    // A tax identifier needs ten digits beginning with 8, a tax number eleven digits, counted
    // after other characters are dropped: 12345678-1-23 gives 8 + 1 + 2 = 11. No row passes both
    // functions, as the lengths differ.
    const Case cases[] = {
        {"8123 456-789", true, "8123456789", false, "8123 456-789"},
        {"7123456789", false, "7123456789", false, "7123456789"},
        {"12345678-1-23", false, "12345678-1-23", true, "12345678123"},
        {"1234567812", false, "1234567812", false, "1234567812"},       // ten digits
        {"123456781234", false, "123456781234", false, "123456781234"}, // twelve
        {"", false, "", false, ""},
        {"adóazonosító", false, "adóazonosító", false, "adóazonosító"},
        {"８１２３４５６７８９", true, "8123456789", false,
         "８１２３４５６７８９"}, // full-width digits
        // A digit outside the basic plane is one digit, not two halves of which one is dropped.
        {"8760𝟬567022", false, "8760𝟬567022", true, "87600567022"},
        {"8760𝟬56702", true, "8760056702", false, "8760𝟬56702"},
        {"8760😀567022", true, "8760567022", false, "8760😀567022"}, // a sign, like a blank
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        // Both functions rewrite their argument in place, so each gets its own copy. On refusal
        // the text must come back exactly as typed, separators included.
        QString taxId = QString::fromUtf8(c.input);
        EXPECT_EQ(NormalizeTaxId(taxId), c.taxId);
        EXPECT_EQ(taxId, QString::fromUtf8(c.taxIdResult));
        QString taxNumber = QString::fromUtf8(c.input);
        EXPECT_EQ(NormalizeTaxNumber(taxNumber), c.taxNumber);
        EXPECT_EQ(taxNumber, QString::fromUtf8(c.taxNumberResult));
    }
}

} // namespace framework_fieldvaluechecks_test
} // namespace
