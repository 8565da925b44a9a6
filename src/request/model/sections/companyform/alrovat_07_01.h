#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

class TDátum;
class TJogviszony;
class TVáltozásIdőpontja;

// A member of an association (section "1(07)"), with the date it joined and any limit
// of its liability.
class TAlrovat_07_01 : public TPersonOrFirmItem
{
public:
    using TPersonOrFirmItem::TPersonOrFirmItem;

    // Children, owned by the document.
    TDátum *CsatlakozásIdőpontja = nullptr;
    TkyParentedNodeHandler *FelelősségKorlátozása = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TkyParentedNodeHandler *BizalmiVagyonkezelő = nullptr;

protected:
    void Build() override;
};

} // namespace request
