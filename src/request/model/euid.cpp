#include "request/model/euid.h"

#include "framework/fieldvaluechecks.h"
#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TEUID::DoQueryState()
{
    // Only a value that is otherwise in order is checked for its form.
    if (ValidSoFar(this)) {
        if (!IsValidEUID(NodeText())) {
            SetErrorSource(true);
            SetError(this, u"A megadott EUID formátuma nem megfelelő.\r\n"
                           u"Helyesen pl.: HUOCCSZ.01-23-456789"_s);
        }
    } else {
        SetErrorSource(CurrentState() == kysError);
    }
    TkyParentedNodeHandler::DoQueryState();
}

} // namespace request
