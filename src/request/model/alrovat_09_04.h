#pragma once

#include "framework/rovat.h"

namespace request {

class TVáltozásIdőpontja;
class TZálogjogosult;
class TZálogkötelezett;

// A sub-pledge on a business share (section "4(09)").
class TAlrovat_09_04 : public TAlrovat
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
    TkyParentedNodeHandler *ÜzletrésztTerhelőTilalomTípus = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

} // namespace request
