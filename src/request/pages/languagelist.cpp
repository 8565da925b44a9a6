/*
 * Builds the language list from a text resource of code and name pairs parted by a tab. The pairs
 * are sorted by name while still together and only then split into Lines and Codes, which keeps
 * the two lists matched index by index.
 */
#include "request/pages/languagelist.h"

#include "framework/resourceloader.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

TLanguageList load()
{
    struct TLanguage
    {
        QString Code;
        QString Name;
    };
    QList<TLanguage> languages;
    for (const QString &line : SplitResourceLines(ReadResourceText(u"LANGUAGES"_s))) {
        const qsizetype tab = line.indexOf(u'\t');
        // Skips a line without a tab (-1) and one with nothing before it (0), so no code is empty.
        if (tab <= 0)
            continue;
        languages.append({line.left(tab), line.mid(tab + 1).trimmed()});
    }
    QCollator collator(QLocale(QLocale::Hungarian, QLocale::Hungary));
    // Names that collate as equal keep the order of the resource.
    std::stable_sort(languages.begin(), languages.end(),
                     [&collator](const TLanguage &a, const TLanguage &b) {
                         return collator.compare(a.Name, b.Name) < 0;
                     });
    TLanguageList list;
    for (const TLanguage &language : std::as_const(languages)) {
        list.Lines.append(u"%1 [%2]"_s.arg(language.Name, language.Code));
        list.Codes.append(language.Code);
    }
    return list;
}

} // namespace

const TLanguageList &LanguageList()
{
    // The first call loads the list; later calls return the same object, so the reference stays
    // valid until the program's teardown.
    static const TLanguageList list = load();
    return list;
}

} // namespace request
