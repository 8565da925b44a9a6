#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

class TDátum;
class TJogviszony;
class TVáltozásIdőpontja;

// A member of a joint venture (section "1(08)").
class TAlrovat_08_01 : public TPersonOrFirmWithBirthDateItem
{
public:
    using TPersonOrFirmWithBirthDateItem::TPersonOrFirmWithBirthDateItem;

    // Children, owned by the document; the person and the firm come between the two.
    TDátum *CsatlakozásIdőpontja = nullptr;
    TkyParentedNodeHandler *FelelősségKorlátozása = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

} // namespace request
