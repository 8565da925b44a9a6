/*
 * Builds the children of the item, with the voting weight ahead of the person and the firm and the
 * remaining data after them. The person and firm pointers are members of the base class, but this
 * build creates the objects they point to. One position counter runs through all the calls up to
 * the final check for unread nodes.
 */
#include "request/model/sections/companyform/alrovat_09_01.h"

#include "request/model/datum.h"
#include "request/model/egyenivallalkozoinyilvantartasiszam.h"
#include "request/model/handlerrules.h"
#include "request/model/jogviszony.h"
#include "request/model/sections/alrovatrules.h"
#include "request/model/szemelymutato.h"
#include "request/model/termeszetesszemely.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_09_01::Build()
{
    TAlrovat::Build();
    int position = 0;
    SzavazatiJogMértéke = Create(this, u"SzavazatiJogMértéke"_s, position);
    TermészetesSzemély = Construct<TTermészetesSzemély>(this, u"TermészetesSzemély"_s, position);
    // Must follow the construction of the person, because it reaches through that pointer to the
    // identification inside.
    DemandBirthDateInRegistration(TermészetesSzemély->Személymutató);
    Cégmutató = Construct<TCégmutató>(this, u"Cégmutató"_s, position);
    KözösKépviselő = CreateYesNo(this, u"KözösKépviselő"_s, position);
    Jogviszony = Construct<TJogviszony>(this, u"Jogviszony"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    BizalmiVagyonkezelő = CreateYesNo(this, u"BizalmiVagyonkezelő"_s, position);
    EgyéniVállalkozóiNyilvántartásiSzám = Construct<TEgyéniVállalkozóiNyilvántartásiSzám>(
        this, u"EgyéniVállalkozóiNyilvántartásiSzám"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
