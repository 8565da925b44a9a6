#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// The foreign enterprise of a commercial representation (section "1(12)").
class TAlrovat_12_01 : public TForeignEnterpriseItem
{
public:
    using TForeignEnterpriseItem::TForeignEnterpriseItem;
};

} // namespace request
