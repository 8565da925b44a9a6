#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// A limited partner of a limited partnership (section "2(06)").
class TAlrovat_06_02 : public TMemberItem
{
public:
    using TMemberItem::TMemberItem;
};

} // namespace request
