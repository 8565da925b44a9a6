#pragma once

#include "framework/kyparentednodehandler.h"

namespace request {

// A sole trader's register number: digits only.
class TEgyéniVállalkozóiNyilvántartásiSzám : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

protected:
    void Build() override;
    void DoQueryState() override;
};

} // namespace request
