#pragma once

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

// Stateless tests on the text of one value, called from the handlers' state queries. A pattern
// test passes only when the match that starts at the value's first character covers the whole
// value; trailing text the pattern does not admit (a final line break included) fails it.
// Nothing here throws on ordinary input. GUI thread only.

bool IsValidEmail(const QString &value);
bool IsValidPercentage(const QString &value);    // "100", or 1-2 digits with an optional fraction
bool IsCurrencyCodeFormat(const QString &value); // three upper-case ASCII letters
bool IsKnownCurrencyCode(const QString &code);   // letter case counts
QString GetCurrencyName(const QString &code);    // empty when unknown
bool IsValidEUID(const QString &value);
bool IsValidDomainName(const QString &host);
bool MatchesWebAddressPattern(const QString &value); // the usual shapes; a miss is a warning
bool IsValidWebAddress(const QString &value);        // the structure; a miss is an error
bool IsValidCompanyRegistrationNumber(const QString &value);
// A registration number as the registry prints it, 01-09-123456, is the same number as its ten
// digits: the digits of a value of that shape, any other value as it is.
QString CompanyRegistrationNumberDigits(const QString &value);
// The registry's printed form, 01-09-123456, of a registration number written either way; any
// other value as it is.
QString PrintedCompanyRegistrationNumber(const QString &value);
bool IsValidTaxIdPattern(const QString &value);
bool IsValidCompanyNumberForm00(const QString &value);
bool IsDigitString(const QString &value);
bool IsCountryCodeFormat(const QString &value);
bool IsValidIdentifierText(const QString &value);   // house number
bool IsAlphanumeric(const QString &value);          // building
bool IsAlphanumericAlt(const QString &value);       // staircase
bool IsDottedAlphanumeric(const QString &value);    // floor
bool IsDottedAlphanumericAlt(const QString &value); // door

// Keeps the decimal digits of value (any script, written as ASCII digits). Accepted, and written
// back, when they are ten beginning with 8 (a personal tax identifier) or eleven (a tax number);
// otherwise false and value stays as it was.
bool NormalizeTaxId(QString &value);
bool NormalizeTaxNumber(QString &value);

// Valid when the value is empty or names a public-space type of the tax authority's list (letter
// case ignored); otherwise message explains, with up to five suggestions when some are close.
void CheckPublicSpaceType(const QString &value, bool &valid, QString &message);

// The entries of publicSpaceTypes whose letters hold those of s in order, best first, at most five,
// joined by ", " and followed by "..." when more were close; empty when none is.
QString SuggestSimilarNames(const QString &s, const QStringList &publicSpaceTypes);
// How well the letters of s (accents folded) fit into those of c in order; 0 when they do not.
double SimilarityScore(const QString &s, const QString &c);

// The public-space types in stored order, read afresh from the program's resources.
QStringList LoadPublicSpaceTypes();
// Fills list with the "CODE=Name" lines of the currency table, sorted by code.
void LoadCurrencyCodes(QStringList &list);

// The compiled patterns and the currency list, made once for the whole run because the state
// queries run after every change of a value.
class FieldValueChecks
{
public:
    enum Pattern {
        EmailPattern,
        PercentagePattern,
        ThreeLetterCodePattern,
        EUIDPattern,
        WebAddressPattern,
        DomainNamePattern,
        CompanyRegistrationNumberPattern,
        TaxIdPattern,
        CourtDecisionNumberPattern,
        DigitStringPattern,
        TwoLetterCodePattern,
        IdentifierTextPattern,
        AlphanumericPattern,
        AlphanumericAltPattern,
        DottedAlphanumericPattern,
        DottedAlphanumericAltPattern,
        PatternCount
    };

    static FieldValueChecks &Instance(); // made on first use
    static void Reset();                 // for tests: the next Instance() builds everything afresh

    // The acceptance rule shared by every pattern test.
    bool Matches(Pattern pattern, const QString &value) const;
    const QRegularExpression &Regex(Pattern pattern) const { return FPatterns[pattern]; }
    const QStringList &CurrencyList() const { return FCurrencyList; }
    bool IsKnownCurrency(const QString &code) const { return FCurrencyNames.contains(code); }
    // Empty when the code is unknown.
    QString CurrencyName(const QString &code) const { return FCurrencyNames.value(code); }

private:
    FieldValueChecks();

    std::array<QRegularExpression, PatternCount> FPatterns;
    QStringList FCurrencyList;              // "CODE=Name", sorted
    QHash<QString, QString> FCurrencyNames; // code -> name
    static std::unique_ptr<FieldValueChecks> FInstance;
};
