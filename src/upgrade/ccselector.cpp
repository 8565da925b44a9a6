/*
 * Keeps one shared list of codes and filters comma-separated text against it. The first
 * CountryCodeList call fills the list through a static initializer, which C++ runs once;
 * LoadCountryCodes replaces the contents in place.
 */
#include "upgrade/ccselector.h"

#include "framework/resourceloader.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList &codes()
{
    static QStringList list;
    return list;
}

} // namespace

const QStringList &CountryCodeList()
{
    static const bool loaded = [] {
        LoadCountryCodes(u"CountryCodes"_s);
        return true;
    }();
    (void)loaded;
    return codes();
}

void LoadCountryCodes(const QString &resName)
{
    try {
        codes() = SplitResourceLines(ReadResourceText(resName));
    } catch (const std::exception &) {
        // The filter then keeps nothing; the declaration is checked by the model anyway.
    }
}

QString FilterCountryCodes(const QString &text)
{
    const QStringList &known = CountryCodeList();
    QStringList result;
    for (const QString &piece : text.toUpper().split(u',')) {
        const QString code = piece.trimmed();
        // The pieces are already upper case, so the exact search in result catches repeats:
        // "de,,DE" gives "DE" if DE is listed.
        if (code.isEmpty() || !known.contains(code, Qt::CaseInsensitive) || result.contains(code))
            continue;
        result.append(code);
    }
    return result.join(u',');
}
