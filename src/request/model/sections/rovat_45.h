#pragma once

#include "framework/rovat.h"

#include <functional>

namespace request {

// The electronic-contact section, which tells the request when an item joins it: whether an e-mail
// address is allowed depends on the procedure data.
class TRovat_45 : public TRovat
{
public:
    using TRovat::TRovat;

    std::function<void()> OnAlrovatAdding;
    void AlrovatAdding() override;
};

} // namespace request
