/*
 * Turns the name of an item class into the class itself. A lookup goes through the entries first,
 * then through the known names, which give a plain TAlrovat under the name asked for, and ends
 * with a plain item for anything else. PlainAlrovatClassNames uses the same search to list the
 * known names that have no entry.
 */
#include "request/model/alrovatclasses.h"

#include <cstring>

namespace request {

namespace {

struct Entry
{
    const char *name;
    TAlrovatClass alrovatClass;
};

// Uses one name both as the search key and as the name of the class, so the two cannot differ.
template<class T>
Entry entry(const char *name)
{
    return {name, AlrovatClassOf<T>(name)};
}

// Every name the request uses, with its class where the program has one.
const QList<Entry> &entries()
{
    static const QList<Entry> list = {};
    return list;
}

// Every item class name that the general data and the form-dependent data ask for.
const char *const KnownNames[] = {
    "TAlrovat_02",    "TAlrovat_03",    "TAlrovat_04",    "TAlrovat_05",    "TAlrovat_06",
    "TAlrovat_07",    "TAlrovat_08",    "TAlrovat_09",    "TAlrovat_10",    "TAlrovat_11",
    "TAlrovat_13",    "TAlrovat_14",    "TAlrovat_15",    "TAlrovat_16",    "TAlrovat_18",
    "TAlrovat_22",    "TAlrovat_25",    "TAlrovat_26",    "TAlrovat_45",    "TAlrovat_46",
    "TAlrovat_47",    "TAlrovat_48",    "TAlrovat_50",    "TAlrovat_51",    "TAlrovat_52",
    "TAlrovat_53",    "TAlrovat_54",    "TAlrovat_56",    "TAlrovat_63",    "TAlrovat_64",
    "TAlrovat_01_01", "TAlrovat_01_02", "TAlrovat_03_01", "TAlrovat_06_01", "TAlrovat_06_02",
    "TAlrovat_07_01", "TAlrovat_08_01", "TAlrovat_09_01", "TAlrovat_09_02", "TAlrovat_09_03",
    "TAlrovat_09_04", "TAlrovat_10_01", "TAlrovat_10_03", "TAlrovat_10_04", "TAlrovat_10_05",
    "TAlrovat_10_06", "TAlrovat_10_07", "TAlrovat_10_08", "TAlrovat_10_09", "TAlrovat_10_10",
    "TAlrovat_11_01", "TAlrovat_12_01", "TAlrovat_12_02", "TAlrovat_12_03", "TAlrovat_16_01",
    "TAlrovat_16_02", "TAlrovat_17_01", "TAlrovat_17_02", "TAlrovat_17_03", "TAlrovat_18_01",
    "TAlrovat_18_02", "TAlrovat_19_01", "TAlrovat_19_02", "TAlrovat_20_01", "TAlrovat_20_03",
    "TAlrovat_20_04", "TAlrovat_20_05", "TAlrovat_20_06", "TAlrovat_20_07", "TAlrovat_20_08",
    "TAlrovat_20_10", "TAlrovat_21_01", "TAlrovat_22_01", "TAlrovat_22_02", "TAlrovat_23_01",
    "TAlrovat_23_02",
};

// Compares whole names, case included; null means that the name has no entry.
const Entry *find(const char *className)
{
    for (const Entry &e : entries())
        if (std::strcmp(e.name, className) == 0)
            return &e;
    return nullptr;
}

} // namespace

// The name is compared with strcmp, so it must be a zero-terminated text and not null.
TAlrovatClass AlrovatClassByName(const char *className)
{
    if (const Entry *e = find(className))
        return e->alrovatClass;
    // The class keeps the name it was asked for; it must outlive the caller's text.
    for (const char *name : KnownNames)
        if (std::strcmp(name, className) == 0)
            return AlrovatClassOf<TAlrovat>(name);
    // A name found in neither list is not kept: "TAlrovat_99" gives a plain item called
    // "TAlrovat".
    return AlrovatClassOf<TAlrovat>("TAlrovat");
}

QStringList PlainAlrovatClassNames()
{
    QStringList names;
    // The result follows the order of KnownNames, not the order of the entries.
    for (const char *name : KnownNames)
        if (!find(name))
            names << QString::fromLatin1(name);
    return names;
}

} // namespace request
