#include "request/model/alrovat_10_03.h"

#include "request/model/datum.h"
#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_10_03::Build()
{
    TAlrovat::Build();
    int position = 0;
    Korlátozás =
        CreateMandatory(this, u"Korlátozás"_s, position, u"A korlátozás megjelölése kötelező."_s);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
