#pragma once

#include "framework/rovat.h"

namespace request {

class TCégmutató;
class TJogviszony;
class TTermészetesSzemély;
class TVáltozásIdőpontja;

// An executive officer of the Hungarian branch of a foreign enterprise (section "3(17)").
class TAlrovat_17_03 : public TAlrovat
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
