#pragma once

#include "framework/rovat.h"

namespace request {

class TPénznem;
class TVáltozásIdőpontja;
class TZálogjogosult;
class TZálogkötelezett;

// A pledge on a business share (section "2(09)"): pledgor, pledgee and the secured amount.
class TAlrovat_09_02 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // The tax identifier of the persons and firms of both parties is required unless the item is
    // marked deleted; with callChildNodeChanged the states follow at once.
    void AdjustTaxIdNeeded(bool callChildNodeChanged);
    void AdjustBirthdateNeeded(bool callChildNodeChanged); // the same for the birth date

    // Children, owned by the document.
    TZálogkötelezett *Zálogkötelezett = nullptr;
    TZálogjogosult *Zálogjogosult = nullptr;
    TkyParentedNodeHandler *Összeg = nullptr;
    TPénznem *Pénznem = nullptr;
    TkyParentedNodeHandler *ÜzletrésztTerhelőTilalomTípus = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
    void DoQueryState() override; // the amount and its currency go together
};

} // namespace request
