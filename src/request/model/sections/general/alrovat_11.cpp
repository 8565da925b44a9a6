#include "request/model/sections/general/alrovat_11.h"

#include "request/model/datum.h"
#include "request/model/handlerrules.h"
#include "request/model/penznem.h"
#include "request/model/requestruleflags.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_11::Build()
{
    TAlrovat::Build();
    int position = 0;
    Összeg = CreateAsMandatory(this, u"Összeg"_s, position, u"Az összeg megadása kötelező."_s);
    Pénznem = ConstructMandatory<TPénznem>(u"A pénznem megadása kötelező."_s, this, u"Pénznem"_s,
                                           position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    // A capital decrease is entered without a date, so the date is never required here.
    VáltozásIdőpontja->SetMandatory(false);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TAlrovat_11::DoCheckWarning()
{
    TAlrovat::DoCheckWarning();
    // Only a change request lowers a capital; the flag may still stand from an earlier request.
    if (DocumentType() == dtChange && RequestRuleFlags::Instance().CapitalDecrease &&
        CurrentState() == kysOK && VáltozásIdőpontja->Changed())
        SetWarning(this, u"A változás időpontját tőkeemelés esetén szükséges megadni, leszállítás "
                         u"során üresen kell hagyni. [Ctv. 30. § (4a) bek.]"_s);
}

} // namespace request
