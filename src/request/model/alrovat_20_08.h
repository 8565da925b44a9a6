#pragma once

#include "framework/rovat.h"

namespace request {

class TVáltozásIdőpontja;

// The type of management of a European company (section "8(20)").
class TAlrovat_20_08 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TkyParentedNodeHandler *RtÜgyvezetésTípusa = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

} // namespace request
