/*
 * Builds the bailiff's item, with identification, voting right and place of service mandatory, and
 * checks the voting right when the state is queried. The tax-identifier rule is applied once after
 * construction and again on each call of the adjusting method.
 */
#include "request/model/sections/companyform/alrovat_18_02.h"

#include "request/model/datum.h"
#include "request/model/handlerrules.h"
#include "request/model/jogviszony.h"
#include "request/model/sections/alrovatrules.h"
#include "request/model/szemelymutato.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_18_02::Build()
{
    TAlrovat::Build();
    int position = 0;
    Személymutató =
        ConstructMandatory<TSzemélymutató>(u"A természetes személy adatainak megadása kötelező."_s,
                                           this, u"Személymutató"_s, position);
    SzavazatiJogTerjedelme = CreateMandatory(this, u"SzavazatiJogTerjedelme"_s, position,
                                             u"A szavazati jog terjedelmének megadása kötelező."_s);
    SzolgálatiHely = ConstructMandatory<TSzolgálatiHely>(u"A szolgálati hely megadása kötelező."_s,
                                                         this, u"SzolgálatiHely"_s, position);
    Jogviszony = Construct<TJogviszony>(this, u"Jogviszony"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TAlrovat_18_02::DoQueryState()
{
    TAlrovat::DoQueryState();
    // An earlier error is kept, and an untouched field is not tested as a number.
    if (!ValidSoFar(this) || !SzavazatiJogTerjedelme->Changed())
        return;
    // The whole text must convert: "50" gives 50 and passes, "50%" and "12.5" leave isNumber
    // false, and "101" converts but is out of range. The limits 0 and 100 are accepted.
    bool isNumber = false;
    const int percent = SzavazatiJogTerjedelme->NodeText().toInt(&isNumber);
    if (!isNumber || percent < 0 || percent > 100)
        SetError(this, u"A szavazati jog terjedelmének formátuma hibás."_s);
}

void TAlrovat_18_02::AdjustTaxIdNeeded(bool callChildNodeChanged)
{
    AdjustTaxIdOf(Személymutató, PersonDataNeeded(this), callChildNodeChanged);
}

void TAlrovat_18_02::AfterConstruction()
{
    TAlrovat::AfterConstruction();
    AdjustTaxIdNeeded(false);
}

} // namespace request
