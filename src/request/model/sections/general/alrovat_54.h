#pragma once

#include "framework/records.h"
#include "framework/rovat.h"

namespace request {

class TTagoltCím;
class TVáltozásIdőpontja;

// The body that exercises the Hungarian State's ownership rights in the company.
class TAlrovat_54 : public TAlrovat, public INTSzemély
{
public:
    using TAlrovat::TAlrovat;

    void GetNTSzemély(TNTSzemély &cég) override;
    void SetNTSzemély(const TNTSzemély &cég) override; // the name and the seat

    TkyParentedNodeHandler *Név = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

} // namespace request
