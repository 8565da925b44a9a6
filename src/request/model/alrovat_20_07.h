#pragma once

#include "framework/rovat.h"

namespace request {

class TNyilvántartóHatóság;
class TTagoltCím;
class TVáltozásIdőpontja;

// The previous seat of a European company registered after moving its seat (section
// "7(20)").
class TAlrovat_20_07 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TTagoltCím *TagoltCím = nullptr;
    TNyilvántartóHatóság *NyilvántartóHatóság = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

} // namespace request
