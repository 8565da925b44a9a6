/*
 * Enters the pages of three company forms into the page class registry, where the layout code
 * finds them by name. The table rows for firm type 9 name the TkyCegf10ny pages, those for type 8
 * the TkyCegf10z pages and those for type 19 the TkyCegf20 pages.
 */
#include "request/pages/basepages.h"

#include "request/pages/companyform/forms01_12/kycegf10ny_10.h"
#include "request/pages/companyform/forms01_12/kycegf10ny_4.h"
#include "request/pages/companyform/forms01_12/kycegf10ny_5.h"
#include "request/pages/companyform/forms01_12/kycegf10ny_6.h"
#include "request/pages/companyform/forms01_12/kycegf10ny_7.h"
#include "request/pages/companyform/forms01_12/kycegf10z_10.h"
#include "request/pages/companyform/forms01_12/kycegf10z_5.h"
#include "request/pages/companyform/forms01_12/kycegf10z_6.h"
#include "request/pages/companyform/forms01_12/kycegf10z_7.h"
#include "request/pages/companyform/forms16_23/kycegf20_3.h"
#include "request/pages/companyform/forms16_23/kycegf20_4.h"
#include "request/pages/companyform/forms16_23/kycegf20_5.h"
#include "request/pages/pageclassregistry.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

// The order of the calls is free, because the order on paper comes from the page tables. Running
// it twice replaces the entries and doesn't double them.
void RegisterSharePages()
{
    RegisterPageClass(u"TkyCegf10ny_4"_s, PageClass<TkyCegf10ny_4>());
    RegisterPageClass(u"TkyCegf10ny_5"_s, PageClass<TkyCegf10ny_5>());
    RegisterPageClass(u"TkyCegf10ny_6"_s, PageClass<TkyCegf10ny_6>());
    RegisterPageClass(u"TkyCegf10ny_7"_s, PageClass<TkyCegf10ny_7>());
    RegisterPageClass(u"TkyCegf10ny_10"_s, PageClass<TkyCegf10ny_10>());
    // Only a change of firm type 8 asks for this page.
    RegisterPageClass(u"TkyCegf10z_5"_s, PageClass<TkyCegf10z_5>());
    RegisterPageClass(u"TkyCegf10z_6"_s, PageClass<TkyCegf10z_6>());
    RegisterPageClass(u"TkyCegf10z_7"_s, PageClass<TkyCegf10z_7>());
    RegisterPageClass(u"TkyCegf10z_10"_s, PageClass<TkyCegf10z_10>());
    RegisterPageClass(u"TkyCegf20_3"_s, PageClass<TkyCegf20_3>());
    RegisterPageClass(u"TkyCegf20_4"_s, PageClass<TkyCegf20_4>());
    RegisterPageClass(u"TkyCegf20_5"_s, PageClass<TkyCegf20_5>());
}

} // namespace request
