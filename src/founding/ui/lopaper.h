#pragma once

namespace founding {

// The width of the founding document's chapters: every stripe, band and row on its paper.
inline constexpr int kLOPaperWidth = 666;

} // namespace founding
