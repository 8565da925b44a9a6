#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// The type of management of a European company (section "8(20)").
class TAlrovat_20_08 : public TManagementTypeItem
{
public:
    using TManagementTypeItem::TManagementTypeItem;
};

} // namespace request
