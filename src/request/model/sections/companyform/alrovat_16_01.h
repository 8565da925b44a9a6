#pragma once

#include "framework/rovat.h"

namespace request {

class TVáltozásIdőpontja;

// The type of a water management association (section "1(16)").
class TAlrovat_16_01 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TkyParentedNodeHandler *VízgazdálkodásiTársulatTípus = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

} // namespace request
