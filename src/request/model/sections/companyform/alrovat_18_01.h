#pragma once

#include "framework/rovat.h"

namespace request {

class TCégmutató;
class TTermészetesSzemély;
class TVáltozásIdőpontja;

// A member of a bailiff office (section "1(18)").
class TAlrovat_18_01 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // The tax identifier of the person and the firm is required unless the item is marked deleted;
    // with callChildNodeChanged the states follow at once.
    void AdjustTaxIdNeeded(bool callChildNodeChanged);

    // Children, owned by the document.
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TkyParentedNodeHandler *BizalmiVagyonkezelő = nullptr;

protected:
    void Build() override;
    void DoQueryState() override; // exactly one of the person and the firm
};

} // namespace request
