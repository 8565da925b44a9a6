#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// The bonds with subscription rights issued (section "7(10)").
class TAlrovat_10_07 : public TChangeDateRelaxedForPrivateCompany<TBondItem>
{
public:
    using TChangeDateRelaxedForPrivateCompany::TChangeDateRelaxedForPrivateCompany;
};

} // namespace request
