/*
 * Maps a company type to the names of its form and tests whether a name already ends in one of
 * them, after bringing both sides to the same comparable spelling.
 */
#include "contract/model/companyform.h"

using namespace Qt::Literals::StringLiterals;

namespace contract {

TCompanyFormNames CompanyFormNames(TkySZMType type)
{
    switch (type) {
    case kySZMKft:
    case kySZM1szKft:
        return {u"Korlátolt Felelősségű Társaság"_s, u"Kft."_s};
    case kySZMBt:
        return {u"Betéti Társaság"_s, u"Bt."_s};
    case kySZMKkt:
        return {u"Közkereseti Társaság"_s, u"Kkt."_s};
    case kySZMZrt:
    case kySZM1szZrt:
        return {u"Zártkörűen Működő Részvénytársaság"_s, u"Zrt."_s};
    case kySZMEc:
        return {u"Egyéni Cég"_s, u"ec."_s};
    default:
        return {};
    }
}

namespace {

// Blanks made single, no closing blanks or full stops, lower case.
QString comparable(const QString &text)
{
    QString result = text.simplified();
    // Cutting a full stop can bare a blank, so both are tested in each round: "Kft. ." needs three
    // cuts to become "Kft".
    while (result.endsWith(u'.') || result.endsWith(u' '))
        result.chop(1);
    return result.toLower();
}

bool endsWithWords(const QString &name, const QString &words)
{
    if (words.isEmpty() || !name.endsWith(words))
        return false;
    // For "példa kft" and "kft" this is 9 - 3 - 1 = 5, the blank; a name that is the form alone
    // gives -1 and matches.
    const qsizetype before = name.size() - words.size() - 1;
    return before < 0 || !name.at(before).isLetterOrNumber();
}

} // namespace

bool EndsWithCompanyForm(const QString &name, const TCompanyFormNames &form)
{
    const QString text = comparable(name);
    return endsWithWords(text, comparable(form.Long)) ||
           endsWithWords(text, comparable(form.Short));
}

} // namespace contract
