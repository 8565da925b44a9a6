#pragma once

#include "framework/rovat.h"

namespace request {

class TVáltozásIdőpontja;

// The company's membership of a recognised group of companies.
class TAlrovat_46 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    TkyParentedNodeHandler *Minőség = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

} // namespace request
