/*
 * Builds the element handlers of a natural person and of a legal person, making the optional agent
 * and representatives only when the XML holds them or an accessor is called. Build reads the
 * children in element order through one running position; an accessor inserts a missing child
 * later, behind its preceding sibling. Changes of the natural person's tax flags arrive as events
 * and are copied to the agents already made, and what has turned is remembered so that agents made
 * later catch up.
 */
#include "request/model/termeszetesszemely.h"

#include "framework/kydocument.h"
#include "request/model/cegazonosito.h"
#include "request/model/handlerrules.h"
#include "request/model/kezbesitesimegbizott.h"
#include "request/model/szemelymutato.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

const QString &agentName()
{
    static const QString name = u"KézbesítésiMegbízott"_s;
    return name;
}

const QString &representativesName()
{
    static const QString name = u"KiskorúKépviselője"_s;
    return name;
}

// The child of the parent that its build makes at the running position only when the file holds
// it there: position moves past it then, as it would past one made anew.
template<class T>
T *ConstructIfHeld(TkyParentedNodeHandler *parent, const QString &name, int &position)
{
    if (!HasChildElementFrom(parent->XMLNode(), name, position))
        return nullptr;
    return TkyNodeHandler::Construct<T>(parent, name, position);
}

// The child made later, where its parent's build would have put it: right after the element of
// the sibling before it. Its empty elements are no change of the lawyer's: a document that was
// saved as it stands still is.
template<class T>
T *ConstructAfter(TkyParentedNodeHandler *parent, const TkyNodeHandler *before, const QString &name)
{
    TkyDocument *document = parent->OwnerDocument();
    // Asked before the child is made, as its new elements would otherwise count as a change. With
    // edits already pending, nothing is stored below.
    const bool saved = document && !document->IsDocumentModified();
    // The index is read from the XML now, not remembered from the build: a sibling at index 1 puts
    // the child at 2.
    int position = before->IndexOfXMLNode() + 1;
    T *made = TkyNodeHandler::Construct<T>(parent, name, position);
    if (saved)
        document->StoreCurrentXML();
    return made;
}

} // namespace

void TTermészetesSzemély::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    Személymutató = Construct<TSzemélymutató>(this, u"Személymutató"_s, position);
    Személymutató->MakeMandatory(u"A természetes személy adatainak megadása kötelező."_s);
    AláíróTanúsítvány = Create(this, u"AláíróTanúsítvány"_s, position);
    FKézbesítésiMegbízott = ConstructIfHeld<TKézbesítésiMegbízott>(this, agentName(), position);
    // Without an agent in the file the position has not moved, so the representatives are looked
    // for right behind the certificate.
    FKiskorúKépviselője =
        ConstructIfHeld<TKiskorúKépviselője>(this, representativesName(), position);
    CheckNoUnreadChildNode(XMLNode(), position);
    Személymutató->SetAfterTaxIDNeededChanged(
        TNotifyEvent(this, &TTermészetesSzemély::TaxIDNeededChanged));
    Személymutató->SetAfterVerifyTaxIDChanged(
        TNotifyEvent(this, &TTermészetesSzemély::VerifyTaxIDChanged));
}

TKézbesítésiMegbízott *TTermészetesSzemély::KézbesítésiMegbízott()
{
    if (!FKézbesítésiMegbízott) {
        FKézbesítésiMegbízott =
            ConstructAfter<TKézbesítésiMegbízott>(this, AláíróTanúsítvány, agentName());
        FollowTaxFlags({FKézbesítésiMegbízott->Személymutató});
    }
    return FKézbesítésiMegbízott;
}

TKiskorúKépviselője *TTermészetesSzemély::KiskorúKépviselője()
{
    if (!FKiskorúKépviselője) {
        // The field is read, not the accessor, which would make an agent just to find the place.
        // An agent made afterwards still lands between the certificate and the representatives.
        const TkyNodeHandler *before = FKézbesítésiMegbízott;
        FKiskorúKépviselője = ConstructAfter<TKiskorúKépviselője>(
            this, before ? before : AláíróTanúsítvány, representativesName());
        FollowTaxFlags(
            {FKiskorúKépviselője->KépviselőAdatai1->KézbesítésiMegbízott->Személymutató,
             FKiskorúKépviselője->KépviselőAdatai2->KézbesítésiMegbízott->Személymutató});
    }
    return FKiskorúKépviselője;
}

QList<TSzemélymutató *> TTermészetesSzemély::DependentSzemélymutatók() const
{
    // Empty while neither is made; the agent adds one entry and the representatives two, so there
    // are at most three.
    QList<TSzemélymutató *> dependents;
    if (FKézbesítésiMegbízott)
        dependents.append(FKézbesítésiMegbízott->Személymutató);
    if (FKiskorúKépviselője)
        dependents << FKiskorúKépviselője->KépviselőAdatai1->KézbesítésiMegbízott->Személymutató
                   << FKiskorúKépviselője->KépviselőAdatai2->KézbesítésiMegbízott->Személymutató;
    return dependents;
}

void TTermészetesSzemély::FollowTaxFlags(const QList<TSzemélymutató *> &dependents) const
{
    for (TSzemélymutató *dependent : dependents) {
        // Each flag is passed on only once it has turned: if only the verify flag did, a new agent
        // keeps its own needed flag.
        if (FVerifyTaxIDTurned)
            dependent->SetVerifyTaxID(Személymutató->VerifyTaxID());
        if (FTaxIDNeededTurned)
            dependent->SetTaxIDNeeded(Személymutató->TaxIDNeeded());
    }
}

void TTermészetesSzemély::AgentsFollowTaxFlags()
{
    // Both are set first, because FollowTaxFlags skips a flag that has not turned.
    FTaxIDNeededTurned = true;
    FVerifyTaxIDTurned = true;
    FollowTaxFlags(DependentSzemélymutatók());
}

void TTermészetesSzemély::TaxIDNeededChanged(TkyNodeHandler *)
{
    // Recorded even while no agent exists. It marks that a change happened, not its value: a flag
    // switched on and off again still gives a later agent the off value.
    FTaxIDNeededTurned = true;
    for (TSzemélymutató *dependent : DependentSzemélymutatók())
        dependent->SetTaxIDNeeded(Személymutató->TaxIDNeeded());
}

void TTermészetesSzemély::VerifyTaxIDChanged(TkyNodeHandler *)
{
    FVerifyTaxIDTurned = true;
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
    FKézbesítésiMegbízott = ConstructIfHeld<TKézbesítésiMegbízott>(this, agentName(), position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

TKézbesítésiMegbízott *TCégmutató::KézbesítésiMegbízott()
{
    // No tax flags are passed on here, so this agent keeps its own.
    if (!FKézbesítésiMegbízott)
        FKézbesítésiMegbízott =
            ConstructAfter<TKézbesítésiMegbízott>(this, CégAzonosító, agentName());
    return FKézbesítésiMegbízott;
}

} // namespace request
