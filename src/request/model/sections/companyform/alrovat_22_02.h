#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// A person or body entitled to represent a European economic interest grouping with its
// seat abroad (section "2(22)").
class TAlrovat_22_02 : public TRepresentativeItem
{
public:
    using TRepresentativeItem::TRepresentativeItem;

protected:
    void DoQueryState() override; // exactly one of the person and the firm
};

} // namespace request
