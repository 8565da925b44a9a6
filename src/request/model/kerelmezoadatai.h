#pragma once

#include "framework/kyparentednodehandler.h"
#include "framework/records.h"

namespace request {

class TTagoltCím;

// The applicant of a registration request: the company to be registered.
class TKérelmezőAdatai : public TkyParentedNodeHandler, public INTSzemély
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    void GetNTSzemély(TNTSzemély &cég) override;
    void SetNTSzemély(const TNTSzemély &cég) override; // the name and the seat

    TkyParentedNodeHandler *Név = nullptr;
    TTagoltCím *Tagoltcím = nullptr; // element "TagoltCím"

protected:
    void Build() override;
};

} // namespace request
