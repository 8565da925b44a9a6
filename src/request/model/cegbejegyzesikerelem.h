#pragma once

#include "framework/kyparentednodehandler.h"
#include "framework/rovat.h"

#include <memory>

namespace request {

class TAdatlapBejegyzés;
class TCégformátólFüggőAdatok;
class TTagoltCím;
class TÁltalánosAdatokBejegyzés;

// The registration request element: the data sheet, the general data and the company form's own
// sections. The applicant is the company to be registered, so the applicant's name and seat and the
// company's name (section 2) and seat (section 5) mirror each other. Every person and firm of the
// request enters itself in one of its two lists when it is created, so that the pickers can offer
// them.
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

    TkyParentedNodeHandler *ACégforma = nullptr; // the attribute "Cégforma"
    TAdatlapBejegyzés *Adatlap = nullptr;
    TÁltalánosAdatokBejegyzés *ÁltalánosAdatok = nullptr;
    TCégformátólFüggőAdatok *CégformátólFüggőAdatok = nullptr;

protected:
    void Build() override;

private:
    void ApplicantNameChanged(TkyNodeHandler *sender);
    void CompanyNameChanged(TkyNodeHandler *sender);
    void ApplicantSeatChanged(TkyNodeHandler *sender);
    void CompanySeatChanged(TkyNodeHandler *sender);
    void SimplifiedProcedureChanged(TkyNodeHandler *sender);
    void ApplySimplifiedProcedure();
    void Subscribe(bool on);

    TFirmTypeID FFirmTypeID;
    bool FCloning = false; // a copy rule is writing: the rules it sets off do nothing
    bool FSubscribed = false;
    std::unique_ptr<TNodeHandlerList> FTermészetesSzemélyekNHList;
    std::unique_ptr<TNodeHandlerList> FNemTermészetesSzemélyekNHList;
};

// The registration request the handler belongs to (the handler itself included); none in change
// and name-reservation requests.
TCégbejegyzésiKérelem *FindRegistrationRequest(IkyXMLHandlerComponent *handler);

// Enters a person or firm in the matching list of its registration request, if it has one.
void RegisterNaturalPerson(TkyNodeHandler *handler);
void RegisterLegalPerson(TkyNodeHandler *handler);

// The copy steps of the registration request: the target's text becomes the source's, its control
// follows and its state is evaluated again. Nothing happens unless both hold text values.
void CopyElementText(TkyNodeHandler *source, TkyNodeHandler *target);
// The eleven parts of an address, then the target address is evaluated again.
void CopyAddress(TTagoltCím *source, TTagoltCím *target);

} // namespace request
