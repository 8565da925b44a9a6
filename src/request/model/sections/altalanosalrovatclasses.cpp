/*
 * Holds the table that ties the class names of the general data's items to their item classes, and
 * answers lookups in it. The table lives in one function inside the unnamed namespace, and both
 * public functions read it from there, so the lookup by name and the full list cannot differ. A
 * lookup goes through the entries in order and returns a copy of the match, while the full list is
 * handed out by reference. A new item class needs its header included above and an entry in the
 * table.
 */
#include "request/model/sections/altalanosalrovatclasses.h"

#include "request/model/sections/alrovat_cegmutatovaltozasidopontja.h"
#include "request/model/sections/alrovat_cimvaltozasidopontja.h"
#include "request/model/sections/alrovat_nevnyelvvaltozasidopontja.h"
#include "request/model/sections/alrovat_nevvaltozasidopontja.h"
#include "request/model/sections/general/alrovat_02.h"
#include "request/model/sections/general/alrovat_08.h"
#include "request/model/sections/general/alrovat_09.h"
#include "request/model/sections/general/alrovat_10.h"
#include "request/model/sections/general/alrovat_11.h"
#include "request/model/sections/general/alrovat_13.h"
#include "request/model/sections/general/alrovat_14.h"
#include "request/model/sections/general/alrovat_15.h"
#include "request/model/sections/general/alrovat_16.h"
#include "request/model/sections/general/alrovat_18.h"
#include "request/model/sections/general/alrovat_22.h"
#include "request/model/sections/general/alrovat_25.h"
#include "request/model/sections/general/alrovat_26.h"
#include "request/model/sections/general/alrovat_45.h"
#include "request/model/sections/general/alrovat_46.h"
#include "request/model/sections/general/alrovat_48.h"
#include "request/model/sections/general/alrovat_51.h"
#include "request/model/sections/general/alrovat_53.h"
#include "request/model/sections/general/alrovat_54.h"
#include "request/model/sections/general/alrovat_56.h"
#include "request/model/sections/general/alrovat_63.h"
#include "request/model/sections/general/alrovat_64.h"

#include <cstring>

namespace request {

namespace {

// The single source for both public functions; the list is const, so callers can share it without
// altering each other's view.
const QList<TAlrovatClass> &classes()
{
    // As a function-local static the list is built once, on the first call, and does not depend on
    // the initialisation order of other globals. Each entry states its class twice, as template
    // argument and as text; the compiler does not compare the two, so they must be kept equal by
    // hand.
    static const QList<TAlrovatClass> list{
        AlrovatClassOf<TAlrovat_02>("TAlrovat_02"), AlrovatClassOf<TAlrovat_03>("TAlrovat_03"),
        AlrovatClassOf<TAlrovat_04>("TAlrovat_04"), AlrovatClassOf<TAlrovat_05>("TAlrovat_05"),
        AlrovatClassOf<TAlrovat_06>("TAlrovat_06"), AlrovatClassOf<TAlrovat_07>("TAlrovat_07"),
        AlrovatClassOf<TAlrovat_08>("TAlrovat_08"), AlrovatClassOf<TAlrovat_09>("TAlrovat_09"),
        AlrovatClassOf<TAlrovat_10>("TAlrovat_10"), AlrovatClassOf<TAlrovat_11>("TAlrovat_11"),
        AlrovatClassOf<TAlrovat_13>("TAlrovat_13"), AlrovatClassOf<TAlrovat_14>("TAlrovat_14"),
        AlrovatClassOf<TAlrovat_15>("TAlrovat_15"), AlrovatClassOf<TAlrovat_16>("TAlrovat_16"),
        AlrovatClassOf<TAlrovat_18>("TAlrovat_18"), AlrovatClassOf<TAlrovat_22>("TAlrovat_22"),
        AlrovatClassOf<TAlrovat_25>("TAlrovat_25"), AlrovatClassOf<TAlrovat_26>("TAlrovat_26"),
        AlrovatClassOf<TAlrovat_45>("TAlrovat_45"), AlrovatClassOf<TAlrovat_46>("TAlrovat_46"),
        AlrovatClassOf<TAlrovat_47>("TAlrovat_47"), AlrovatClassOf<TAlrovat_48>("TAlrovat_48"),
        AlrovatClassOf<TAlrovat_50>("TAlrovat_50"), AlrovatClassOf<TAlrovat_51>("TAlrovat_51"),
        AlrovatClassOf<TAlrovat_52>("TAlrovat_52"), AlrovatClassOf<TAlrovat_53>("TAlrovat_53"),
        AlrovatClassOf<TAlrovat_54>("TAlrovat_54"), AlrovatClassOf<TAlrovat_56>("TAlrovat_56"),
        AlrovatClassOf<TAlrovat_63>("TAlrovat_63"), AlrovatClassOf<TAlrovat_64>("TAlrovat_64"),
    };
    return list;
}

} // namespace

TAlrovatClass GeneralDataAlrovatClass(const char *className)
{
    // The names are compared as text, not as pointers, and must match exactly, including case and
    // the leading zero: "TAlrovat_02" is found, "TAlrovat_2" is not. The name must not be null,
    // since strcmp reads it.
    for (const TAlrovatClass &alrovatClass : classes())
        if (std::strcmp(alrovatClass.Name, className) == 0)
            return alrovatClass;
    // A name the table skips, such as "TAlrovat_12", ends here after the whole list was searched.
    return {};
}

// The reference stays valid until the static list is destroyed at program exit.
const QList<TAlrovatClass> &GeneralDataAlrovatClasses()
{
    return classes();
}

} // namespace request
