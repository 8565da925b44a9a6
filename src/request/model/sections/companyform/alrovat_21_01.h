#pragma once

#include "framework/rovat.h"

namespace request {

class TKözjegyzőTagokAdatai;
class TTermészetesSzemély;
class TVáltozásIdőpontja;

// A member of a notary office (section "1(21)").
class TAlrovat_21_01 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // The tax identifier of the natural person is required unless the item is marked deleted; with
    // callChildNodeChanged the states follow at once.
    void AdjustTaxIdNeeded(bool callChildNodeChanged);

    // Children, owned by the document.
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TKözjegyzőTagokAdatai *KözjegyzőTagokAdatai = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TkyParentedNodeHandler *BizalmiVagyonkezelő = nullptr;

protected:
    void Build() override;
    // The requirements the deleted mark relaxes hold from the item's creation on, whether or not
    // a page ever shows the item.
    void AfterConstruction() override;
};

} // namespace request
