/*
 * Builds the item's children from its XML node and ties the person's tax identifier requirement to
 * the item's state. The children are created in the order of the calls, with one position that
 * ends in the check for unread child nodes. AfterConstruction applies the tax rule once, as the
 * rule needs the person that Build creates.
 */
#include "request/model/sections/companyform/alrovat_21_01.h"

#include "request/model/datum.h"
#include "request/model/handlerrules.h"
#include "request/model/jogviszony.h"
#include "request/model/sections/alrovatrules.h"
#include "request/model/termeszetesszemely.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_21_01::Build()
{
    TAlrovat::Build();
    int position = 0;
    TermészetesSzemély = ConstructMandatory<TTermészetesSzemély>(
        u"A természetes személy adatainak megadása kötelező."_s, this, u"TermészetesSzemély"_s,
        position);
    KözjegyzőTagokAdatai =
        Construct<TKözjegyzőTagokAdatai>(this, u"KözjegyzőTagokAdatai"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    BizalmiVagyonkezelő = CreateYesNo(this, u"BizalmiVagyonkezelő"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TAlrovat_21_01::AdjustTaxIdNeeded(bool callChildNodeChanged)
{
    // The condition is worked out at the moment of the call, so the method has to be called again
    // after the deleted mark changes.
    AdjustTaxIdOf(TermészetesSzemély, nullptr, PersonDataNeeded(this), callChildNodeChanged);
}

void TAlrovat_21_01::AfterConstruction()
{
    TAlrovat::AfterConstruction();
    AdjustTaxIdNeeded(false);
}

} // namespace request
