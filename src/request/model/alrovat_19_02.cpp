/*
 * Builds one item's children in element order, with TagoltCím mandatory and carrying its own error
 * text, while the other two are constructed without one.
 */
#include "request/model/alrovat_19_02.h"

#include "request/model/datum.h"
#include "request/model/jogviszony.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_19_02::Build()
{
    TAlrovat::Build();
    int position = 0;
    TagoltCím = ConstructMandatory<TTagoltCím>(u"A cím kitöltése kötelező."_s, this, u"TagoltCím"_s,
                                               position);
    NyilvántartóHatóság = Construct<TNyilvántartóHatóság>(this, u"NyilvántartóHatóság"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    // position has run through the three calls, so the check starts after the last child.
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
