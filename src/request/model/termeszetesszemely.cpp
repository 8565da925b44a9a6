#include "request/model/termeszetesszemely.h"

#include "request/model/cegazonosito.h"
#include "request/model/kezbesitesimegbizott.h"
#include "request/model/szemelymutato.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TTermészetesSzemély::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    Személymutató = Construct<TSzemélymutató>(this, u"Személymutató"_s, position);
    Személymutató->MakeMandatory(u"A természetes személy adatainak megadása kötelező."_s);
    AláíróTanúsítvány = Create(this, u"AláíróTanúsítvány"_s, position);
    KézbesítésiMegbízott =
        Construct<TKézbesítésiMegbízott>(this, u"KézbesítésiMegbízott"_s, position);
    KiskorúKépviselője = Construct<TKiskorúKépviselője>(this, u"KiskorúKépviselője"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
    Személymutató->SetAfterTaxIDNeededChanged(
        TNotifyEvent(this, &TTermészetesSzemély::TaxIDNeededChanged));
    Személymutató->SetAfterVerifyTaxIDChanged(
        TNotifyEvent(this, &TTermészetesSzemély::VerifyTaxIDChanged));
}

QList<TSzemélymutató *> TTermészetesSzemély::DependentSzemélymutatók() const
{
    return {KézbesítésiMegbízott->Személymutató,
            KiskorúKépviselője->KépviselőAdatai1->KézbesítésiMegbízott->Személymutató,
            KiskorúKépviselője->KépviselőAdatai2->KézbesítésiMegbízott->Személymutató};
}

void TTermészetesSzemély::TaxIDNeededChanged(TkyNodeHandler *)
{
    for (TSzemélymutató *dependent : DependentSzemélymutatók())
        dependent->SetTaxIDNeeded(Személymutató->TaxIDNeeded());
}

void TTermészetesSzemély::VerifyTaxIDChanged(TkyNodeHandler *)
{
    for (TSzemélymutató *dependent : DependentSzemélymutatók())
        dependent->SetVerifyTaxID(Személymutató->VerifyTaxID());
}

void TTermészetesSzemély::TaxIdCheckBehaviourChanged()
{
    Személymutató->ChildNodeChanged();
    for (TSzemélymutató *dependent : DependentSzemélymutatók())
        dependent->ChildNodeChanged();
}

void TCégmutató::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    CégAzonosító = Construct<TCégazonosító>(this, u"CégAzonosító"_s, position);
    CégAzonosító->MakeMandatory(u"A nem természetes személy adatainak megadása kötelező."_s);
    KézbesítésiMegbízott =
        Construct<TKézbesítésiMegbízott>(this, u"KézbesítésiMegbízott"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
