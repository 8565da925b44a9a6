/*
 * Enters six more page classes in the registry, under names that RegisterMemberPages doesn't use.
 * The two functions don't call each other, so running one leaves the other's pages unregistered.
 */
#include "request/pages/basepages.h"

#include "request/pages/companyform/forms01_12/kycegf09_2.h"
#include "request/pages/companyform/forms01_12/kycegf09_4.h"
#include "request/pages/companyform/forms01_12/kycegf11_1.h"
#include "request/pages/companyform/forms16_23/kycegf18_2.h"
#include "request/pages/companyform/forms16_23/kycegf21_1.h"
#include "request/pages/companyform/forms16_23/kycegf22_2b.h"
#include "request/pages/pageclassregistry.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void RegisterDistinctMemberPages()
{
    // A further page needs its header included above and a line here that pairs its name with its
    // type.
    RegisterPageClass(u"TkyCegf09_2"_s, PageClass<TkyCegf09_2>());
    RegisterPageClass(u"TkyCegf09_4"_s, PageClass<TkyCegf09_4>());
    RegisterPageClass(u"TkyCegf11_1"_s, PageClass<TkyCegf11_1>());
    RegisterPageClass(u"TkyCegf18_2"_s, PageClass<TkyCegf18_2>());
    RegisterPageClass(u"TkyCegf21_1"_s, PageClass<TkyCegf21_1>());
    RegisterPageClass(u"TkyCegf22_2b"_s, PageClass<TkyCegf22_2b>());
}

} // namespace request
