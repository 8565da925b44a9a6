#pragma once

#include "framework/rovat.h"

namespace request {

class TKötvény;
class TVáltozásIdőpontja;

// The convertible bonds issued (section "6(10)").
class TAlrovat_10_06 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TKötvény *Kötvény = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

} // namespace request
