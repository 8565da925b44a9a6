#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// The foreign enterprise of a Hungarian branch (section "1(17)").
class TAlrovat_17_01 : public TForeignEnterpriseItem
{
public:
    using TForeignEnterpriseItem::TForeignEnterpriseItem;
};

} // namespace request
