#pragma once

#include "framework/rovat.h"

namespace request {

class TDátum;

// The last day of a company founded for a fixed term.
class TAlrovat_10 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    TDátum *BefejezésIdeje = nullptr;

protected:
    void Build() override;
};

} // namespace request
