#include "request/model/nevfoglalasikerelem.h"

#include "request/model/adatlap.h"
#include "request/model/nevfoglalasok.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TNévfoglalásiKérelem::Build()
{
    TkyParentedNodeHandler::Build();
    // An untouched request is still saved as a request of its kind.
    SetMustKeep(true);
    int position = 0;
    Adatlap = ConstructMandatory<TAdatlapNévfoglalás>(
        u"Leaglább a cég (leendő) székhelyének megadása kötelező."_s, this, u"Adatlap"_s, position);
    Névfoglalások = ConstructMandatory<TNévfoglalások>(
        u"Legalább az első elnevezést ki kell tölteni."_s, this, u"Névfoglalások"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
