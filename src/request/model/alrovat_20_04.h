#pragma once

#include "framework/rovat.h"

namespace request {

class TKötvény;
class TVáltozásIdőpontja;

// The convertible bonds a European company issued (section "4(20)").
class TAlrovat_20_04 : public TAlrovat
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
