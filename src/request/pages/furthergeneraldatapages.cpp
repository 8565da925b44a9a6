/*
 * Enters eleven page classes in the page class registry, each under its own type name as text. The
 * registration is one flat function with no conditions and no state of its own.
 */
#include "request/pages/basepages.h"

#include "request/pages/kyalt18.h"
#include "request/pages/kyalt25.h"
#include "request/pages/kyalt26.h"
#include "request/pages/kyalt46.h"
#include "request/pages/kyalt47.h"
#include "request/pages/kyalt48.h"
#include "request/pages/kyalt50.h"
#include "request/pages/kyalt51.h"
#include "request/pages/kyalt52.h"
#include "request/pages/kyalt53.h"
#include "request/pages/kyalt56.h"
#include "request/pages/pageclassregistry.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

// The compiler does not check the text against the template argument. A mistyped name still builds
// but registers the class under the wrong key, so change both together.
void RegisterFurtherGeneralDataPages()
{
    RegisterPageClass(u"TkyAlt18"_s, PageClass<TkyAlt18>());
    RegisterPageClass(u"TkyAlt25"_s, PageClass<TkyAlt25>());
    RegisterPageClass(u"TkyAlt26"_s, PageClass<TkyAlt26>());
    RegisterPageClass(u"TkyAlt46"_s, PageClass<TkyAlt46>());
    RegisterPageClass(u"TkyAlt47"_s, PageClass<TkyAlt47>());
    RegisterPageClass(u"TkyAlt48"_s, PageClass<TkyAlt48>());
    RegisterPageClass(u"TkyAlt50"_s, PageClass<TkyAlt50>());
    RegisterPageClass(u"TkyAlt51"_s, PageClass<TkyAlt51>());
    RegisterPageClass(u"TkyAlt52"_s, PageClass<TkyAlt52>());
    RegisterPageClass(u"TkyAlt53"_s, PageClass<TkyAlt53>());
    RegisterPageClass(u"TkyAlt56"_s, PageClass<TkyAlt56>());
}

} // namespace request
