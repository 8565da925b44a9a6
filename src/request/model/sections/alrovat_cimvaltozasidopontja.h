#pragma once

#include "framework/rovat.h"

namespace request {

class TTagoltCím;
class TVáltozásIdőpontja;

// An item that holds an address and the date of its change.
class TAlrovat_CímVáltozásIdőpontja : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    TTagoltCím *Cím = nullptr; // element "TagoltCím"
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

// The company's seat.
class TAlrovat_05 : public TAlrovat_CímVáltozásIdőpontja
{
public:
    using TAlrovat_CímVáltozásIdőpontja::TAlrovat_CímVáltozásIdőpontja;

protected:
    void Build() override;
};

// A site of the company.
class TAlrovat_06 : public TAlrovat_CímVáltozásIdőpontja
{
public:
    using TAlrovat_CímVáltozásIdőpontja::TAlrovat_CímVáltozásIdőpontja;
};

// A branch of the company.
class TAlrovat_07 : public TAlrovat_CímVáltozásIdőpontja
{
public:
    using TAlrovat_CímVáltozásIdőpontja::TAlrovat_CímVáltozásIdőpontja;
};

// The place of the company's central administration.
class TAlrovat_50 : public TAlrovat_CímVáltozásIdőpontja
{
public:
    using TAlrovat_CímVáltozásIdőpontja::TAlrovat_CímVáltozásIdőpontja;
};

} // namespace request
