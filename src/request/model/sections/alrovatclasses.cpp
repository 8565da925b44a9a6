/*
 * Finds the item class of a numbered section from the class name given as text. A lookup first
 * asks the general data's table and then scans a table of the company forms' own classes, which
 * pairs each name with the TAlrovatClass made for that type. The form table is built once, on the
 * first lookup that gets past the general data, and is only read afterwards. A name in neither
 * table gives an empty class, which the caller can test for.
 */
#include "request/model/sections/alrovatclasses.h"

#include "request/model/sections/altalanosalrovatclasses.h"
#include "request/model/sections/companyform/alrovat_01_01.h"
#include "request/model/sections/companyform/alrovat_01_02.h"
#include "request/model/sections/companyform/alrovat_03_01.h"
#include "request/model/sections/companyform/alrovat_06_01.h"
#include "request/model/sections/companyform/alrovat_06_02.h"
#include "request/model/sections/companyform/alrovat_07_01.h"
#include "request/model/sections/companyform/alrovat_08_01.h"
#include "request/model/sections/companyform/alrovat_09_01.h"
#include "request/model/sections/companyform/alrovat_09_02.h"
#include "request/model/sections/companyform/alrovat_09_03.h"
#include "request/model/sections/companyform/alrovat_09_04.h"
#include "request/model/sections/companyform/alrovat_10_01.h"
#include "request/model/sections/companyform/alrovat_10_03.h"
#include "request/model/sections/companyform/alrovat_10_04.h"
#include "request/model/sections/companyform/alrovat_10_05.h"
#include "request/model/sections/companyform/alrovat_10_06.h"
#include "request/model/sections/companyform/alrovat_10_07.h"
#include "request/model/sections/companyform/alrovat_10_08.h"
#include "request/model/sections/companyform/alrovat_10_09.h"
#include "request/model/sections/companyform/alrovat_10_10.h"
#include "request/model/sections/companyform/alrovat_11_01.h"
#include "request/model/sections/companyform/alrovat_12_01.h"
#include "request/model/sections/companyform/alrovat_12_02.h"
#include "request/model/sections/companyform/alrovat_12_03.h"
#include "request/model/sections/companyform/alrovat_16_01.h"
#include "request/model/sections/companyform/alrovat_16_02.h"
#include "request/model/sections/companyform/alrovat_17_01.h"
#include "request/model/sections/companyform/alrovat_17_02.h"
#include "request/model/sections/companyform/alrovat_17_03.h"
#include "request/model/sections/companyform/alrovat_18_01.h"
#include "request/model/sections/companyform/alrovat_18_02.h"
#include "request/model/sections/companyform/alrovat_19_01.h"
#include "request/model/sections/companyform/alrovat_19_02.h"
#include "request/model/sections/companyform/alrovat_20_01.h"
#include "request/model/sections/companyform/alrovat_20_03.h"
#include "request/model/sections/companyform/alrovat_20_04.h"
#include "request/model/sections/companyform/alrovat_20_05.h"
#include "request/model/sections/companyform/alrovat_20_06.h"
#include "request/model/sections/companyform/alrovat_20_07.h"
#include "request/model/sections/companyform/alrovat_20_08.h"
#include "request/model/sections/companyform/alrovat_20_10.h"
#include "request/model/sections/companyform/alrovat_21_01.h"
#include "request/model/sections/companyform/alrovat_22_01.h"
#include "request/model/sections/companyform/alrovat_22_02.h"
#include "request/model/sections/companyform/alrovat_23_01.h"
#include "request/model/sections/companyform/alrovat_23_02.h"

#include <cstring>

