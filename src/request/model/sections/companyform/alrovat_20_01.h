#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

class TVáltozásIdőpontja;

// A shareholder of a European company (section "1(20)"), with its voting weight.
class TAlrovat_20_01 : public TPersonOrFirmWithBirthDateItem
{
public:
    using TPersonOrFirmWithBirthDateItem::TPersonOrFirmWithBirthDateItem;

    // Children, owned by the document.
    TkyParentedNodeHandler *SzavazatiJogMértéke = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TkyParentedNodeHandler *BizalmiVagyonkezelő = nullptr;

protected:
    void Build() override;
};

} // namespace request
