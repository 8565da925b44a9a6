#pragma once

#include "framework/rovat.h"

namespace request {

class TRészvény;
class TVáltozásIdőpontja;

// A class of bearer shares (section "4(10)").
class TAlrovat_10_04 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TRészvény *Részvény = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

} // namespace request
