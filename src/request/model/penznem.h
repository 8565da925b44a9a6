#pragma once

#include "framework/kyparentednodehandler.h"

namespace request {

// An ISO 4217 currency code. A code of the right form that the standard does not know is only a
// warning: the list the program carries may be older than the registry's.
class TPénznem : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

protected:
    void DoQueryState() override;
    void DoCheckWarning() override;
};

} // namespace request
