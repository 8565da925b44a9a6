#pragma once

#include "framework/kyparentednodehandler.h"

namespace request {

// An e-mail address (also the electronic delivery address), checked for its form.
class TEmailCím : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

protected:
    void Build() override;
    void DoQueryState() override;
};

} // namespace request
