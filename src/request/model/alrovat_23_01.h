#pragma once

#include "framework/rovat.h"

namespace request {

class TNyilvántartóHatóság;
class TTagoltCím;
class TVáltozásIdőpontja;

// The previous seat of a European cooperative society registered after moving its seat
// (section "1(23)").
class TAlrovat_23_01 : public TAlrovat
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
