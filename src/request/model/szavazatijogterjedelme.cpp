/*
 * Checks a percentage field and shows or clears the error on its input control, if it has one. The
 * base class query runs last in both cases.
 */
#include "request/model/szavazatijogterjedelme.h"

#include "framework/fieldvaluechecks.h"
#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TSzavazatiJogTerjedelme::Build()
{
    TkyParentedNodeHandler::Build();
    SetXMLInput(true);
}

void TSzavazatiJogTerjedelme::DoQueryState()
{
    IkyXMLInputControl *control = XMLInputControl();
    // An unchanged field is not tested, so this rule does not demand a value.
    if (Changed() && !IsValidPercentage(NodeText())) {
        const QString message = u"A szavazati jog terjedelmének formátuma hibás."_s;
        SetFieldError(this, message);
        if (control)
            control->ShowXMLError(true, message);
        TkyParentedNodeHandler::DoQueryState();
        return;
    }
    // A value made valid again loses the error its control showed.
    if (control)
        control->ShowXMLError(false, QString());
    TkyParentedNodeHandler::DoQueryState();
}

} // namespace request
