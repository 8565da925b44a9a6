#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// Whether the articles of a European company restrict the transfer of shares (section
// "10(20)").
class TAlrovat_20_10 : public TTransferRestrictionItem
{
public:
    using TTransferRestrictionItem::TTransferRestrictionItem;
};

} // namespace request
