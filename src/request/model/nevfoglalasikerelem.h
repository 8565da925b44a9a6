#pragma once

#include "framework/kyparentednodehandler.h"

namespace request {

class TAdatlapNévfoglalás;
class TNévfoglalások;

// The name-reservation request element: the data sheet and the names to reserve.
class TNévfoglalásiKérelem : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    TAdatlapNévfoglalás *Adatlap = nullptr;
    TNévfoglalások *Névfoglalások = nullptr;

protected:
    void Build() override;
};

} // namespace request
