/*
 * Tests and normalises the text of single values: contact data, codes, registry and tax numbers,
 * and parts of an address. The pattern tests hand an enum value to the one FieldValueChecks
 * instance, which compiles the patterns and loads the currency table on first use and applies one
 * acceptance rule to them all. Web addresses are first taken apart by hand, and only the host
 * reaches a pattern. Public-space types are compared with a list from the resources, and a miss is
 * answered with entries ranked by SimilarityScore. The instance is built without a lock, so calls
 * must stay on one thread.
 */
#include "framework/fieldvaluechecks.h"

#include "framework/resourceloader.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::Literals::StringLiterals;

std::unique_ptr<FieldValueChecks> FieldValueChecks::FInstance;

namespace {

// In the order of FieldValueChecks::Pattern.
std::array<QString, FieldValueChecks::PatternCount> patternTexts()
{
    // Letters and digits of Hungarian addresses: ASCII and the accented vowels.
    const QString hu = u"a-zA-Z0-9áÁéÉíÍóÓöÖőŐúÚüÜűŰ"_s;
    // Entries are picked by position, so a pattern added or moved here needs the same change in
    // the enum. Each "%1" takes the address letters; arg() replaces all its occurrences at once. A
    // registration number is 01 to 20, then 00 to 23, then six digits: "0109123456" passes,
    // "2109123456" does not.
    return {
        uR"re([-a-zA-Z0-9_.]+@([-a-zA-Z0-9]+\.)+[a-zA-Z0-9]+)re"_s,
        uR"re((100|\d{1,2}([.]\d{1,})?))re"_s,
        uR"re([A-Z]{3})re"_s,
        uR"re([A-Z]{2}[^ ]{2,15}\..{3,35})re"_s,
        uR"re(^(https?:\/\/(?:www\.|(?!www))[a-zA-Z0-9\-_\.]+\.(com|net|hu|eu|info|org)|https?:\/\/(?:www\.|(?!www))[a-zA-Z0-9\-_\.]\.(com|net|hu|eu|info|org)|www\.[a-zA-Z0-9\-_\.]+\.(com|net|hu|eu|info|org)|[a-zA-Z0-9\-_\.]+\.(com|net|hu|eu|info|org))(|(\/|\?).*)?$)re"_s,
        // The zero-width non-joiner and space may follow a hyphen in the later labels. The first
        // label is not a repeated group: nested repetition backtracks without end on a long
        // label that fails, and a label followed by a label is itself a label.
        u"^[a-zA-Z0-9]+(-[a-zA-Z0-9]+)*(\\.([a-zA-Z0-9]+(-[a-zA-Z0-9\u200C\u200B]+)*))*$"_s,
        uR"re((0[1-9]|1\d|20)([0-1]\d|2[0-3])(\d{6}))re"_s,
        uR"re(8\d{9})re"_s,
        uR"re((0[1-9]|1\d|20)(00)(\d{6}))re"_s,
        uR"re(\d{1,19})re"_s,
        uR"re([A-Z]{2})re"_s,
        u"([%1])$|^([%1])([%1\\-\\/ ])*([%1\\.])$"_s.arg(hu),
        u"^([%1])+$"_s.arg(hu),
        u"^([%1])+$"_s.arg(hu),
        u"^([%1])([%1\\.])*$"_s.arg(hu),
        u"^([%1])([%1\\.])*$"_s.arg(hu),
    };
}

bool matches(FieldValueChecks::Pattern pattern, const QString &value)
{
    return FieldValueChecks::Instance().Matches(pattern, value);
}

// Short "ö" and "ü" stay apart from "o" and "u"; the long "ő" and "ű" fold only to their short
// forms.
QChar foldAccent(QChar ch)
{
    switch (ch.unicode()) {
    case u'á':
        return u'a';
    case u'Á':
        return u'A';
    case u'é':
        return u'e';
    case u'É':
        return u'E';
    case u'í':
        return u'i';
    case u'Í':
        return u'I';
    case u'ó':
        return u'o';
    case u'Ó':
        return u'O';
    case u'ú':
        return u'u';
    case u'Ú':
        return u'U';
    case u'ő':
        return u'ö';
    case u'Ő':
        return u'Ö';
    case u'ű':
        return u'ü';
    case u'Ű':
        return u'Ü';
    default:
        return ch;
    }
}

// Letters only, with the long and acute vowels folded, so "tér" fits "ter" and "főtér" fits
// "fotér".
QString normaliseForSimilarity(const QString &text)
{
    // Digits, spaces and hyphens drop out. Letter case is kept, so "T" does not fit "t" in
    // SimilarityScore.
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        if (ch.isLetter())
            result.append(foldAccent(ch));
    }
    return result;
}

