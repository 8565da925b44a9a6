#pragma once

#include "framework/rovat.h"

namespace request {

class TCégmutató;
class TDátum;
class TJogviszony;
class TTermészetesSzemély;
class TVáltozásIdőpontja;

// A member of a joint venture (section "1(08)").
class TAlrovat_08_01 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // The tax identifier of the person and the firm is required unless the item is marked deleted;
    // with callChildNodeChanged the states follow at once.
    void AdjustTaxIdNeeded(bool callChildNodeChanged);
    void AdjustBirthdateNeeded(bool callChildNodeChanged); // the same for the birth date

    // Children, owned by the document.
    TDátum *CsatlakozásIdőpontja = nullptr;
    TkyParentedNodeHandler *FelelősségKorlátozása = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
    void DoQueryState() override; // exactly one of the person and the firm
};

} // namespace request
