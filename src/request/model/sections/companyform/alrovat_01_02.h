#pragma once

#include "framework/rovat.h"

namespace request {

class TVáltozásIdőpontja;

// The form of management of a state enterprise (section "2(01)").
class TAlrovat_01_02 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TkyParentedNodeHandler *Forma = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

} // namespace request
