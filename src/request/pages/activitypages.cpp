/*
 * Enters the two activity pages in the page registry, each under a string that spells its class
 * name.
 */
#include "request/pages/basepages.h"

#include "request/pages/general/kyalt9.h"
#include "request/pages/pageclassregistry.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void RegisterActivityPages()
{
    RegisterPageClass(u"TkyAlt9Fixed"_s, PageClass<TkyAlt9Fixed>());
    RegisterPageClass(u"TkyAlt9"_s, PageClass<TkyAlt9>());
}

} // namespace request
