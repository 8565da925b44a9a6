#pragma once

#include "framework/kyparentednodehandler.h"

namespace request {

// The extent of a voting right, a percentage.
class TSzavazatiJogTerjedelme : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

protected:
    void Build() override;
    void DoQueryState() override;
};

} // namespace request
