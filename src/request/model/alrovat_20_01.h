#pragma once

#include "framework/rovat.h"

namespace request {

class TCégmutató;
class TTermészetesSzemély;
class TVáltozásIdőpontja;

// A shareholder of a European company (section "1(20)"), with its voting weight.
class TAlrovat_20_01 : public TAlrovat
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
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TkyParentedNodeHandler *BizalmiVagyonkezelő = nullptr;

protected:
    void Build() override;
    void DoQueryState() override; // exactly one of the person and the firm
};

} // namespace request
