#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// The court or authority that keeps the register of the foreign enterprise of a Hungarian
// branch (section "2(17)").
class TAlrovat_17_02 : public TRegisterKeeperItem
{
public:
    using TRegisterKeeperItem::TRegisterKeeperItem;
};

} // namespace request
