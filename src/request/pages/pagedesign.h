#pragma once

// The page builders live below every editor, so the contract template's frames use them too.
#include "framework/paper/pagedesign.h"

namespace request {
namespace pagedesign = ::pagedesign;

// The width of a request page, as the paper lays its pages out.
constexpr int PageWidth = 680;
// The margin a page keeps right of its widest control.
constexpr int PageRightMargin = 8;
// The margin a page that sizes itself to its controls (the sections' pages) leaves right of the
// widest one.
constexpr int kPageEdgeGap = 10;
} // namespace request
