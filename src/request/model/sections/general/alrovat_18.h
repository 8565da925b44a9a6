#pragma once

#include "framework/rovat.h"

namespace request {

// The chamber the company is a member of.
class TAlrovat_18 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    TkyParentedNodeHandler *Név = nullptr;
    TkyParentedNodeHandler *Számjel = nullptr;

protected:
    void Build() override;
};

} // namespace request
