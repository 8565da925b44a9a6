#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// The convertible bonds a European company issued (section "4(20)").
class TAlrovat_20_04 : public TBondItem
{
public:
    using TBondItem::TBondItem;
};

} // namespace request
