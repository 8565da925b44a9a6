/*
 * Builds an item that names either a person or a firm, checks that choice whenever its state is
 * queried, and passes on whether the person's tax identifier is needed.
 */
#include "request/model/alrovat_22_02.h"

#include "request/model/alrovatrules.h"
#include "request/model/datum.h"
#include "request/model/jogviszony.h"
#include "request/model/termeszetesszemely.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_22_02::Build()
{
    TAlrovat::Build();
    int position = 0;
    TermészetesSzemély = Construct<TTermészetesSzemély>(this, u"TermészetesSzemély"_s, position);
    Cégmutató = Construct<TCégmutató>(this, u"Cégmutató"_s, position);
    Jogviszony = Construct<TJogviszony>(this, u"Jogviszony"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TAlrovat_22_02::DoQueryState()
{
    // Neither child is mandatory in Build, so the choice between them is checked here, ahead of
    // the base class's own query.
    CheckPersonOrFirm(this, TermészetesSzemély, Cégmutató);
    TAlrovat::DoQueryState();
}

void TAlrovat_22_02::AdjustTaxIdNeeded(bool callChildNodeChanged)
{
    // The null stands in the firm's place: Cégmutató is left out of this rule.
    AdjustTaxIdOf(TermészetesSzemély, nullptr, PersonDataNeeded(this), callChildNodeChanged);
}

} // namespace request
