#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// A person or body entitled to represent the foreign enterprise of a commercial
// representation (section "3(12)").
class TAlrovat_12_03 : public TRepresentativeItem
{
public:
    using TRepresentativeItem::TRepresentativeItem;
};

} // namespace request