// Whole hundredths make close scores equal, so that SuggestSimilarNames can let the shorter name
// decide: 1.234 and 1.231 both become 123.
qint64 roundedToHundredths(double value)
{
    return std::llround(value * 100.0);
}

} // namespace

FieldValueChecks::FieldValueChecks()
{
    const auto texts = patternTexts();
    for (int i = 0; i < PatternCount; ++i) {
        // Any line-break sequence counts as a newline, so "." and "$" treat CR, LF and CR LF
        // alike. No Unicode properties: "\d" stays the ASCII digits.
        FPatterns[i].setPattern(u"(*ANY)"_s + texts[i]);
        // Compiles now instead of at the first match, so the cost falls in the constructor.
        FPatterns[i].optimize();
        Q_ASSERT(FPatterns[i].isValid());
    }
    LoadCurrencyCodes(FCurrencyList);
    for (const QString &line : std::as_const(FCurrencyList)) {
        // Splits at the first "=", so a later one belongs to the name. A line without any stays in
        // the list but is no known code; if a code occurs twice, the line sorted later wins.
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0)
            FCurrencyNames.insert(line.left(eq), line.mid(eq + 1));
    }
}

FieldValueChecks &FieldValueChecks::Instance()
{
    // If the constructor throws, the pointer stays null and the next call tries again.
    if (!FInstance)
        FInstance.reset(new FieldValueChecks);
    return *FInstance;
}

// References obtained earlier from Instance() or its accessors dangle after this call.
void FieldValueChecks::Reset()
{
    FInstance.reset();
}

