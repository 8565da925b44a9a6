#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// A sub-pledge on a business share (section "4(09)").
class TAlrovat_09_04 : public TPledgeItem
{
public:
    using TPledgeItem::TPledgeItem;
};

} // namespace request
