/*
 * Enters a batch of company form pages into the page class registry, so that table rows naming
 * them can be laid out. Each call pairs a string with the stripe class that PageClass yields for
 * the type spelled the same way. The layout code finds a page by that string alone, so it has to
 * match the page table's spelling letter for letter.
 */
#include "request/pages/basepages.h"

#include "request/pages/companyform/forms01_12/kycegf03_1.h"
#include "request/pages/companyform/forms01_12/kycegf06_1.h"
#include "request/pages/companyform/forms01_12/kycegf06_2.h"
#include "request/pages/companyform/forms01_12/kycegf07_1.h"
#include "request/pages/companyform/forms01_12/kycegf08_1.h"
#include "request/pages/companyform/forms01_12/kycegf09_1.h"
#include "request/pages/companyform/forms01_12/kycegf09_3.h"
#include "request/pages/companyform/forms01_12/kycegf10z_1.h"
#include "request/pages/companyform/forms01_12/kycegf12_3.h"
#include "request/pages/companyform/forms16_23/kycegf16_2.h"
#include "request/pages/companyform/forms16_23/kycegf17_3.h"
#include "request/pages/companyform/forms16_23/kycegf18_1.h"
#include "request/pages/companyform/forms16_23/kycegf19_1.h"
#include "request/pages/companyform/forms16_23/kycegf20_1.h"
#include "request/pages/companyform/forms16_23/kycegf22_2v.h"
#include "request/pages/pageclassregistry.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

// Has to run before a request's pages are built, as a name looked up earlier is not found and its
// row is left out.
void RegisterMemberPages()
{
    RegisterPageClass(u"TkyCegf03_1"_s, PageClass<TkyCegf03_1>());
    RegisterPageClass(u"TkyCegf06_1"_s, PageClass<TkyCegf06_1>());
    RegisterPageClass(u"TkyCegf06_2"_s, PageClass<TkyCegf06_2>());
    RegisterPageClass(u"TkyCegf07_1"_s, PageClass<TkyCegf07_1>());
    RegisterPageClass(u"TkyCegf08_1"_s, PageClass<TkyCegf08_1>());
    RegisterPageClass(u"TkyCegf09_1"_s, PageClass<TkyCegf09_1>());
    RegisterPageClass(u"TkyCegf09_3"_s, PageClass<TkyCegf09_3>());
    RegisterPageClass(u"TkyCegf10z_1"_s, PageClass<TkyCegf10z_1>());
    RegisterPageClass(u"TkyCegf12_3"_s, PageClass<TkyCegf12_3>());
    RegisterPageClass(u"TkyCegf16_2"_s, PageClass<TkyCegf16_2>());
    RegisterPageClass(u"TkyCegf17_3"_s, PageClass<TkyCegf17_3>());
    RegisterPageClass(u"TkyCegf18_1"_s, PageClass<TkyCegf18_1>());
    RegisterPageClass(u"TkyCegf19_1"_s, PageClass<TkyCegf19_1>());
    RegisterPageClass(u"TkyCegf20_1"_s, PageClass<TkyCegf20_1>());
    // Used by the change request of firm type 21; for a registration the table names TkyCegf22_2b
    // in this place.
    RegisterPageClass(u"TkyCegf22_2v"_s, PageClass<TkyCegf22_2v>());
}

} // namespace request