bool FieldValueChecks::Matches(Pattern pattern, const QString &value) const
{
    // A subject that is not valid UTF-16 never matches.
    const QRegularExpressionMatch match = FPatterns[pattern].match(
        value, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    // The engine reports the first match it finds, not the longest. For "100.5" the percentage
    // pattern stops after "100", three characters of five, and the value fails.
    return match.hasMatch() && match.capturedStart(0) == 0 &&
           match.capturedLength(0) == value.size();
}

bool IsValidEmail(const QString &value)
{
    return matches(FieldValueChecks::EmailPattern, value);
}

bool IsValidPercentage(const QString &value)
{
    return matches(FieldValueChecks::PercentagePattern, value);
}

bool IsCurrencyCodeFormat(const QString &value)
{
    return matches(FieldValueChecks::ThreeLetterCodePattern, value);
}

// Looks in the loaded table, whereas IsCurrencyCodeFormat judges the shape alone.
bool IsKnownCurrencyCode(const QString &code)
{
    return FieldValueChecks::Instance().IsKnownCurrency(code);
}

QString GetCurrencyName(const QString &code)
{
    // The first use may build the instance and read the resource; a failure there reads like an
    // unknown code, as an empty name.
    try {
        return FieldValueChecks::Instance().CurrencyName(code);
    } catch (...) {
        return {};
    }
}

bool IsValidEUID(const QString &value)
{
    return matches(FieldValueChecks::EUIDPattern, value);
}

bool IsValidDomainName(const QString &host)
{
    return matches(FieldValueChecks::DomainNamePattern, host);
}

bool MatchesWebAddressPattern(const QString &value)
{
    return matches(FieldValueChecks::WebAddressPattern, value);
}

// Splits the value into scheme, login, host and the remainder, in that order, since each step cuts
// its part off the text the next one reads. The path is not examined, apart from the ban on
// spaces.
bool IsValidWebAddress(const QString &value)
{
    if (value.contains(u' '))
        return false;

    // Without "://" the value counts as http, so a bare host name is accepted.
    QString scheme = u"http"_s;
    QString rest = value;
    if (const qsizetype sep = value.indexOf(u"://"_s); sep >= 0) {
        scheme = value.left(sep);
        rest = value.mid(sep + 3);
    }

    QString userName;
    QString password;
    const qsizetype at = rest.indexOf(u'@');
    const qsizetype slash = rest.indexOf(u'/');
    // An "@" after the first slash belongs to the path and is no login.
    if (at >= 0 && (slash < 0 || at < slash)) {
        const QString userInfo = rest.left(at);
        rest = rest.mid(at + 1);
        const qsizetype colon = userInfo.indexOf(u':');
        userName = colon >= 0 ? userInfo.left(colon) : userInfo;
        password = colon >= 0 ? userInfo.mid(colon + 1) : QString();
    }

    const QString hostPart = rest.left(rest.indexOf(u'/')); // left(-1) is all of it
    QString host;
    // A bracketed host may contain colons, so it ends at "]" and not at the first ":". For "[abc]"
    // the bracket is at 4 and mid(1, 3) gives "abc"; with no closing bracket the rest is taken.
    if (hostPart.startsWith(u'[')) {
        const qsizetype close = hostPart.indexOf(u']');
        host = hostPart.mid(1, close < 0 ? -1 : close - 1);
    } else {
        // Cuts off a port, which the domain pattern would reject: "host:80" becomes "host".
        host = hostPart.left(hostPart.indexOf(u':'));
    }
    // The substitute passes the domain pattern, so a missing host does not fail the test.
    if (host.isEmpty())
        host = u"localhost"_s;

    const QString upperScheme = scheme.toUpper();
    // A user name or password fails the value, even with a good host.
    return (upperScheme == u"HTTP"_s || upperScheme == u"HTTPS"_s) && userName.isEmpty() &&
           password.isEmpty() && IsValidDomainName(host);
}

bool IsValidCompanyRegistrationNumber(const QString &value)
{
    return matches(FieldValueChecks::CompanyRegistrationNumberPattern, value);
}

// Only the grouping is looked at: "99-99-123456" also loses its hyphens. The ranges are left to
// IsValidCompanyRegistrationNumber.
QString CompanyRegistrationNumberDigits(const QString &value)
{
    static const QRegularExpression printed(u"^([0-9]{2})-([0-9]{2})-([0-9]{6})$"_s);
    const QRegularExpressionMatch match = printed.match(value);
    return match.hasMatch() ? match.captured(1) + match.captured(2) + match.captured(3) : value;
}

QString PrintedCompanyRegistrationNumber(const QString &value)
{
    static const QRegularExpression digits(u"^([0-9]{2})([0-9]{2})([0-9]{6})$"_s);
    // Reducing the value to digits first lets one expression serve both spellings, and a number
    // already printed comes back the same.
    const QRegularExpressionMatch match = digits.match(CompanyRegistrationNumberDigits(value));
    return match.hasMatch()
               ? match.captured(1) + u'-' + match.captured(2) + u'-' + match.captured(3)
               : value;
}

bool IsValidTaxIdPattern(const QString &value)
{
    return matches(FieldValueChecks::TaxIdPattern, value);
}

// Narrower than IsValidCompanyRegistrationNumber: the third and fourth digits must be "00", as in
// "0100123456". What passes here passes there too.
bool IsValidCompanyNumberForm00(const QString &value)
{
    return matches(FieldValueChecks::CourtDecisionNumberPattern, value);
}

bool IsDigitString(const QString &value)
{
    return matches(FieldValueChecks::DigitStringPattern, value);
}

bool IsCountryCodeFormat(const QString &value)
{
    return matches(FieldValueChecks::TwoLetterCodePattern, value);
}

// A single letter or digit, or a longer text that starts with one and ends with one or a dot;
// hyphens, slashes and spaces may stand between. "12/A." passes, "/12" does not.
bool IsValidIdentifierText(const QString &value)
{
    return matches(FieldValueChecks::IdentifierTextPattern, value);
}

bool IsAlphanumeric(const QString &value)
{
    return matches(FieldValueChecks::AlphanumericPattern, value);
}

bool IsAlphanumericAlt(const QString &value)
{
    return matches(FieldValueChecks::AlphanumericAltPattern, value);
}

// A dot may stand anywhere but first: "2." passes, ".2" does not.
bool IsDottedAlphanumeric(const QString &value)
{
    return matches(FieldValueChecks::DottedAlphanumericPattern, value);
}

bool IsDottedAlphanumericAlt(const QString &value)
{
    return matches(FieldValueChecks::DottedAlphanumericAltPattern, value);
}

namespace {

// The decimal digits of the text as ASCII digits, in any script; read per code point, so a digit
// outside the basic plane counts once, like any other.
QString decimalDigits(const QString &value)
{
    QString digits;
    for (const char32_t codePoint : value.toUcs4())
        if (QChar::category(codePoint) == QChar::Number_DecimalDigit)
            digits += QChar(u'0' + QChar::digitValue(codePoint));
    return digits;
}

} // namespace

bool NormalizeTaxId(QString &value)
{
    const QString digits = decimalDigits(value);
    // The length is tested first, so at(0) never meets an empty text. No check digit is computed.
    if (digits.size() != 10 || digits.at(0) != u'8')
        return false;
    value = digits;
    return true;
}

bool NormalizeTaxNumber(QString &value)
{
    // Separators drop out, so "12345678-1-42" has eleven digits and becomes "12345678142". Other
    // characters are ignored as well; only the count of digits decides.
    const QString digits = decimalDigits(value);
    if (digits.size() != 11)
        return false;
    value = digits;
    return true;
}

double SimilarityScore(const QString &s, const QString &c)
{
    const QString search = normaliseForSimilarity(s);
    const QString candidate = normaliseForSimilarity(c);
    // A text without letters, or with more letters than the candidate, cannot fit.
    if (search.isEmpty() || search.size() > candidate.size())
        return 0.0;

    // Positions count from 1: an early and close fit of each letter weighs most.
    double score = 0.0;
    qsizetype found = 0;
    for (const QChar ch : search) {
        // Taking the earliest place for each letter leaves the most room for those that follow, so
        // a failure here means that no ordered fit exists.
        const qsizetype at = candidate.indexOf(ch, found);
        if (at < 0)
            return 0.0;
        found = at + 1;
        // Adds 1/(j·e) for each start j from the letter's place on, where e is its next
        // occurrence. "ab" in "ab" scores 1/1 + 1/4 = 1.25; in "axb" it scores 1/1 + 1/9, about
        // 1.11.
        for (qsizetype j = found; j <= candidate.size(); ++j) {
            const qsizetype e = candidate.indexOf(ch, j - 1) + 1;
            if (e > 0)
                score += 1.0 / (double(j) * double(e));
        }
    }
    return score;
}

QString SuggestSimilarNames(const QString &s, const QStringList &publicSpaceTypes)
{
    struct Candidate
    {
        QString name;
        qint64 rank; // the score in hundredths
    };
    std::vector<Candidate> candidates;
    for (const QString &entry : publicSpaceTypes) {
        const double score = SimilarityScore(s, entry);
        // Tests the raw score, so a weak fit whose rank rounds to 0 is still a candidate.
        if (score > 0.0)
            candidates.push_back({entry, roundedToHundredths(score)});
    }
    if (candidates.empty())
        return {};

    // Must be taken before the list is cut to five, or the closing "..." would never appear.
    const bool more = candidates.size() > 5;
    // Stable, so entries alike in score and length keep the list's order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) {
                         // Comparing whole ranks keeps the order consistent for the sort; a
                         // tolerance on the raw scores would not.
                         if (a.rank != b.rank)
                             return a.rank > b.rank;
                         return a.name.size() < b.name.size();
                     });
    if (more)
        candidates.resize(5);

    QStringList names;
    for (const Candidate &candidate : candidates)
        names.append(candidate.name);
    QString result = names.join(u", "_s);
    if (more)
        result += u"..."_s;
    return result;
}

