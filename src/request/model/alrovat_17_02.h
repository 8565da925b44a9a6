#pragma once

#include "framework/rovat.h"

namespace request {

class TTagoltCím;
class TVáltozásIdőpontja;

// The court or authority that keeps the register of the foreign enterprise of a Hungarian
// branch (section "2(17)").
class TAlrovat_17_02 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TkyParentedNodeHandler *Név = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

} // namespace request
