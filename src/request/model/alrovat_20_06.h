#pragma once

#include "framework/rovat.h"

namespace request {

class TVáltozásIdőpontja;

// How and where a European company publishes its notices (section "6(20)").
class TAlrovat_20_06 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TkyParentedNodeHandler *KözzétételMódja = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

} // namespace request
