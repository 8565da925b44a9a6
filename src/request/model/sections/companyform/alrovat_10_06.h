#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// The convertible bonds issued (section "6(10)").
class TAlrovat_10_06 : public TChangeDateRelaxedForPrivateCompany<TBondItem>
{
public:
    using TChangeDateRelaxedForPrivateCompany::TChangeDateRelaxedForPrivateCompany;
};

} // namespace request
