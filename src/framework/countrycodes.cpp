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
    const NameValueList &table = countryTable();
    lines.clear();
    valueLines.clear();
    lines.reserve(table.Count());
    valueLines.reserve(table.Count());
    for (qsizetype i = 0; i < table.Count(); ++i) {
        lines.append(table.Name(i) + u" - "_s + table.Value(i));
        valueLines.append(table.Name(i));
    }
}

bool IsCountryCode(const QString &code)
{
    return countryTable().IndexOfName(code) >= 0;
}
