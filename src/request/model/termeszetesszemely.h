#pragma once

#include "framework/kyparentednodehandler.h"

namespace request {

class TCégazonosító;
class TKézbesítésiMegbízott;
class TKiskorúKépviselője;
class TSzemélymutató;

// A natural person in a section, with the agents who act for it. The agents' tax rules follow the
// person's.
class TTermészetesSzemély : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    // Has the person and its dependent agents evaluated again after their tax flags changed.
    void TaxIdCheckBehaviourChanged();
    // The identifications whose tax flags follow the person's: the agent's and those of the two
    // representatives' agents.
    QList<TSzemélymutató *> DependentSzemélymutatók() const;

    TSzemélymutató *Személymutató = nullptr;
    TkyParentedNodeHandler *AláíróTanúsítvány = nullptr;
    TKézbesítésiMegbízott *KézbesítésiMegbízott = nullptr;
    TKiskorúKépviselője *KiskorúKépviselője = nullptr;

protected:
    void Build() override;

private:
    void TaxIDNeededChanged(TkyNodeHandler *sender);
    void VerifyTaxIDChanged(TkyNodeHandler *sender);
};

// A legal person in a section.
class TCégmutató : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    TCégazonosító *CégAzonosító = nullptr;
    TKézbesítésiMegbízott *KézbesítésiMegbízott = nullptr;

protected:
    void Build() override;
};

} // namespace request
