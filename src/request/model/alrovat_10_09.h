#pragma once

#include "framework/rovat.h"

namespace request {

class TVáltozásIdőpontja;

// The type of management of a company limited by shares (section "9(10)").
class TAlrovat_10_09 : public TAlrovat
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
