#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

class TVáltozásIdőpontja;

// A member of a bailiff office (section "1(18)").
class TAlrovat_18_01 : public TPersonOrFirmItem
{
public:
    using TPersonOrFirmItem::TPersonOrFirmItem;

    // Children, owned by the document, after the person and the firm.
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TkyParentedNodeHandler *BizalmiVagyonkezelő = nullptr;

protected:
    void Build() override;
};

} // namespace request
