#pragma once

#include <QFont>

#include <functional>

// The letters paper prints a value in: the control's own font while the value fits its box, a
// smaller one where it does not, never smaller than paper shows readably.
namespace printfit {

// The smallest letters paper shows readably: 8 pixels of the page, about 6 points.
inline constexpr qreal MinPixelSize = 8;

// The height of the font's letters in pixels of the page (96 to the inch for a font in points).
qreal PixelSize(const QFont &font);
// The font at that height, kept in pixels or in points as it is.
QFont WithPixelSize(const QFont &font, qreal pixelSize);
// The largest font from font itself down to MinPixelSize, half a pixel at a time, that fits;
// the font at MinPixelSize when none does (font itself when it is smaller than that already).
QFont LargestFitting(const QFont &font, const std::function<bool(const QFont &)> &fits);

} // namespace printfit
