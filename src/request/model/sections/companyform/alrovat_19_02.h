#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// The previous seat of a European economic interest grouping registered after moving its
// seat (section "2(19)").
class TAlrovat_19_02 : public TPreviousSeatItem
{
public:
    using TPreviousSeatItem::TPreviousSeatItem;
};

} // namespace request
