#pragma once

#include "framework/rovat.h"

namespace request {

class TVáltozásIdőpontja;

// An item that holds a name in a language and the date of its change.
class TAlrovat_NévNyelvVáltozásidőpontja : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    TkyParentedNodeHandler *Név = nullptr;
    TkyParentedNodeHandler *Nyelv = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

// A foreign-language name or short name of the company.
class TAlrovat_04 : public TAlrovat_NévNyelvVáltozásidőpontja
{
public:
    using TAlrovat_NévNyelvVáltozásidőpontja::TAlrovat_NévNyelvVáltozásidőpontja;
};

} // namespace request
