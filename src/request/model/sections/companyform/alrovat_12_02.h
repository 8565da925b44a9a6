#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// The court or authority that keeps the register of the foreign enterprise of a commercial
// representation (section "2(12)").
class TAlrovat_12_02 : public TRegisterKeeperItem
{
public:
    using TRegisterKeeperItem::TRegisterKeeperItem;
};

} // namespace request
