/*
 * Spells numbers as Hungarian words and as letters. NumberToWords cuts a number into groups of
 * three digits, has HundredsToWords spell each and adds the group's name; the two Fill functions
 * parse an amount field and pass it on. Zero and negative numbers have no words here, so each
 * caller decides what to show for them.
 */
#include "framework/docutils.h"

using namespace Qt::Literals::StringLiterals;

// Numbers in words ----------------------------------------------------------------------------

QString HundredsToWords(int n)
{
    static const char16_t *const ones[] = {u"",   u"egy", u"kettő", u"három", u"négy",
                                           u"öt", u"hat", u"hét",   u"nyolc", u"kilenc"};
    static const char16_t *const tens[] = {u"",         u"tíz",      u"húsz",   u"harminc",
                                           u"negyven",  u"ötven",    u"hatvan", u"hetven",
                                           u"nyolcvan", u"kilencven"};
    if (n <= 0 || n > 999)
        return QString();
    const int hundreds = n / 100, tensDigit = n / 10 % 10, units = n % 10;
    QString words;
    if (hundreds > 0)
        words += QString::fromUtf16(ones[hundreds]) + u"száz"_s;
    // Ten and twenty change form before a unit: 215 gives "kettőszáz" + "tizen" + "öt", while 210
    // takes "tíz" from the table.
    if (units > 0 && tensDigit == 1)
        words += u"tizen"_s;
    else if (units > 0 && tensDigit == 2)
        words += u"huszon"_s;
    else
        words += QString::fromUtf16(tens[tensDigit]);
    words += QString::fromUtf16(ones[units]);
    return words;
}

QString NumberToWords(qint64 n)
{
    // The group words end at "billiárd" (10^15); from 10^18 up there is no word for the group.
    constexpr qint64 limit = 1'000'000'000'000'000'000;
    if (n <= 0 || n >= limit)
        return QString();
    // Decided from the whole number before the loop consumes it: 2 000 000 ends in "millió", but 2
    // 345 678 needs the hyphen after it.
    const QString millions = n % 1'000'000 == 0 ? u"millió"_s : u"millió-"_s;
    const QString groupWords[] = {QString(),     u"ezer"_s,   millions,
                                  u"milliárd"_s, u"billió"_s, u"billiárd"_s};
    QString result;
    QString previous;
    // Works from the lowest group up, putting each in front. 2 345 678 gives "hatszázhetvennyolc",
    // then "háromszáznegyvenötezer-" (2345 is left, above 2000), then "kettőmillió-". A zero group
    // adds neither word nor hyphen.
    for (int i = 0; n > 0; ++i) {
        QString group = HundredsToWords(int(n % 1000));
        if (!group.isEmpty()) {
            group += groupWords[i];
            // A hyphen after a group only when more than two thousand is left above it.
            if (!group.endsWith(u'-') && i > 0 && !previous.isEmpty() && n > 2000)
                group += u'-';
        }
        result = group + result;
        n /= 1000;
        previous = group;
    }
    return result;
}

namespace {

// An amount field's text as a number; 0 when it is not one.
qint64 amountOf(const QString &source)
{
    bool ok = false;
    const qint64 value = source.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace

// Empty input stays empty; zero, a negative number or text that does not parse gives "nulla".
QString FillAmountInWords(const QString &source)
{
    if (source.isEmpty())
        return QString();
    const qint64 value = amountOf(source);
    return value > 0 ? NumberToWords(value) : u"nulla"_s;
}

// Unlike FillAmountInWords, zero gives an empty text here, not "nulla".
QString FillForintInWords(const QString &source)
{
    const QString words = NumberToWords(amountOf(source));
    return words.isEmpty() ? QString() : words + u" forint"_s;
}

// Plain base 26 with "a" as the zero digit: 0 is "a", 25 is "z", 26 is "ba" and -1 is "-b". The
// loop tests at its end so that 0 still yields a letter.
QString IntToLetters(int n)
{
    qint64 rest = n < 0 ? -qint64(n) : qint64(n); // -INT_MIN does not fit an int
    QString letters;
    do {
        letters.prepend(QChar(u'a' + int(rest % 26)));
        rest /= 26;
    } while (rest > 0);
    return n < 0 ? u"-"_s + letters : letters;
}
