#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// An executive officer of the Hungarian branch of a foreign enterprise (section "3(17)").
class TAlrovat_17_03 : public TRepresentativeItem
{
public:
    using TRepresentativeItem::TRepresentativeItem;
};

} // namespace request