namespace request {

namespace {

// One row of the form table. The name is a bare pointer that the row does not own; the rows below
// pass string literals, which live as long as the program.
struct Entry
{
    const char *name;
    TAlrovatClass alrovatClass;
};

// Ties a C++ type to its name in one row. The compiler does not compare the template argument with
// the string, so the two have to be changed together.
template<class T>
Entry entry(const char *name)
{
    return {name, AlrovatClassOf<T>(name)};
}

// The classes of the company forms' own sections; the general data has its own table.
const QList<Entry> &formEntries()
{
    // A function-local static is initialised on first use, and the language guarantees that this
    // happens once even if several threads arrive together. A new form section needs its header
    // included above and a row here, or its name will not be found. The numbering has gaps, for
    // instance there is no row for 10_02, 20_02 or 20_09, so a row's place cannot be computed from
    // its number.
    static const QList<Entry> list = {
        entry<TAlrovat_01_01>("TAlrovat_01_01"), entry<TAlrovat_01_02>("TAlrovat_01_02"),
        entry<TAlrovat_03_01>("TAlrovat_03_01"), entry<TAlrovat_06_01>("TAlrovat_06_01"),
        entry<TAlrovat_06_02>("TAlrovat_06_02"), entry<TAlrovat_07_01>("TAlrovat_07_01"),
        entry<TAlrovat_08_01>("TAlrovat_08_01"), entry<TAlrovat_09_01>("TAlrovat_09_01"),
        entry<TAlrovat_09_02>("TAlrovat_09_02"), entry<TAlrovat_09_03>("TAlrovat_09_03"),
        entry<TAlrovat_09_04>("TAlrovat_09_04"), entry<TAlrovat_10_01>("TAlrovat_10_01"),
        entry<TAlrovat_10_03>("TAlrovat_10_03"), entry<TAlrovat_10_04>("TAlrovat_10_04"),
        entry<TAlrovat_10_05>("TAlrovat_10_05"), entry<TAlrovat_10_06>("TAlrovat_10_06"),
        entry<TAlrovat_10_07>("TAlrovat_10_07"), entry<TAlrovat_10_08>("TAlrovat_10_08"),
        entry<TAlrovat_10_09>("TAlrovat_10_09"), entry<TAlrovat_10_10>("TAlrovat_10_10"),
        entry<TAlrovat_11_01>("TAlrovat_11_01"), entry<TAlrovat_12_01>("TAlrovat_12_01"),
        entry<TAlrovat_12_02>("TAlrovat_12_02"), entry<TAlrovat_12_03>("TAlrovat_12_03"),
        entry<TAlrovat_16_01>("TAlrovat_16_01"), entry<TAlrovat_16_02>("TAlrovat_16_02"),
        entry<TAlrovat_17_01>("TAlrovat_17_01"), entry<TAlrovat_17_02>("TAlrovat_17_02"),
        entry<TAlrovat_17_03>("TAlrovat_17_03"), entry<TAlrovat_18_01>("TAlrovat_18_01"),
        entry<TAlrovat_18_02>("TAlrovat_18_02"), entry<TAlrovat_19_01>("TAlrovat_19_01"),
        entry<TAlrovat_19_02>("TAlrovat_19_02"), entry<TAlrovat_20_01>("TAlrovat_20_01"),
        entry<TAlrovat_20_03>("TAlrovat_20_03"), entry<TAlrovat_20_04>("TAlrovat_20_04"),
        entry<TAlrovat_20_05>("TAlrovat_20_05"), entry<TAlrovat_20_06>("TAlrovat_20_06"),
        entry<TAlrovat_20_07>("TAlrovat_20_07"), entry<TAlrovat_20_08>("TAlrovat_20_08"),
        entry<TAlrovat_20_10>("TAlrovat_20_10"), entry<TAlrovat_21_01>("TAlrovat_21_01"),
        entry<TAlrovat_22_01>("TAlrovat_22_01"), entry<TAlrovat_22_02>("TAlrovat_22_02"),
        entry<TAlrovat_23_01>("TAlrovat_23_01"), entry<TAlrovat_23_02>("TAlrovat_23_02"),
    };
    return list;
}

TAlrovatClass find(const char *className)
{
    // The general data takes precedence: a non-empty result ends the search, and the form table is
    // not consulted or even built.
    if (TAlrovatClass general = GeneralDataAlrovatClass(className))
        return general;
    // A linear scan that compares the characters, not the pointers, so the caller's string need
    // not be the same literal. The match is exact and case-sensitive, and className must be a
    // null-terminated string. For "TAlrovat_10_03" the scan passes twelve rows and returns the
    // class in the thirteenth.
    for (const Entry &e : formEntries())
        if (std::strcmp(e.name, className) == 0)
            return e.alrovatClass;
    // A default-constructed class converts to false, the same signal that the test of the general
    // lookup relies on above.
    return {};
}

} // namespace

// The only function here visible outside; the table and its helpers stay in the unnamed namespace.
TAlrovatClass AlrovatClassByName(const char *className)
{
    return find(className);
}

} // namespace request
