#include "request/model/datum.h"

#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

std::optional<QDate> TDátum::TryGetDate() const
{
    const QString text = NodeText();
    if (text.contains(u' '))
        return std::nullopt;
    return ParseDateText(text);
}

void TDátum::Build()
{
    TkyParentedNodeHandler::Build();
    SetXMLInput(true);
}

void TDátum::DoQueryState()
{
    if (Changed() && !TryGetDate())
        SetError(this, u"A dátum kitöltése nem megfelelő."_s);
    TkyParentedNodeHandler::DoQueryState();
}

void TVáltozásIdőpontja::Build()
{
    TDátum::Build();
    SetMandatoryMessage(u"A változás időpontjának megadása kötelező."_s);
    // The request kind is fixed before the model is built and never changes afterwards.
    SetMandatory(DocumentType() == dtChange);
}

} // namespace request
