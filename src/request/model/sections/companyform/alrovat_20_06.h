#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// How and where a European company publishes its notices (section "6(20)").
class TAlrovat_20_06 : public TNoticeItem
{
public:
    using TNoticeItem::TNoticeItem;
};

} // namespace request
