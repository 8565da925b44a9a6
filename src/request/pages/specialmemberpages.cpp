/*
 * Registers the page classes TkyCegf09_2 and TkyCegf09_4, each under its own name as the key of
 * the registry.
 */
#include "request/pages/basepages.h"

#include "request/pages/kycegf09_2.h"
#include "request/pages/kycegf09_4.h"
#include "request/pages/pageclassregistry.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void RegisterSpecialMemberPages()
{
    RegisterPageClass(u"TkyCegf09_2"_s, PageClass<TkyCegf09_2>());
    RegisterPageClass(u"TkyCegf09_4"_s, PageClass<TkyCegf09_4>());
}

} // namespace request
