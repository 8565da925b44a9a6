#include "request/model/alrovat_12_03.h"

#include "request/model/alrovatrules.h"
#include "request/model/datum.h"
#include "request/model/jogviszony.h"
#include "request/model/termeszetesszemely.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_12_03::Build()
{
    TAlrovat::Build();
    int position = 0;
    TermészetesSzemély = Construct<TTermészetesSzemély>(this, u"TermészetesSzemély"_s, position);
    Cégmutató = Construct<TCégmutató>(this, u"Cégmutató"_s, position);
    Jogviszony = Construct<TJogviszony>(this, u"Jogviszony"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TAlrovat_12_03::AdjustTaxIdNeeded(bool callChildNodeChanged)
{
    AdjustTaxIdOf(TermészetesSzemély, nullptr, PersonDataNeeded(this), callChildNodeChanged);
}

} // namespace request
