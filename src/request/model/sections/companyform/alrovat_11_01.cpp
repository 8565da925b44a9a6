/*
 * Builds the item and keeps the tax-identifier flags of the member's delivery agent equal to those
 * of the member. Two paths lead to the same copy methods: the member's change events, and a direct
 * call whenever the requirement is adjusted. The first adjustment comes right after construction,
 * when the children already exist.
 */
#include "request/model/sections/companyform/alrovat_11_01.h"

#include "request/model/datum.h"
#include "request/model/egyenivallalkozoinyilvantartasiszam.h"
#include "request/model/handlerrules.h"
#include "request/model/kezbesitesimegbizott.h"
#include "request/model/sections/alrovatrules.h"
#include "request/model/szemelymutato.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TAlrovat_11_01::Build()
{
    TAlrovat::Build();
    int position = 0;
    Személymutató =
        ConstructMandatory<TSzemélymutató>(u"A természetes személy adatainak megadása kötelező."_s,
                                           this, u"Személymutató"_s, position);
    DemandBirthDateInRegistration(Személymutató);
    KézbesítésiMegbízott =
        Construct<TKézbesítésiMegbízott>(this, u"KézbesítésiMegbízott"_s, position);
    // Hooked up only after the agent is constructed, since both handlers write through the agent's
    // pointer.
    Személymutató->SetAfterTaxIDNeededChanged(
        TNotifyEvent(this, &TAlrovat_11_01::CopyTaxIDNeededToAgent));
    Személymutató->SetAfterVerifyTaxIDChanged(
        TNotifyEvent(this, &TAlrovat_11_01::CopyVerifyTaxIDToAgent));
    EgyéniCégTagja = CreateMandatory(this, u"EgyéniCégTagja"_s, position,
                                     u"Az egyéni cég tagjának kiválasztása kötelező."_s);
    EgyéniVállalkozóiNyilvántartásiSzám = Construct<TEgyéniVállalkozóiNyilvántartásiSzám>(
        this, u"EgyéniVállalkozóiNyilvántartásiSzám"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TAlrovat_11_01::AdjustTaxIdNeeded(bool callChildNodeChanged)
{
    // Passes false even when the caller wants a new evaluation, because the agent does not have
    // its flags yet.
    AdjustTaxIdOf(Személymutató, PersonDataNeeded(this), false);
    // The copy events fire only when a flag changes; a member stored as deleted keeps the flags it
    // was built with, and its agent would go on demanding a tax identifier.
    CopyTaxIDNeededToAgent(Személymutató);
    CopyVerifyTaxIDToAgent(Személymutató);
    if (!callChildNodeChanged)
        return;
    // Only now do member and agent both carry the new flags, so each is evaluated against the
    // current rule.
    Személymutató->ChildNodeChanged();
    KézbesítésiMegbízott->Személymutató->ChildNodeChanged();
}

void TAlrovat_11_01::AdjustBirthdateNeeded(bool callChildNodeChanged)
{
    AdjustBirthDateOf(Személymutató, PersonDataNeeded(this), callChildNodeChanged);
}

void TAlrovat_11_01::CopyTaxIDNeededToAgent(TkyNodeHandler *)
{
    KézbesítésiMegbízott->Személymutató->SetTaxIDNeeded(Személymutató->TaxIDNeeded());
}

void TAlrovat_11_01::CopyVerifyTaxIDToAgent(TkyNodeHandler *)
{
    KézbesítésiMegbízott->Személymutató->SetVerifyTaxID(Személymutató->VerifyTaxID());
}

void TAlrovat_11_01::AfterConstruction()
{
    TAlrovat::AfterConstruction();
    // Sets the flags alone; the false leaves out the immediate evaluation of the children.
    AdjustTaxIdNeeded(false);
    AdjustBirthdateNeeded(false);
}

} // namespace request
