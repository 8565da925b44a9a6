#pragma once

#include "framework/rovat.h"

namespace request {

class TCégmutató;
class TVáltozásIdőpontja;

// An item that names another company and the date of its change.
class TAlrovat_CégmutatóVáltozásIdőpontja : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    TCégmutató *Cégmutató = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

// Another company of the recognised group of companies.
class TAlrovat_47 : public TAlrovat_CégmutatóVáltozásIdőpontja
{
public:
    using TAlrovat_CégmutatóVáltozásIdőpontja::TAlrovat_CégmutatóVáltozásIdőpontja;
};

// Another company included in the consolidated annual accounts.
class TAlrovat_52 : public TAlrovat_CégmutatóVáltozásIdőpontja
{
public:
    using TAlrovat_CégmutatóVáltozásIdőpontja::TAlrovat_CégmutatóVáltozásIdőpontja;
};

} // namespace request
