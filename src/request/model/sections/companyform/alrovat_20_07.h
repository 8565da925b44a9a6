#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// The previous seat of a European company registered after moving its seat (section
// "7(20)").
class TAlrovat_20_07 : public TPreviousSeatItem
{
public:
    using TPreviousSeatItem::TPreviousSeatItem;
};

} // namespace request
