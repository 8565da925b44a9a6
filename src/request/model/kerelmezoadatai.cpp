/*
 * Builds the applicant's element and copies its name and seat to and from a company record. Both
 * directions go through the same two children, so they need a finished Build.
 */
#include "request/model/kerelmezoadatai.h"

#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/handlerrules.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TKérelmezőAdatai::GetNTSzemély(TNTSzemély &cég)
{
    // Cleared first so that fields this element does not supply keep nothing from an earlier use
    // of the record.
    cég.Clear();
    cég.Elnevezés = Név->NodeText();
    Tagoltcím->GetCím(cég.Székhely);
}

void TKérelmezőAdatai::SetNTSzemély(const TNTSzemély &cég)
{
    WriteText(Név, cég.Elnevezés);
    Tagoltcím->SetCím(cég.Székhely);
}

void TKérelmezőAdatai::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    Név = CreateMandatory(this, u"Név"_s, position, u"A kérelmező nevének megadása kötelező."_s);
    Tagoltcím = Construct<TTagoltCím>(this, u"TagoltCím"_s, position);
    Tagoltcím->MakeMandatory(u"A kérelmező székhelyének megadása kötelező."_s);
    CheckNoUnreadChildNode(XMLNode(), position);
    // Comes last because the record methods dereference Név and Tagoltcím.
    RegisterLegalPerson(this);
}

} // namespace request
