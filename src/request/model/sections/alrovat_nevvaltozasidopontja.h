#pragma once

#include "framework/rovat.h"

namespace request {

class TVáltozásIdőpontja;

// An item that holds a name and the date of its change.
class TAlrovat_NévVáltozásidőpontja : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    TkyParentedNodeHandler *Név = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

// The company's short name.
class TAlrovat_03 : public TAlrovat_NévVáltozásidőpontja
{
public:
    using TAlrovat_NévVáltozásidőpontja::TAlrovat_NévVáltozásidőpontja;
};

} // namespace request
