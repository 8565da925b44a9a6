#pragma once

#include "framework/rovat.h"

namespace request {

class TVáltozásIdőpontja;

// The type of management of a European cooperative society (section "2(23)").
class TAlrovat_23_02 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TkyParentedNodeHandler *Típus = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

} // namespace request
