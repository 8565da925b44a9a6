/*
 * Gives templates uniform line ends, replaces literal text in them and joins finished documents at
 * marks such as the first "\pard" and the last brace. ReplaceAll carries the other replacements,
 * and ReplacePlaceholder adds the care for the blank before an address part. Since the search is
 * literal, a search string has to match the template character for character, escapes included.
 */
#include "export/rtfutils.h"

#include "framework/fieldvaluechecks.h"
#include "framework/resourceloader.h"

#include <QStringMatcher>
#include <QVarLengthArray>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

QString LoadTemplate(const QString &resName)
{
    return NormalizeTemplateText(DecodeResourceText(ReadResource(resName)));
}

QString NormalizeTemplateText(const QString &text)
{
    QString result;
    result.reserve(text.size() + 64);
    for (const QString &line : SplitLines(text))
        result += line + u"\r\n"_s;
    if (result.isEmpty())
        result = u"\r\n"_s;
    return result;
}

void SetGeneratorTag(QString &rtf, const QString &version)
{
    // The search text includes the closing brace, so a tag that already carries a version no
    // longer matches and a second call changes nothing.
    rtf = ReplaceAll(rtf, u"{\\*\\generator Quintaro}"_s,
                     u"{\\*\\generator Quintaro %1}"_s.arg(version));
}

QString ReplaceAll(const QString &text, const QString &search, const QString &value)
{
    if (search.isEmpty()) // nothing to find, and no endless loop
        return text;
    // The occurrences are found first, so the result is made in one piece of its final size: a
    // long deed is copied once per replacement and never regrown on the way.
    const QStringMatcher matcher(search, Qt::CaseSensitive);
    QVarLengthArray<qsizetype, 32> found;
    for (qsizetype at = matcher.indexIn(text); at >= 0;
         at = matcher.indexIn(text, at + search.size()))
        found.append(at);
    if (found.isEmpty())
        return text;
    // A text of 100 characters with 3 hits of a 5-character search and a 2-character value gets
    // 100 + 3 * (2 - 5) = 91 characters. The buffer starts uninitialised, so the copies below must
    // fill exactly that size.
    QString result(text.size() + found.size() * (value.size() - search.size()), Qt::Uninitialized);
    QChar *out = result.data();
    const QChar *in = text.constData();
    qsizetype from = 0;
    for (const qsizetype at : found) {
        out = std::copy(in + from, in + at, out);
        out = std::copy(value.constBegin(), value.constEnd(), out);
        from = at + search.size();
    }
    std::copy(in + from, in + text.size(), out);
    return result;
}

QString TrimControl(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

QString ReplacePlaceholder(const QString &text, const QString &placeholder, const QString &value)
{
    const QString v = TrimControl(value);
    // The blank is part of the search: "a <X> b" with an empty value becomes "a b", without a
    // double blank.
    return ReplaceAll(text, u" "_s + TrimControl(placeholder),
                      v.isEmpty() ? QString() : u" "_s + v);
}

QString ExtractRTFBody(const QString &rtf)
{
    const qsizetype pard = rtf.indexOf(u"\\pard"_s);
    const qsizetype brace = rtf.lastIndexOf(u'}');
    if (pard < 0 || brace < 0 || brace < pard)
        return {};
    return rtf.mid(pard, brace - pard);
}

QString JoinDocuments(const QString &first, const QString &second)
{
    const qsizetype brace = first.lastIndexOf(u'}');
    const QString body = ExtractRTFBody(second);
    if (brace < 0 || body.isEmpty())
        return {};
    // No blank is needed after "\page", because the body starts with the backslash of "\pard",
    // which ends the control word. The last part puts the closing brace of the first document
    // back.
    return first.left(brace) + u"\\page"_s + body + first.mid(brace);
}

QString UnderlineRTF(const QString &text)
{
    return u"\\ul "_s + text + u"\\ulnone "_s;
}

TCurrencyNames CurrencyNamesOf(const QString &currency)
{
    const QString code = currency.trimmed();
    if (code.isEmpty() || code.compare(u"HUF"_s, Qt::CaseInsensitive) == 0 ||
        code.compare(u"Ft"_s, Qt::CaseInsensitive) == 0 ||
        code.compare(u"forint"_s, Qt::CaseInsensitive) == 0)
        return {u"Ft"_s, u"forint"_s};
    const QString name = GetCurrencyName(code.toUpper()).toLower();
    return name.isEmpty() ? TCurrencyNames{code, code} : TCurrencyNames{code.toUpper(), name};
}
