#pragma once

#include "framework/rovat.h"

namespace request {

class TVáltozásIdőpontja;

// Whether the articles of a European company restrict the transfer of shares (section
// "10(20)").
class TAlrovat_20_10 : public TAlrovat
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
