/*
 * Decides when an item must give personal data and passes that on to the nodes of persons and
 * firms. PersonDataNeeded derives the answer from the document type and the deleted mark, and the
 * Adjust functions turn it into flags, notifying the nodes only on request.
 */
#include "request/model/sections/alrovatrules.h"

#include "framework/docutils.h"
#include "framework/kydocument.h"
#include "request/model/cegazonosito.h"
#include "request/model/datum.h"
#include "request/model/handlerrules.h"
#include "request/model/szemelymutato.h"
#include "request/model/termeszetesszemely.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

bool PersonDataNeeded(const TAlrovat *alrovat)
{
    // A registration needs the data even if the item is marked deleted. In a change only the exact
    // text "true" lifts the demand, so an empty mark still leaves it in force.
    switch (alrovat->DocumentType()) {
    case dtRegistration:
        return true;
    case dtChange:
        return alrovat->Törölve()->NodeText() != u"true"_s;
    default:
        return false;
    }
}

void DemandBirthDateInRegistration(TSzemélymutató *személymutató)
{
    if (személymutató->DocumentType() == dtRegistration)
        személymutató->SzületésiIdő->MakeMandatory(u"A születési idő megadása kötelező."_s);
}

void CheckPersonOrFirm(TAlrovat *alrovat, const TTermészetesSzemély *person, const TCégmutató *firm)
{
    // An item that already has an error keeps it, as the choice is tested only while the item is
    // valid.
    if (ValidSoFar(alrovat) && !IsValidChoice(true, {person->Changed(), firm->Changed()}))
        SetError(alrovat, u"Vagy a természetes vagy a nem természetes személy egyikének megadása "
                          u"kötelező."_s);
}

void AdjustTaxIdOf(TTermészetesSzemély *person, TCégmutató *firm, bool needed,
                   bool callChildNodeChanged)
{
    TSzemélymutató *személymutató = person->Személymutató;
    személymutató->SetVerifyTaxID(true);
    személymutató->SetTaxIDNeeded(needed);
    // The person's agents follow its flags only when a flag changes, so the agents of a person
    // whose flags stayed as built (an item stored as deleted) would keep demanding a tax
    // identifier.
    person->AgentsFollowTaxFlags();
    if (firm) {
        firm->CégAzonosító->SetVerifyTaxID(true);
        firm->CégAzonosító->SetTaxIDNeeded(needed);
    }
    // Both sets of flags are in place before the first notification goes out.
    if (!callChildNodeChanged)
        return;
    person->TaxIdCheckBehaviourChanged();
    if (firm)
        firm->CégAzonosító->ChildNodeChanged();
}

void AdjustTaxIdOf(TSzemélymutató *személymutató, bool needed, bool callChildNodeChanged)
{
    személymutató->SetVerifyTaxID(true);
    személymutató->SetTaxIDNeeded(needed);
    if (callChildNodeChanged)
        személymutató->ChildNodeChanged();
}

void AdjustBirthDateOf(TSzemélymutató *személymutató, bool needed, bool callChildNodeChanged)
{
    személymutató->SetVerifyBirthDate(true);
    személymutató->SetBirthDateNeeded(needed);
    if (callChildNodeChanged)
        személymutató->ChildNodeChanged();
}

void RelaxChangeDateOfPrivateCompany(TVáltozásIdőpontja *változásIdőpontja)
{
    // The form code is looked up only in a change document; with any code but 8 the date keeps its
    // setting.
    if (változásIdőpontja->DocumentType() == dtChange &&
        GetCompanyFormCode(*változásIdőpontja->OwnerDocument()->XMLDocument()) == 8)
        változásIdőpontja->SetMandatory(false);
}

} // namespace request
