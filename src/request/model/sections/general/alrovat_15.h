#pragma once

#include "framework/rovat.h"

namespace request {

class TCégmutató;
class TJogviszony;
class TTermészetesSzemély;
class TVáltozásIdőpontja;

// A member of the supervisory board.
class TAlrovat_15 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // The person needs a tax identifier unless the item is deleted; with callChildNodeChanged
    // it is evaluated again at once.
    void AdjustTaxIdNeeded(bool callChildNodeChanged);

    TCégmutató *Cégmutató = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TkyParentedNodeHandler *MunkavállalóiKüldött = nullptr; // element "MunkavállalóKüldött"
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
    // The requirements the deleted mark relaxes hold from the item's creation on, whether or not
    // a page ever shows the item.
    void AfterConstruction() override;
};

} // namespace request
