#pragma once

#include "framework/rovat.h"

namespace request {

class TVáltozásIdőpontja;

// The type of a state enterprise (section "1(01)").
class TAlrovat_01_01 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TkyParentedNodeHandler *VállalatTípus = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

} // namespace request
