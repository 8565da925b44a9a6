#pragma once

// The page builders live below every editor, so the contract template's frames use them too.
#include "framework/paper/pagedesign.h"

namespace request {
namespace pagedesign = ::pagedesign;

// The width of a request page, as the paper lays its pages out.
constexpr int PageWidth = 680;
} // namespace request
