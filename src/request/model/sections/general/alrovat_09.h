#pragma once

#include "framework/rovat.h"

namespace request {

// One activity of the company, with its code from the activity-code table.
class TAlrovat_09 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    TkyParentedNodeHandler *TEÁOR25 = nullptr;
    TkyParentedNodeHandler *TevékenységiKörMegnevezés = nullptr;
    TkyParentedNodeHandler *Főtevékenység = nullptr;

protected:
    void Build() override;
    void DoQueryState() override;
};

} // namespace request
