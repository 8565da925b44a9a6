/*
 * Enters the header, data sheet and attachment classes in the page registry, each under its own
 * class name. They are wrapped by StripeClass, whereas the section pages use PageClass.
 */
#include "request/pages/basepages.h"

#include "request/pages/datasheet/kyadatlap8.h"
#include "request/pages/kyfejlec.h"
#include "request/pages/kymelleklet.h"
#include "request/pages/pageclassregistry.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void RegisterBasePages()
{
    // The key and the template argument are written separately, so a renamed class needs both
    // changed.
    RegisterPageClass(u"TkyFejlec"_s, StripeClass<TkyFejlec>());
    RegisterPageClass(u"TkyFejlecAlt"_s, StripeClass<TkyFejlecAlt>());
    RegisterPageClass(u"TkyFejlecCegf"_s, StripeClass<TkyFejlecCegf>());
    RegisterPageClass(u"TkyAdatlap8"_s, StripeClass<TkyAdatlap8>());
    RegisterPageClass(u"TkyAdatlap8C"_s, StripeClass<TkyAdatlap8C>());
    RegisterPageClass(u"TkyAdatlap8T"_s, StripeClass<TkyAdatlap8T>());
    RegisterPageClass(u"TkyMellekletBase"_s, StripeClass<TkyMellekletBase>());
    RegisterPageClass(u"TkyMellekletNyelv"_s, StripeClass<TkyMellekletNyelv>());
    RegisterPageClass(u"TkyAdatlap6"_s, StripeClass<TkyAdatlap6>());
}

} // namespace request
