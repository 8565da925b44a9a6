#pragma once

#include "framework/rovat.h"

namespace request {

class TDátum;

// The company's public-benefit status: when it was gained and when it was struck off.
class TAlrovat_48 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    TDátum *MegszerzésDátuma = nullptr;
    TDátum *TörlésDátuma = nullptr;

protected:
    void Build() override;
};

} // namespace request
