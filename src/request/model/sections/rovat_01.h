#pragma once

#include "framework/rovat.h"

namespace request {

// Section 1 of a registration request: the chosen company form, a section without items.
class TRovat_01 : public TRovat
{
public:
    TRovat_01(IkyXMLHandlerComponent *parentHandler, const QString &nodeName, int &position);

    TkyParentedNodeHandler *CégformaMegnevezés = nullptr;

protected:
    void Build() override;
};

} // namespace request
