#pragma once

#include "framework/kyparentednodehandler.h"

namespace request {

class TTagoltCím;

// The applicant of a registration request: the company to be registered.
class TKérelmezőAdatai : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    TkyParentedNodeHandler *Név = nullptr;
    TTagoltCím *Tagoltcím = nullptr; // element "TagoltCím"

protected:
    void Build() override;
};

} // namespace request
