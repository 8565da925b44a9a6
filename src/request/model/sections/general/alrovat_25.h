#pragma once

#include "framework/rovat.h"

namespace request {

class TDátum;

// The date of the decision to dissolve the company without a successor.
class TAlrovat_25 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    TDátum *ElhatározásDátuma = nullptr;

protected:
    void Build() override;
};

} // namespace request
