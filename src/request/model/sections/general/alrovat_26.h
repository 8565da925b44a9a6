#pragma once

#include "framework/rovat.h"

namespace request {

class TDátum;

// The start and end of the company's voluntary liquidation.
class TAlrovat_26 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    TDátum *VégelszámolásKezdete = nullptr;
    TDátum *VégelszámolásVége = nullptr;
    TkyParentedNodeHandler *TovábbiakbanNemEgyszerűsített = nullptr;
    TkyParentedNodeHandler *Fennmarad = nullptr;

protected:
    void Build() override;
};

} // namespace request
