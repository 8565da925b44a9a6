/*
 * Builds items made of a mandatory address and a change date; the item for the seat reuses that
 * shape and adds a message of its own.
 */
#include "request/model/sections/alrovat_cimvaltozasidopontja.h"

#include "request/model/datum.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_CímVáltozásIdőpontja::Build()
{
    TAlrovat::Build();
    int position = 0;
    Cím = Construct<TTagoltCím>(this, u"TagoltCím"_s, position);
    Cím->MakeMandatory(u"A cím kitöltése kötelező."_s);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TAlrovat_05::Build()
{
    TAlrovat_CímVáltozásIdőpontja::Build();
    // Goes on the item itself, while the message the base gave to Cím stays there.
    SetMandatoryMessage(u"A cég székhelyének megadása kötelező."_s);
}

} // namespace request
