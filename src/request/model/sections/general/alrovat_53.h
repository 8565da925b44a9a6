#pragma once

#include "framework/rovat.h"

namespace request {

class TVáltozásIdőpontja;

// The balance-sheet date of the company's business year: a month and a day.
class TAlrovat_53 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    TkyParentedNodeHandler *MérlegfordulónapHónap = nullptr;
    TkyParentedNodeHandler *MérlegfordulónapNap = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
    void DoQueryState() override;
};

} // namespace request
