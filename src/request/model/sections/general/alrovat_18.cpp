/*
 * Builds the chamber item from a name and a code, each mandatory with its own message, and checks
 * that no child node remains unread.
 */
#include "request/model/sections/general/alrovat_18.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_18::Build()
{
    TAlrovat::Build();
    int position = 0;
    Név = Create(this, u"Név"_s, position);
    Név->MakeMandatory(u"A megnevezés megadása kötelező."_s);
    Számjel =
        CreateAsMandatory(this, u"Számjel"_s, position, u"A kamarai számjel megadása kötelező."_s);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
