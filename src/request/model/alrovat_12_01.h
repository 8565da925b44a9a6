#pragma once

#include "framework/rovat.h"

namespace request {

class TCégmutató;
class TNyilvántartóHatóság;
class TVáltozásIdőpontja;

// The foreign enterprise of a commercial representation (section "1(12)").
class TAlrovat_12_01 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TCégmutató *Cégmutató = nullptr;
    TkyParentedNodeHandler *KülföldiCégforma = nullptr;
    TNyilvántartóHatóság *NyilvántartóHatóság = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

} // namespace request
