#pragma once

#include "framework/rovat.h"

namespace request {

class TCégmutató;
class TNyilvántartóHatóság;
class TVáltozásIdőpontja;

// A European economic interest grouping with its seat abroad (section "1(22)").
class TAlrovat_22_01 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TCégmutató *Cégmutató = nullptr;
    TNyilvántartóHatóság *NyilvántartóHatóság = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

} // namespace request
