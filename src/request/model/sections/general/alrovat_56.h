#pragma once

#include "framework/rovat.h"

namespace request {

class TVáltozásIdőpontja;

// The official EU language into which the company's documents are translated.
class TAlrovat_56 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    TkyParentedNodeHandler *CégiratNyelve = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

} // namespace request
