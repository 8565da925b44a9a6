/*
 * Checks a currency code: a wrong form is an error, while a changed code missing from the known
 * list is only a warning.
 */
#include "request/model/penznem.h"

#include "framework/fieldvaluechecks.h"
#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TPénznem::DoQueryState()
{
    // The form is judged only while ValidSoFar holds, so an earlier fault is not covered by this
    // message. Otherwise the error-source mark just follows whether the state is already an error.
    if (ValidSoFar(this)) {
        if (!IsCurrencyCodeFormat(NodeText())) {
            SetErrorSource(true);
            SetError(this, u"A megadott pénznem formátuma nem megfelelő.\r\n"
                           u"Kérjük használja az ISO 4217 szabványnak megfelelő hárombetűs "
                           u"rövidítést, pl. HUF"_s);
        }
    } else {
        SetErrorSource(CurrentState() == kysError);
    }
    TkyParentedNodeHandler::DoQueryState();
}

void TPénznem::DoCheckWarning()
{
    if (Changed() && !IsKnownCurrencyCode(NodeText()))
        SetWarning(this, u"A megadott pénznem nem szerepel az ISO 4217 szabványban, ami a "
                         u"kérelem elutasításához vezethet."_s);
    TkyParentedNodeHandler::DoCheckWarning();
}

} // namespace request
