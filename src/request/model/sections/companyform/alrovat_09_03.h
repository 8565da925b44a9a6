#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

// An owner of a jointly owned business share (section "3(09)").
class TAlrovat_09_03 : public TMemberItem
{
public:
    using TMemberItem::TMemberItem;

protected:
    // Only the natural person's tax identifier follows the deleted mark.
    bool DecidesFirmTaxId() const override { return false; }
};

} // namespace request
