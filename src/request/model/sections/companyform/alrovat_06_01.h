#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// A general partner of a limited partnership (section "1(06)").
class TAlrovat_06_01 : public TMemberItem
{
public:
    using TMemberItem::TMemberItem;
};

} // namespace request
