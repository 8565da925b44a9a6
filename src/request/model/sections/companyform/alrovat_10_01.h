#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

class TJogviszony;
class TVáltozásIdőpontja;

// A shareholder of a company limited by shares (section "1(10)"), with its voting
// weight.
class TAlrovat_10_01 : public TPersonOrFirmWithBirthDateItem
{
public:
    using TPersonOrFirmWithBirthDateItem::TPersonOrFirmWithBirthDateItem;

    // Children, owned by the document.
    TkyParentedNodeHandler *SzavazatiJogMértéke = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TkyParentedNodeHandler *BizalmiVagyonkezelő = nullptr;

protected:
    void Build() override;
};

} // namespace request
