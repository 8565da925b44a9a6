/*
 * Enters four page classes in the registry, each under its class name as text. The compiler
 * doesn't compare the text with the type beside it, so a renamed class needs both changed.
 */
#include "request/pages/basepages.h"

#include "request/pages/kycegf03_1.h"
#include "request/pages/kycegf06_1.h"
#include "request/pages/kycegf06_2.h"
#include "request/pages/kycegf07_1.h"
#include "request/pages/pageclassregistry.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void RegisterMemberPages()
{
    RegisterPageClass(u"TkyCegf03_1"_s, PageClass<TkyCegf03_1>());
    RegisterPageClass(u"TkyCegf06_1"_s, PageClass<TkyCegf06_1>());
    RegisterPageClass(u"TkyCegf06_2"_s, PageClass<TkyCegf06_2>());
    RegisterPageClass(u"TkyCegf07_1"_s, PageClass<TkyCegf07_1>());
}

} // namespace request
