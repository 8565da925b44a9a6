/*
 * Builds a mandatory name and address and offers them as a legal person's record that can be read
 * and written. Build registers the item at its end, when the fields used by the record methods
 * exist.
 */
#include "request/model/sections/general/alrovat_54.h"

#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/datum.h"
#include "request/model/handlerrules.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_54::Build()
{
    TAlrovat::Build();
    int position = 0;
    Név = CreateAsMandatory(this, u"Név"_s, position, u"A megnevezés megadása kötelező."_s);
    TagoltCím = ConstructMandatory<TTagoltCím>(u"A cím kitöltése kötelező."_s, this, u"TagoltCím"_s,
                                               position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
    RegisterLegalPerson(this);
}

void TAlrovat_54::GetNTSzemély(TNTSzemély &cég)
{
    cég.Clear();
    cég.Elnevezés = Név->NodeText();
    TagoltCím->GetCím(cég.Székhely);
}

void TAlrovat_54::SetNTSzemély(const TNTSzemély &cég)
{
    // The date of change is not part of the record and is left as it was.
    WriteText(Név, cég.Elnevezés);
    TagoltCím->SetCím(cég.Székhely);
}

} // namespace request
