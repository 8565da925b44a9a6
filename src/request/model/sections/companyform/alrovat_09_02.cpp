/*
 * Adds the secured amount and its currency to the pledge item and ties the two together.
 */
#include "request/model/sections/companyform/alrovat_09_02.h"

#include "request/model/handlerrules.h"
#include "request/model/penznem.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_09_02::BuildSecuredAmount(int &position)
{
    Összeg = Create(this, u"Összeg"_s, position);
    Pénznem = Construct<TPénznem>(this, u"Pénznem"_s, position);
}

void TAlrovat_09_02::DoQueryState()
{
    // Both changed or both unchanged passes; one alone sets the error. The base check runs either
    // way.
    if (ValidSoFar(this) && Összeg->Changed() != Pénznem->Changed())
        SetError(this, u"Az összeg és a pénznem csak együttesen adható meg."_s);
    TPledgeItem::DoQueryState();
}

} // namespace request
