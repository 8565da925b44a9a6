/*
 * Holds the name and a decision number that is not mandatory but is expected for some names; the
 * pointers are null until Build.
 */
#pragma once

#include "framework/rovat.h"

namespace request {

class TVáltozásIdőpontja;

// The company's name.
class TAlrovat_02 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    TkyParentedNodeHandler *Név = nullptr;
    TkyParentedNodeHandler *KormányhatározatSzáma = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
    void DoQueryState() override;
};

} // namespace request
