#pragma once

#include "framework/rovat.h"

namespace request {

class TDátum;

// The date of the deed of foundation.
class TAlrovat_08 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    TDátum *OkiratDátuma = nullptr;

protected:
    void Build() override;
};

} // namespace request
