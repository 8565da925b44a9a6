#pragma once

#include "framework/kyparentednodehandler.h"

namespace request {

class TAdatlapVáltozás;
class TCégformátólFüggőAdatok;
class TCégjegyzékszám2;
class TÁltalánosAdatokVáltozás;

// The change request element of a registered company. Its registration number is the attribute
// "cégjegyzékszám", which the data sheet's number follows. It also tells the capital section when
// the request lowers the capital.
class TVáltozásbejegyzésiKérelem : public TkyParentedNodeHandler
{
public:
    TVáltozásbejegyzésiKérelem(IkyXMLHandlerComponent *parentHandler, const QString &nodeName,
                               int &position, TFirmTypeID firmTypeID = 0);
    ~TVáltozásbejegyzésiKérelem() override;

    TFirmTypeID FirmTypeID() const { return FFirmTypeID; }

    TkyParentedNodeHandler *ACégforma = nullptr; // the attribute "Cégforma"
    TCégjegyzékszám2 *ACégjegyzékszám = nullptr; // the attribute "cégjegyzékszám"
    TAdatlapVáltozás *Adatlap = nullptr;
    TÁltalánosAdatokVáltozás *ÁltalánosAdatok = nullptr;
    TCégformátólFüggőAdatok *CégformátólFüggőAdatok = nullptr;

    // Whether section 11 holds a dated new capital below the standing one in the same currency.
    bool CapitalDecreased() const;
    // Keeps the capital-decrease flag in step before anyone re-evaluates.
    void InvalidateState() override;

protected:
    void Build() override;

private:
    void RegistrationNumberChanged(TkyNodeHandler *sender);

    TFirmTypeID FFirmTypeID;
    bool FSubscribed = false;
};

} // namespace request
