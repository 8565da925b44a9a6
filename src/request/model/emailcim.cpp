/*
 * An e-mail element that reports an error when its entered text fails the form check, and accepts
 * an empty field.
 */
#include "request/model/emailcim.h"

#include "framework/fieldvaluechecks.h"
#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TEmailCím::Build()
{
    TkyParentedNodeHandler::Build();
    SetXMLInput(true);
}

void TEmailCím::DoQueryState()
{
    if (Changed() && !IsValidEmail(NodeText()))
        SetError(this, u"Hibás e-mail cím."_s);
    TkyParentedNodeHandler::DoQueryState();
}

} // namespace request
