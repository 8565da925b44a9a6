#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// A class of registered shares (section "5(10)").
class TAlrovat_10_05 : public TChangeDateRelaxedForPrivateCompany<TShareItem>
{
public:
    using TChangeDateRelaxedForPrivateCompany::TChangeDateRelaxedForPrivateCompany;
};

} // namespace request
