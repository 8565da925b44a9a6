#pragma once

#include "framework/kyparentednodehandler.h"

namespace request {

// An officer's position: exactly one of the three kinds, and an "egyéb" position named.
class TTisztség : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    // Whether the value is "egyéb" without a name worth the word.
    static bool TisztségOtherError(const QString &value);
    bool TisztségOtherError() const;
    bool VezetőTisztségOtherError() const;

    TkyParentedNodeHandler *VezetőTisztségviselő = nullptr;
    TkyParentedNodeHandler *Tisztségviselő = nullptr;
    TkyParentedNodeHandler *Tisztség = nullptr;

protected:
    void Build() override;
    void DoQueryState() override;
};

} // namespace request
