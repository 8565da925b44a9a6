#include "framework/controls/controlpalette.h"

#include <algorithm>

QPalette TControlPalette::Over(const QPalette &inherited, std::initializer_list<TColor> colors)
{
    // Compared by value: a control's inherited palette is a copy of its page's resolved for it,
    // a new one (with a new cache key) for every control even where every colour is the same.
    // The resolve mask is not part of the comparison.
    const bool same = FMadeOnce && inherited.resolveMask() == FInherited.resolveMask() &&
                      std::equal(FColors.cbegin(), FColors.cend(), colors.begin(), colors.end()) &&
                      inherited == FInherited;
    if (!same) {
        FMade = inherited;
        for (const TColor &color : colors)
            FMade.setColor(color.Group, color.Role, color.Color);
        FInherited = inherited;
        FColors = QList<TColor>(colors);
        FMadeOnce = true;
    }
    return FMade;
}
