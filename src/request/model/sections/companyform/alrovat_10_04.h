#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// A class of bearer shares (section "4(10)").
class TAlrovat_10_04 : public TShareItem
{
public:
    using TShareItem::TShareItem;
};

} // namespace request
