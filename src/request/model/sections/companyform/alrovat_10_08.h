#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// How and where a company limited by shares publishes its notices (section "8(10)").
class TAlrovat_10_08 : public TNoticeItem
{
public:
    using TNoticeItem::TNoticeItem;
};

} // namespace request
