#pragma once

#include "framework/kyparentednodehandler.h"
#include "framework/rovat.h"

#include <memory>

namespace request {

// The registration request element. Every person and firm of the request enters itself in one
// of its two lists when it is created, so that the pickers can offer them.
class TCégbejegyzésiKérelem : public TkyParentedNodeHandler
{
public:
    TCégbejegyzésiKérelem(IkyXMLHandlerComponent *parentHandler, const QString &nodeName,
                          int &position, TFirmTypeID firmTypeID = 0);
    ~TCégbejegyzésiKérelem() override;

    TFirmTypeID FirmTypeID() const { return FFirmTypeID; }
    // Not owned by the lists: the document owns the handlers and the lists forget those it frees.
    TNodeHandlerList &TermészetesSzemélyekNHList() const { return *FTermészetesSzemélyekNHList; }
    TNodeHandlerList &NemTermészetesSzemélyekNHList() const
    {
        return *FNemTermészetesSzemélyekNHList;
    }

protected:
    void Build() override;

private:
    TFirmTypeID FFirmTypeID;
    std::unique_ptr<TNodeHandlerList> FTermészetesSzemélyekNHList;
    std::unique_ptr<TNodeHandlerList> FNemTermészetesSzemélyekNHList;
};

// The registration request the handler belongs to (the handler itself included); none in change
// and name-reservation requests.
TCégbejegyzésiKérelem *FindRegistrationRequest(IkyXMLHandlerComponent *handler);

// Enters a person or firm in the matching list of its registration request, if it has one.
void RegisterNaturalPerson(TkyNodeHandler *handler);
void RegisterLegalPerson(TkyNodeHandler *handler);

} // namespace request
