#pragma once

#include "framework/rovat.h"

namespace request {

class TVáltozásIdőpontja;

// How and where a company limited by shares publishes its notices (section "8(10)").
class TAlrovat_10_08 : public TAlrovat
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
