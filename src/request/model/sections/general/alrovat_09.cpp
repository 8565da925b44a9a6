#include "request/model/sections/general/alrovat_09.h"

#include "framework/teaor.h"
#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_09::Build()
{
    TAlrovat::Build();
    SetMandatoryMessage(u"A cég tevékenységének megadása kötelező."_s);
    int position = 0;
    TEÁOR25 = CreateAsMandatory(this, u"TEÁOR25"_s, position, u"A TEÁOR-szám megadása kötelező."_s);
    // The code is typed into four boxes, which hold blanks while they are empty.
    TEÁOR25->SetDefaultValue(u"    "_s);
    // A typed code outside the table (an older table's code, say) marks the code boxes, whatever
    // else the item lacks: with the name still empty the item alone would tell only of the name.
    // The boxes' own check says first what the mandatory check would.
    TEÁOR25->SetOnQueryState([this](IkyXMLHandlerComponent *) {
        if (!TEÁOR25->Changed())
            SetFieldError(TEÁOR25, u"A TEÁOR-szám megadása kötelező."_s);
        else if (!TEAORDictionaries::TEAORExists(TEÁOR25->NodeText()))
            SetFieldError(TEÁOR25, u"Hibás TEÁOR-szám."_s);
    });
    TevékenységiKörMegnevezés = CreateAsMandatory(this, u"TevékenységiKörMegnevezés"_s, position,
                                                  u"A megnevezés megadása kötelező."_s);
    Főtevékenység = Create(this, u"Főtevékenység"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TAlrovat_09::DoQueryState()
{
    if (ValidSoFar(this)) {
        // A code outside the table is wrong whatever the name says, so it is tested first.
        const QString megnevezés = TevékenységiKörMegnevezés->NodeText();
        if (!TEAORDictionaries::TEAORExists(TEÁOR25->NodeText()))
            SetError(this, u"Hibás TEÁOR-szám."_s);
        else if (megnevezés != megnevezés.trimmed())
            SetWarning(this, u"A tevékenység megnevezése szóközzel kezdődik vagy végződik."_s);
        else if (!TEAORDictionaries::TextExists(megnevezés))
            SetWarning(this, u"A tevékenység a megadott megnevezéssel nem ismert."_s);
    }
    TAlrovat::DoQueryState();
}

} // namespace request
