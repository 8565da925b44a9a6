#pragma once

#include "framework/kyparentednodehandler.h"

namespace request {

// A European Unique Identifier ("HUOCCSZ.01-23-456789").
class TEUID : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

protected:
    void DoQueryState() override;
};

} // namespace request
