/*
 * Registers the page classes TkyAlt1 to TkyAlt8, TkyAlt10, TkyAlt11 and TkyAlt13 by name, in one
 * pass without conditions.
 */
#include "request/pages/basepages.h"

#include "request/pages/general/kyalt1.h"
#include "request/pages/general/kyalt10.h"
#include "request/pages/general/kyalt11.h"
#include "request/pages/general/kyalt13.h"
#include "request/pages/general/kyalt2.h"
#include "request/pages/general/kyalt3.h"
#include "request/pages/general/kyalt4.h"
#include "request/pages/general/kyalt5.h"
#include "request/pages/general/kyalt6.h"
#include "request/pages/general/kyalt7.h"
#include "request/pages/general/kyalt8.h"
#include "request/pages/pageclassregistry.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

// There is no entry here for 9 or 12, so code that walks the numbers must not expect an unbroken
// run.
void RegisterGeneralDataPages()
{
    // PageClass<TkyAlt1>() is also what TkyAlt1::ClassType() returns, so the registry entry and a
    // live page describe their class through the same call.
    RegisterPageClass(u"TkyAlt1"_s, PageClass<TkyAlt1>());
    RegisterPageClass(u"TkyAlt2"_s, PageClass<TkyAlt2>());
    RegisterPageClass(u"TkyAlt3"_s, PageClass<TkyAlt3>());
    RegisterPageClass(u"TkyAlt4"_s, PageClass<TkyAlt4>());
    RegisterPageClass(u"TkyAlt5"_s, PageClass<TkyAlt5>());
    RegisterPageClass(u"TkyAlt6"_s, PageClass<TkyAlt6>());
    RegisterPageClass(u"TkyAlt7"_s, PageClass<TkyAlt7>());
    RegisterPageClass(u"TkyAlt8"_s, PageClass<TkyAlt8>());
    RegisterPageClass(u"TkyAlt10"_s, PageClass<TkyAlt10>());
    RegisterPageClass(u"TkyAlt11"_s, PageClass<TkyAlt11>());
    RegisterPageClass(u"TkyAlt13"_s, PageClass<TkyAlt13>());
}

} // namespace request
