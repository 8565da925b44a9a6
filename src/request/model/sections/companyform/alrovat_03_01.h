#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// A member of a general partnership (section "1(03)").
class TAlrovat_03_01 : public TMemberItem
{
public:
    using TMemberItem::TMemberItem;
};

} // namespace request
