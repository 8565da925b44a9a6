#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

class TDátum;
class TVáltozásIdőpontja;

// A member of a European economic interest grouping (section "1(19)").
class TAlrovat_19_01 : public TPersonOrFirmItem
{
public:
    using TPersonOrFirmItem::TPersonOrFirmItem;

    // Children, owned by the document.
    TDátum *CsatlakozásIdőpontja = nullptr;
    TkyParentedNodeHandler *FelelősségKorlátozása = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TkyParentedNodeHandler *BizalmiVagyonkezelő = nullptr;

protected:
    void Build() override;
};

} // namespace request
