#pragma once

#include "framework/rovat.h"

namespace request {

class TKötvény;
class TVáltozásIdőpontja;

// The bonds with subscription rights a European company issued (section "5(20)").
class TAlrovat_20_05 : public TAlrovat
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
