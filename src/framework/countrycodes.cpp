/*
 * Serves the country table from the shared reference tables as a copy, as ready-made drop-down
 * lines or as a code check, all through one lookup.
 */
#include "framework/countrycodes.h"

#include "framework/referencetables.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const NameValueList &countryTable()
{
    return ReferenceTables::Instance().ResourceTable(u"CountryCodesAll"_s, u'\t');
}

} // namespace

void LoadAllCountryCodes(NameValueList &list)
{
    list = countryTable();
}

void FillCountryList(QStringList &lines, QStringList &valueLines)
{
    // Every country control of every page shows the same lines: they are made once and shared.
    struct TLists
    {
        QStringList Lines;
        QStringList ValueLines;
    };
    // Built on the first call and kept for the program's life, so later changes to the table would
    // not show here.
    static const TLists lists = [] {
        const NameValueList &table = countryTable();
        TLists made;
        made.Lines.reserve(table.Count());
        made.ValueLines.reserve(table.Count());
        for (qsizetype i = 0; i < table.Count(); ++i) {
            made.Lines.append(table.Name(i) + u" - "_s + table.Value(i));
            made.ValueLines.append(table.Name(i));
        }
        return made;
    }();
    // The lists are implicitly shared, so a caller that changes its own leaves the kept ones
    // intact.
    lines = lists.Lines;
    valueLines = lists.ValueLines;
}

bool IsCountryCode(const QString &code)
{
    return countryTable().IndexOfName(code) >= 0;
}
