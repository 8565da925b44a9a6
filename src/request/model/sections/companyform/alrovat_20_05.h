#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// The bonds with subscription rights a European company issued (section "5(20)").
class TAlrovat_20_05 : public TBondItem
{
public:
    using TBondItem::TBondItem;
};

} // namespace request
