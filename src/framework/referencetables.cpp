/*
 * Keeps one shared set of tables, created at first use, and hands out references into it. Lines
 * are cached per resource name, tables per name and separator, and a table is made from the cached
 * lines. Reset destroys the whole set, and the references into it with it.
 */
#include "framework/referencetables.h"

#include "framework/resourceloader.h"

using namespace Qt::Literals::StringLiterals;

std::unique_ptr<ReferenceTables> &ReferenceTables::Holder()
{
    static std::unique_ptr<ReferenceTables> holder;
    return holder;
}

ReferenceTables &ReferenceTables::Instance()
{
    std::unique_ptr<ReferenceTables> &holder = Holder();
    if (!holder)
        holder.reset(new ReferenceTables);
    return *holder;
}

void ReferenceTables::Reset()
{
    Holder().reset();
}

const NameValueList &ReferenceTables::ZipNoList()
{
    // A list given to SetZipNoList before the first call keeps the resource from being read here.
    if (!FZipNoList)
        FZipNoList = NameValueList(ResourceLines(u"IRSZ"_s), u'=');
    return *FZipNoList;
}

const NameValueList &ReferenceTables::DistrictList()
{
    if (!FDistrictList)
        FDistrictList = NameValueList(ResourceLines(u"KER"_s), u'=');
    return *FDistrictList;
}

const QStringList &ReferenceTables::ResourceLines(const QString &name)
{
    const QString key = name.toLower();
    // A failed read throws before emplace, so nothing is stored and the next call tries again.
    auto it = FLines.find(key);
    if (it == FLines.end())
        it = FLines.emplace(key, SplitResourceLines(ReadResourceText(name))).first;
    return it->second;
}

const NameValueList &ReferenceTables::ResourceTable(const QString &name, QChar separator)
{
    // "IRSZ" with '=' gives the key "irsz=", so one resource split by two separators gets two
    // tables.
    const QString key = name.toLower() + separator;
    auto it = FTables.find(key);
    if (it == FTables.end())
        it = FTables.emplace(key, NameValueList(ResourceLines(name), separator)).first;
    return it->second;
}
