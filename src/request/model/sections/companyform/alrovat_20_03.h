#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// A class of shares of a European company by number and nominal value (section "3(20)").
class TAlrovat_20_03 : public TShareClassItem
{
public:
    using TShareClassItem::TShareClassItem;
};

} // namespace request
