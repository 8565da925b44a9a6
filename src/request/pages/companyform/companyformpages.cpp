/*
 * Enters company-form pages in the page registry, pairing a name string with the class object that
 * PageClass returns. The page classes shown with this registration, such as TkyCegf01_1, return
 * that same object from ClassType, so the name and a live page lead to one class object. The
 * function creates no page itself. Member and pledge pages such as TkyCegf09_1 are not entered
 * here.
 */
#include "request/pages/basepages.h"

#include "request/pages/companyform/forms01_12/kycegf01_1.h"
#include "request/pages/companyform/forms01_12/kycegf01_2.h"
#include "request/pages/companyform/forms01_12/kycegf10ny_8.h"
#include "request/pages/companyform/forms01_12/kycegf10ny_9.h"
#include "request/pages/companyform/forms01_12/kycegf10z_3.h"
#include "request/pages/companyform/forms01_12/kycegf10z_9.h"
#include "request/pages/companyform/forms01_12/kycegf12_1.h"
#include "request/pages/companyform/forms01_12/kycegf12_2.h"
#include "request/pages/companyform/forms16_23/kycegf16_1.h"
#include "request/pages/companyform/forms16_23/kycegf17_1.h"
#include "request/pages/companyform/forms16_23/kycegf17_2.h"
#include "request/pages/companyform/forms16_23/kycegf19_2.h"
#include "request/pages/companyform/forms16_23/kycegf20_10.h"
#include "request/pages/companyform/forms16_23/kycegf20_6.h"
#include "request/pages/companyform/forms16_23/kycegf20_7.h"
#include "request/pages/companyform/forms16_23/kycegf20_8.h"
#include "request/pages/companyform/forms16_23/kycegf22_1.h"
#include "request/pages/companyform/forms16_23/kycegf23_1.h"
#include "request/pages/companyform/forms16_23/kycegf23_2.h"
#include "request/pages/pageclassregistry.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void RegisterCompanyFormPages()
{
    // Each key repeats the class name letter for letter. The compiler checks the template argument
    // but not the string, so a misspelt key shows up only when a page is looked up by name.
    RegisterPageClass(u"TkyCegf01_1"_s, PageClass<TkyCegf01_1>());
    RegisterPageClass(u"TkyCegf01_2"_s, PageClass<TkyCegf01_2>());
    RegisterPageClass(u"TkyCegf10ny_8"_s, PageClass<TkyCegf10ny_8>());
    RegisterPageClass(u"TkyCegf10ny_9"_s, PageClass<TkyCegf10ny_9>());
    RegisterPageClass(u"TkyCegf10z_3"_s, PageClass<TkyCegf10z_3>());
    RegisterPageClass(u"TkyCegf10z_9"_s, PageClass<TkyCegf10z_9>());
    RegisterPageClass(u"TkyCegf12_1"_s, PageClass<TkyCegf12_1>());
    RegisterPageClass(u"TkyCegf12_2"_s, PageClass<TkyCegf12_2>());
    RegisterPageClass(u"TkyCegf16_1"_s, PageClass<TkyCegf16_1>());
    RegisterPageClass(u"TkyCegf17_1"_s, PageClass<TkyCegf17_1>());
    RegisterPageClass(u"TkyCegf17_2"_s, PageClass<TkyCegf17_2>());
    RegisterPageClass(u"TkyCegf19_2"_s, PageClass<TkyCegf19_2>());
    RegisterPageClass(u"TkyCegf20_6"_s, PageClass<TkyCegf20_6>());
    RegisterPageClass(u"TkyCegf20_7"_s, PageClass<TkyCegf20_7>());
    RegisterPageClass(u"TkyCegf20_8"_s, PageClass<TkyCegf20_8>());
    // The lines follow the numbers, so 20_10 comes after 20_8, although the includes above are
    // sorted as text and put it before 20_6.
    RegisterPageClass(u"TkyCegf20_10"_s, PageClass<TkyCegf20_10>());
    RegisterPageClass(u"TkyCegf22_1"_s, PageClass<TkyCegf22_1>());
    RegisterPageClass(u"TkyCegf23_1"_s, PageClass<TkyCegf23_1>());
    RegisterPageClass(u"TkyCegf23_2"_s, PageClass<TkyCegf23_2>());
}

} // namespace request
