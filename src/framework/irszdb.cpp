/*
 * Lookups over two name=value tables held by the shared ReferenceTables instance: the loaders
 * replace a table there, and the queries search its lines or names.
 */
#include "framework/irszdb.h"

#include "framework/referencetables.h"

void LoadZipNoList(const QString &resourceName)
{
    ReferenceTables &tables = ReferenceTables::Instance();
    tables.SetZipNoList(NameValueList(tables.ResourceLines(resourceName), u'='));
}

void LoadDistList(const QString &resourceName)
{
    ReferenceTables &tables = ReferenceTables::Instance();
    tables.SetDistrictList(NameValueList(tables.ResourceLines(resourceName), u'='));
}

const NameValueList &ZipNoList()
{
    return ReferenceTables::Instance().ZipNoList();
}

const NameValueList &DistrictList()
{
    return ReferenceTables::Instance().DistrictList();
}

bool IsZipNoInDB(const QString &zipNo, const QString &city)
{
    // The whole line is sought, so "1011" and "Budapest" look for "1011=Budapest"; this way a code
    // with several settlements matches each.
    return ZipNoList().IndexOf(zipNo + u'=' + city) >= 0;
}

QStringList SettlementsOfZipNo(const QString &zipNo)
{
    return ZipNoList().ValuesOfName(zipNo);
}

std::optional<QString> DistrictOfZipNo(const QString &zipNo)
{
    const NameValueList &districts = DistrictList();
    const qsizetype index = districts.IndexOfName(zipNo);
    // Index 0 is a hit on the first line; only a negative index means no district.
    if (index < 0)
        return std::nullopt;
    return districts.Value(index);
}
