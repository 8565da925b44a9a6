#pragma once

#include "framework/rovat.h"

namespace request {

class TRészvényX;
class TVáltozásIdőpontja;

// A class of shares of a European company by number and nominal value (section "3(20)").
class TAlrovat_20_03 : public TAlrovat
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
