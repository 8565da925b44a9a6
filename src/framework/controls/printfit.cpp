/*
 * Finds the font a value is printed in by shrinking the given one until the caller's test accepts
 * it, comparing sizes in page pixels whichever unit the font is set in.
 */
#include "framework/controls/printfit.h"

#include <algorithm>
#include <cmath>

namespace printfit {

qreal PixelSize(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
}

QFont WithPixelSize(const QFont &font, qreal pixelSize)
{
    QFont sized = font;
    // Rounding down keeps a pixel font from exceeding the size asked for.
    if (font.pixelSize() > 0)
        sized.setPixelSize(std::max(1, int(std::floor(pixelSize))));
    else
        sized.setPointSizeF(pixelSize * 72 / 96);
    return sized;
}

QFont LargestFitting(const QFont &font, const std::function<bool(const QFont &)> &fits)
{
    if (fits(font))
        return font;
    const qreal own = PixelSize(font);
    if (own <= MinPixelSize)
        return font;
    // A font in pixels takes whole pixels only.
    const qreal step = font.pixelSize() > 0 ? 1 : 0.5;
    // A 12 point font is 16 pixels, so 15.5 down to 8.5 are tested; 8 is returned untested.
    for (qreal size = own - step; size > MinPixelSize; size -= step) {
        const QFont smaller = WithPixelSize(font, size);
        if (fits(smaller))
            return smaller;
    }
    return WithPixelSize(font, MinPixelSize);
}

} // namespace printfit
