#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// Whether the articles restrict the transfer of shares (section "3(10)").
class TAlrovat_10_03 : public TTransferRestrictionItem
{
public:
    using TTransferRestrictionItem::TTransferRestrictionItem;
};

} // namespace request
