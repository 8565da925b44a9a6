#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// A class of shares by number and nominal value (section "10(10)").
class TAlrovat_10_10 : public TShareClassItem
{
public:
    using TShareClassItem::TShareClassItem;
};

} // namespace request
