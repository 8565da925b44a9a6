#pragma once

#include "framework/namevaluelist.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

// The reference tables the program carries (postal codes, districts, activity codes, country
// codes, name lists), each read from its resource once and kept for the whole run. Resources are
// compiled in and never change, so a table read on first use gives what a fresh read would.
// Main thread only; the tables are read-only once built.
class ReferenceTables
{
public:
    static ReferenceTables &Instance();
    // Forgets every table, so the next use reads the resources again (tests). References handed
    // out before stay valid until then.
    static void Reset();

    // "IRSZ" and "KER" unless another resource was loaded in their place.
    const NameValueList &ZipNoList();
    const NameValueList &DistrictList();
    void SetZipNoList(NameValueList list) { FZipNoList = std::move(list); }
    void SetDistrictList(NameValueList list) { FDistrictList = std::move(list); }

    // Empty until the activity table is loaded at start-up.
    QHash<QString, QString> TEAORToText;
    QHash<QString, QString> TextToTEAOR;

    // The lines of a resource (byte-order mark and line ends of SplitResourceLines), read once
    // per name; names are compared without regard to letter case. Throws Exception when the
    // resource is missing.
    const QStringList &ResourceLines(const QString &name);
    // The lines of a resource as a name-value table with the given separator, read once per name.
    const NameValueList &ResourceTable(const QString &name, QChar separator);

private:
    ReferenceTables() = default;
    static std::unique_ptr<ReferenceTables> &Holder();

    std::optional<NameValueList> FZipNoList;
    std::optional<NameValueList> FDistrictList;
    // std::map, because callers keep references across later insertions.
    std::map<QString, QStringList> FLines;    // lower-cased resource name -> lines
    std::map<QString, NameValueList> FTables; // lower-cased name and separator -> table
};
