#pragma once

#include "framework/rovat.h"

namespace request {

class TJogviszony;
class TSzemélymutató;
class TSzolgálatiHely;
class TVáltozásIdőpontja;

// An independent court bailiff who is a member of a bailiff office (section "2(18)"),
// with the extent of the voting right in per cent and the place of service.
class TAlrovat_18_02 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // The tax identifier of the person is required unless the item is marked deleted; with
    // callChildNodeChanged the states follow at once.
    void AdjustTaxIdNeeded(bool callChildNodeChanged);

    // Children, owned by the document.
    TSzemélymutató *Személymutató = nullptr;
    TkyParentedNodeHandler *SzavazatiJogTerjedelme = nullptr;
    TSzolgálatiHely *SzolgálatiHely = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
    // The requirements the deleted mark relaxes hold from the item's creation on, whether or not
    // a page ever shows the item.
    void AfterConstruction() override;
    void DoQueryState() override; // the voting right is a whole per cent
};

} // namespace request
