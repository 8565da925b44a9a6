#pragma once

#include "framework/rovat.h"

namespace request {

class TTagoltCím;
class TVáltozásIdőpontja;

// The court or authority that keeps the register of the foreign enterprise of a commercial
// representation (section "2(12)").
class TAlrovat_12_02 : public TAlrovat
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
