#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// The type of management of a company limited by shares (section "9(10)").
class TAlrovat_10_09 : public TManagementTypeItem
{
public:
    using TManagementTypeItem::TManagementTypeItem;
};

} // namespace request
