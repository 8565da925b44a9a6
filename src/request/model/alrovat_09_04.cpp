#include "request/model/alrovat_09_04.h"

#include "request/model/alrovatrules.h"
#include "request/model/datum.h"
#include "request/model/termeszetesszemely.h"
#include "request/model/zalogjogosult.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_09_04::Build()
{
    TAlrovat::Build();
    int position = 0;
    Zálogkötelezett = ConstructMandatory<TZálogkötelezett>(
        u"A zálogkötelezett adatainak kitöltése kötelező."_s, this, u"Zálogkötelezett"_s, position);
    Zálogjogosult = ConstructMandatory<TZálogjogosult>(
        u"A zálogjogosult adatainak kitöltése kötelező."_s, this, u"Zálogjogosult"_s, position);
    ÜzletrésztTerhelőTilalomTípus = Create(this, u"ÜzletrésztTerhelőTilalomTípus"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TAlrovat_09_04::AdjustTaxIdNeeded(bool callChildNodeChanged)
{
    const bool needed = PersonDataNeeded(this);
    AdjustTaxIdOf(Zálogkötelezett->TermészetesSzemély, Zálogkötelezett->Cégmutató, needed,
                  callChildNodeChanged);
    AdjustTaxIdOf(Zálogjogosult->TermészetesSzemély, Zálogjogosult->Cégmutató, needed,
                  callChildNodeChanged);
}

void TAlrovat_09_04::AdjustBirthdateNeeded(bool callChildNodeChanged)
{
    const bool needed = PersonDataNeeded(this);
    AdjustBirthDateOf(Zálogkötelezett->TermészetesSzemély->Személymutató, needed,
                      callChildNodeChanged);
    AdjustBirthDateOf(Zálogjogosult->TermészetesSzemély->Személymutató, needed,
                      callChildNodeChanged);
}

} // namespace request
