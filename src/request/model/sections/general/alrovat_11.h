/*
 * Declares the capital item: amount and currency are mandatory, while the change date is not
 * required and can even draw a warning in DoCheckWarning.
 */
#pragma once

#include "framework/rovat.h"

namespace request {

class TPénznem;
class TVáltozásIdőpontja;

// The company's registered capital.
class TAlrovat_11 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    TkyParentedNodeHandler *Összeg = nullptr;
    TPénznem *Pénznem = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
    void DoCheckWarning() override;
};

} // namespace request
