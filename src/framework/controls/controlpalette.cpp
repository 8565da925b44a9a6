#include "framework/controls/controlpalette.h"

#include <algorithm>

QPalette TControlPalette::Over(const QPalette &inherited, std::initializer_list<TColor> colors)
{
    // Equal keys mean one shared palette, so an equal result; the resolve mask is not in the key.
    const bool same = FMadeOnce && inherited.cacheKey() == FInheritedKey &&
                      inherited.resolveMask() == FInheritedMask &&
                      std::equal(FColors.cbegin(), FColors.cend(), colors.begin(), colors.end());
    if (!same) {
        FMade = inherited;
        for (const TColor &color : colors)
            FMade.setColor(color.Group, color.Role, color.Color);
        FInheritedKey = inherited.cacheKey();
        FInheritedMask = inherited.resolveMask();
        FColors = QList<TColor>(colors);
        FMadeOnce = true;
    }
    return FMade;
}