void CheckPublicSpaceType(const QString &value, bool &valid, QString &message)
{
    // Both results are set before the early returns, so nothing from an earlier call survives in
    // them.
    message.clear();
    valid = true;
    if (value.isEmpty())
        return;
    const QStringList publicSpaceTypes = LoadPublicSpaceTypes();
    if (publicSpaceTypes.contains(value, Qt::CaseInsensitive))
        return;
    valid = false;

    const QString suggestions = SuggestSimilarNames(value, publicSpaceTypes);
    // With no close entry the whole suggestion paragraph is left out, and the two fixed parts of
    // the message join directly.
    const QString suggestionText =
        suggestions.isEmpty() ? QString()
                              : u"Helyes megnevezés lehet a beírtak alapján pl:\r\n\r\n"_s +
                                    suggestions + u"\r\n\r\n"_s;
    message = u"A megadott közterület jelleg nem szerepel\r\na NAV által jóváhagyott listán. "
              u"Emiatt előfordulhat,\r\nhogy nem adják ki a cég adószámát.\r\n"_s +
              suggestionText +
              u"A NAV által elfogadott lista a súgó\r\n\"A Quintaro használata\" fejezete alatt "
              u"található."_s;
}

QStringList LoadPublicSpaceTypes()
{
    // Built into the program: read once, not for every address checked.
    static const QStringList types = SplitResourceLines(ReadResourceText(u"kozterulet"_s));
    return types;
}

void LoadCurrencyCodes(QStringList &list)
{
    list = SplitResourceLines(ReadResourceText(u"ISO4217MoneyIDs"_s));
    // std::unique removes only equal neighbours, so the sort must come first. Whole lines are
    // compared: one code with two different names keeps both lines.
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}
