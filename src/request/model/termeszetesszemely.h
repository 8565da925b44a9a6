#pragma once

#include "framework/kyparentednodehandler.h"

namespace request {

class TCégazonosító;
class TKézbesítésiMegbízott;
class TKiskorúKépviselője;
class TSzemélymutató;

// A natural person in a section, with the agents who act for it. The agents' tax rules follow the
// person's.
//
// The agent and the minor's representatives are made when the file holds them or when they are
// first asked for: most persons have neither, and each is some hundred handlers and elements of
// its own (with them, a section of 3,000 persons held some 85 KB an item). Until it is made, an
// agent counts as the empty one would: unchanged, not required, left out of the saved file.
class TTermészetesSzemély : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    // Has the person and its dependent agents evaluated again after their tax flags changed.
    void TaxIdCheckBehaviourChanged();
    // The identifications whose tax flags follow the person's: the agent's and those of the two
    // representatives' agents, of those made so far.
    QList<TSzemélymutató *> DependentSzemélymutatók() const;

    // Gives the person's tax flags to its agents, those made so far and those made later, whether
    // or not a flag turned.
    void AgentsFollowTaxFlags();

    // The agent and the representatives, made now if they were not yet.
    TKézbesítésiMegbízott *KézbesítésiMegbízott();
    TKiskorúKépviselője *KiskorúKépviselője();
    // The same, null while not made: for a look that must not make them.
    TKézbesítésiMegbízott *MadeKézbesítésiMegbízott() const { return FKézbesítésiMegbízott; }
    TKiskorúKépviselője *MadeKiskorúKépviselője() const { return FKiskorúKépviselője; }

    TSzemélymutató *Személymutató = nullptr;
    TkyParentedNodeHandler *AláíróTanúsítvány = nullptr;

protected:
    void Build() override;

private:
    void TaxIDNeededChanged(TkyNodeHandler *sender);
    void VerifyTaxIDChanged(TkyNodeHandler *sender);
    // The person's tax flags given to the agents made after a flag turned (before, they keep
    // their own).
    void FollowTaxFlags(const QList<TSzemélymutató *> &dependents) const;

    TKézbesítésiMegbízott *FKézbesítésiMegbízott = nullptr;
    TKiskorúKépviselője *FKiskorúKépviselője = nullptr;
    bool FTaxIDNeededTurned = false;
    bool FVerifyTaxIDTurned = false;
};

// A legal person in a section. Its agent is made as a natural person's is.
class TCégmutató : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    TKézbesítésiMegbízott *KézbesítésiMegbízott();
    TKézbesítésiMegbízott *MadeKézbesítésiMegbízott() const { return FKézbesítésiMegbízott; }

    TCégazonosító *CégAzonosító = nullptr;

protected:
    void Build() override;

private:
    TKézbesítésiMegbízott *FKézbesítésiMegbízott = nullptr;
};

} // namespace request
