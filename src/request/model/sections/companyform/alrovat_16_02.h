#pragma once

#include "framework/rovat.h"

namespace request {

class TJogviszony;
class TTermészetesSzemély;
class TVáltozásIdőpontja;

// A member of the supervisory board of a water management association (section
// "2(16)").
class TAlrovat_16_02 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // The tax identifier of the natural person is required unless the item is marked deleted; with
    // callChildNodeChanged the states follow at once.
    void AdjustTaxIdNeeded(bool callChildNodeChanged);

    // Children, owned by the document.
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
    // The requirements the deleted mark relaxes hold from the item's creation on, whether or not
    // a page ever shows the item.
    void AfterConstruction() override;
};

} // namespace request
