#pragma once

#include "framework/rovat.h"

namespace request {

class TVáltozásIdőpontja;

// Whether the articles restrict the transfer of shares (section "3(10)").
class TAlrovat_10_03 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TkyParentedNodeHandler *Korlátozás = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

} // namespace request
