#include "export/dateextractor.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The length of the run of digits at from.
qsizetype digitRun(const QString &text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && isDigit(text.at(end)))
        ++end;
    return end - from;
}

// The month of a cleaned month part (letters and digits only); 0 when it names none.
int monthOf(const QString &part)
{
    static const QStringList roman = {u"I"_s,   u"II"_s,   u"III"_s, u"IV"_s, u"V"_s,  u"VI"_s,
                                      u"VII"_s, u"VIII"_s, u"IX"_s,  u"X"_s,  u"XI"_s, u"XII"_s};
    static const QStringList abbreviations = {u"JAN"_s, u"FEB"_s, u"MÁR"_s, u"ÁPR"_s,
                                              u"MÁJ"_s, u"JÚN"_s, u"JÚL"_s, u"AUG"_s,
                                              u"SZE"_s, u"OKT"_s, u"NOV"_s, u"DEC"_s};
    bool romanOnly = true;
    bool digitsOnly = !part.isEmpty();
    for (const QChar c : part) {
        romanOnly = romanOnly && (c == u'I' || c == u'V' || c == u'X');
        digitsOnly = digitsOnly && isDigit(c);
    }
    if (romanOnly) // an empty part counts as Roman and names no month
        return int(roman.indexOf(part)) + 1;
    if (digitsOnly)
        return part.size() <= 2 ? part.toInt() : 0;
    const QString first = part.left(3);
    for (qsizetype i = 0; i < abbreviations.size(); ++i)
        if (first.compare(abbreviations.at(i), Qt::CaseInsensitive) == 0)
            return int(i) + 1;
    return 0;
}

// The date whose year is the four digits at start; invalid when no month and day follow them.
QDate dateAt(const QString &text, qsizetype start)
{
    const int year = QStringView(text).mid(start, 4).toInt();
    qsizetype at = start + 4;
    while (at < text.size() && !text.at(at).isLetterOrNumber())
        ++at;
    if (at >= text.size())
        return {};
    QString month;
    if (isDigit(text.at(at))) {
        const qsizetype run = digitRun(text, at);
        month = text.mid(at, run);
        at += run;
    } else {
        // Everything up to the day's digits: a name, an abbreviation or a Roman numeral, with
        // full stops, blanks and the like left out.
        for (; at < text.size() && !isDigit(text.at(at)); ++at)
            if (text.at(at).isLetter())
                month += text.at(at);
    }
    while (at < text.size() && !isDigit(text.at(at)))
        if (text.at(at++).isLetterOrNumber())
            return {}; // a word between a numeric month and the day
    const qsizetype run = digitRun(text, at);
    if (run < 1 || run > 2)
        return {};
    const int m = monthOf(month);
    if (m == 0)
        return {};
    return QDate(year, m, QStringView(text).mid(at, run).toInt());
}

// A date written without separators, "20240515": the year, then the month, then the day's two
// digits; invalid for a run of another length.
QDate compactDateAt(const QString &text, qsizetype start, qsizetype run)
{
    if (run != 7 && run != 8)
        return {};
    const QStringView digits = QStringView(text).mid(start, run);
    return QDate(digits.left(4).toInt(), digits.mid(4, run - 6).toInt(), digits.right(2).toInt());
}

} // namespace

bool ExtractDate(const QString &text, QDate &date)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype run = digitRun(text, i);
        if (run == 0) {
            ++i;
            continue;
        }
        const QDate found = run == 4 ? dateAt(text, i) : compactDateAt(text, i, run);
        if (found.isValid()) {
            date = found;
            return true;
        }
        i += run;
    }
    return false;
}
