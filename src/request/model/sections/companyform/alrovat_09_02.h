#pragma once

#include "request/model/sections/alrovatbases.h"

namespace request {

class TPénznem;

// A pledge on a business share (section "2(09)"): pledgor, pledgee and the secured amount.
class TAlrovat_09_02 : public TPledgeItem
{
public:
    using TPledgeItem::TPledgeItem;

    // Children, owned by the document.
    TkyParentedNodeHandler *Összeg = nullptr;
    TPénznem *Pénznem = nullptr;

protected:
    void BuildSecuredAmount(int &position) override;
    void DoQueryState() override; // the amount and its currency go together
};

} // namespace request
