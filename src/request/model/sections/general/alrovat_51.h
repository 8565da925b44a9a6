#pragma once

#include "framework/rovat.h"

namespace request {

class TVáltozásIdőpontja;

// The company's part in consolidated annual accounts: as parent or as subsidiary.
class TAlrovat_51 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    TkyParentedNodeHandler *Anyavállalat = nullptr;
    TkyParentedNodeHandler *Leányvállalat = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

} // namespace request
