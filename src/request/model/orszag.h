#pragma once

#include "framework/kyparentednodehandler.h"

namespace request {

// A two-letter country code. Where HUAllowed is false (foreign addresses, the country of a
// foreign tax identifier) "HU" is questioned.
class TOrszág : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    bool HUAllowed() const { return FHUAllowed; }
    void SetHUAllowed(bool value);
    // An address without a country code is Hungarian.
    bool IsHungary() const;
    // Whether the code is in the country table; an empty code stands for "HU" where that is
    // allowed, and "HU" counts as nothing where it is not.
    bool IsKnownCountryCode() const;

protected:
    void DoQueryState() override;
    void DoCheckWarning() override;

private:
    bool FHUAllowed = true;
};

} // namespace request
