#pragma once

#include "framework/rovat.h"

namespace request {

class TRészvényX;
class TVáltozásIdőpontja;

// A class of shares by number and nominal value (section "10(10)").
class TAlrovat_10_10 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TRészvényX *RészvényAdatok = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

} // namespace request
