#pragma once

#include "framework/rovat.h"

namespace request {

class TCégmutató;
class TJogviszony;
class TTermészetesSzemély;
class TVáltozásIdőpontja;

// A person or body entitled to represent the foreign enterprise of a commercial
// representation (section "3(12)").
class TAlrovat_12_03 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // The tax identifier of the natural person is required unless the item is marked deleted; with
    // callChildNodeChanged the states follow at once.
    void AdjustTaxIdNeeded(bool callChildNodeChanged);

    // Children, owned by the document.
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

} // namespace request
