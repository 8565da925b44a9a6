/*
 * Builds the name item and warns when the name contains certain words but no decision number is
 * given. Build makes only the name mandatory; DoQueryState compares the two texts if the item is
 * valid so far, then runs the base query.
 */
#include "request/model/sections/general/alrovat_02.h"

#include "request/model/datum.h"
#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_02::Build()
{
    TAlrovat::Build();
    int position = 0;
    Név = CreateAsMandatory(this, u"Név"_s, position, u"A megnevezés megadása kötelező."_s);
    KormányhatározatSzáma = Create(this, u"KormányhatározatSzáma"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
    SetMandatoryMessage(u"A cégnév megadása kötelező."_s);
}

void TAlrovat_02::DoQueryState()
{
    if (ValidSoFar(this)) {
        // Lower-casing first makes the substring test ignore case: "Nemzeti" and "NEMZETI" both
        // match, and so does a longer word containing either term.
        const QString név = Név->NodeText().toLower();
        const bool needsDecision = név.contains(u"állami"_s) || név.contains(u"nemzeti"_s);
        // Spaces are removed before the test, so a number made up of blanks counts as missing.
        if (needsDecision && KormányhatározatSzáma->NodeText().remove(u' ').isEmpty())
            SetWarning(this, u"Ha a cégnévben az \"állami\" vagy \"nemzeti\" kifejezés "
                             u"szerepeltetése a Kormány határozatán alapul, a kormányhatározat "
                             u"száma kitöltendő"_s);
    }
    TAlrovat::DoQueryState();
}

} // namespace request
