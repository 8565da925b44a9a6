#pragma once

#include "framework/rovat.h"

namespace request {

class TCégmutató;
class TEgyéniVállalkozóiNyilvántartásiSzám;
class TJogviszony;
class TTermészetesSzemély;
class TVáltozásIdőpontja;

// A member of a limited liability company (section "1(09)"), with its voting weight.
class TAlrovat_09_01 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // The tax identifier of the person and the firm is required unless the item is marked deleted;
    // with callChildNodeChanged the states follow at once.
    void AdjustTaxIdNeeded(bool callChildNodeChanged);
    void AdjustBirthdateNeeded(bool callChildNodeChanged); // the same for the birth date

    // Children, owned by the document.
    TkyParentedNodeHandler *SzavazatiJogMértéke = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TkyParentedNodeHandler *KözösKépviselő = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TkyParentedNodeHandler *BizalmiVagyonkezelő = nullptr;
    TEgyéniVállalkozóiNyilvántartásiSzám *EgyéniVállalkozóiNyilvántartásiSzám = nullptr;

protected:
    void Build() override;
    void DoQueryState() override; // exactly one of the person and the firm
};

} // namespace request
