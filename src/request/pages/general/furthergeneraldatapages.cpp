/*
 * Registers nineteen page classes, from TkyAlt14 to TkyAlt64, so that each can be identified by a
 * text name. Every entry pairs that name with the class object PageClass yields for the type, and
 * each type comes from its own header in the general folder.
 */
#include "request/pages/basepages.h"

#include "request/pages/general/kyalt14.h"
#include "request/pages/general/kyalt15.h"
#include "request/pages/general/kyalt16.h"
#include "request/pages/general/kyalt18.h"
#include "request/pages/general/kyalt22.h"
#include "request/pages/general/kyalt25.h"
#include "request/pages/general/kyalt26.h"
#include "request/pages/general/kyalt45.h"
#include "request/pages/general/kyalt46.h"
#include "request/pages/general/kyalt47.h"
#include "request/pages/general/kyalt48.h"
#include "request/pages/general/kyalt50.h"
#include "request/pages/general/kyalt51.h"
#include "request/pages/general/kyalt52.h"
#include "request/pages/general/kyalt53.h"
#include "request/pages/general/kyalt54.h"
#include "request/pages/general/kyalt56.h"
#include "request/pages/general/kyalt63.h"
#include "request/pages/general/kyalt64.h"
#include "request/pages/pageclassregistry.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

// Nothing is registered merely by linking this code in: the entries are made when the function is
// called.
void RegisterFurtherGeneralDataPages()
{
    // The numbers have gaps, for instance between 16 and 18 and between 56 and 63, so a name
    // cannot be built by counting up. A new page needs its include above and its own line here,
    // with the text spelled exactly like the type.
    RegisterPageClass(u"TkyAlt14"_s, PageClass<TkyAlt14>());
    RegisterPageClass(u"TkyAlt15"_s, PageClass<TkyAlt15>());
    RegisterPageClass(u"TkyAlt16"_s, PageClass<TkyAlt16>());
    RegisterPageClass(u"TkyAlt18"_s, PageClass<TkyAlt18>());
    RegisterPageClass(u"TkyAlt22"_s, PageClass<TkyAlt22>());
    RegisterPageClass(u"TkyAlt25"_s, PageClass<TkyAlt25>());
    RegisterPageClass(u"TkyAlt26"_s, PageClass<TkyAlt26>());
    RegisterPageClass(u"TkyAlt45"_s, PageClass<TkyAlt45>());
    RegisterPageClass(u"TkyAlt46"_s, PageClass<TkyAlt46>());
    RegisterPageClass(u"TkyAlt47"_s, PageClass<TkyAlt47>());
    RegisterPageClass(u"TkyAlt48"_s, PageClass<TkyAlt48>());
    RegisterPageClass(u"TkyAlt50"_s, PageClass<TkyAlt50>());
    RegisterPageClass(u"TkyAlt51"_s, PageClass<TkyAlt51>());
    RegisterPageClass(u"TkyAlt52"_s, PageClass<TkyAlt52>());
    RegisterPageClass(u"TkyAlt53"_s, PageClass<TkyAlt53>());
    RegisterPageClass(u"TkyAlt54"_s, PageClass<TkyAlt54>());
    RegisterPageClass(u"TkyAlt56"_s, PageClass<TkyAlt56>());
    RegisterPageClass(u"TkyAlt63"_s, PageClass<TkyAlt63>());
    RegisterPageClass(u"TkyAlt64"_s, PageClass<TkyAlt64>());
}

} // namespace request
