/*
 * A register number element that reports an error when its entered text is not made of digits.
 */
#include "request/model/egyenivallalkozoinyilvantartasiszam.h"

#include "framework/fieldvaluechecks.h"
#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TEgyéniVállalkozóiNyilvántartásiSzám::Build()
{
    TkyParentedNodeHandler::Build();
    SetXMLInput(true);
}

void TEgyéniVállalkozóiNyilvántartásiSzám::DoQueryState()
{
    // An untouched field gets no form error; whether it must be filled is a separate, mandatory
    // rule.
    if (Changed() && !IsDigitString(NodeText()))
        SetError(this, u"Az egyéni vállalkozói nyilvántartási szám kitöltése nem megfelelő."_s);
    TkyParentedNodeHandler::DoQueryState();
}

} // namespace request
