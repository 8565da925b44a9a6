#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

class TEgyéniVállalkozóiNyilvántartásiSzám;
class TJogviszony;
class TVáltozásIdőpontja;

// A member of a limited liability company (section "1(09)"), with its voting weight.
class TAlrovat_09_01 : public TPersonOrFirmWithBirthDateItem
{
public:
    using TPersonOrFirmWithBirthDateItem::TPersonOrFirmWithBirthDateItem;

    // Children, owned by the document.
    TkyParentedNodeHandler *SzavazatiJogMértéke = nullptr;
    TkyParentedNodeHandler *KözösKépviselő = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TkyParentedNodeHandler *BizalmiVagyonkezelő = nullptr;
    TEgyéniVállalkozóiNyilvántartásiSzám *EgyéniVállalkozóiNyilvántartásiSzám = nullptr;

protected:
    void Build() override;
};

} // namespace request
