#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// The previous seat of a European cooperative society registered after moving its seat
// (section "1(23)").
class TAlrovat_23_01 : public TPreviousSeatItem
{
public:
    using TPreviousSeatItem::TPreviousSeatItem;
};

} // namespace request
