#pragma once

#include <QColor>
#include <QList>
#include <QPalette>

#include <initializer_list>

// One control kind's colours over the palette its controls inherit. The controls a page builds
// mostly inherit one palette, so the coloured palette is made once for it instead of being copied
// and filled for each control; keep one per control kind (a function's static).
class TControlPalette
{
public:
    struct TColor
    {
        QPalette::ColorGroup Group; // QPalette::All sets the three groups
        QPalette::ColorRole Role;
        QColor Color;
        bool operator==(const TColor &) const = default;
    };
    // inherited with the colours set, in the order given.
    QPalette Over(const QPalette &inherited, std::initializer_list<TColor> colors);

private:
    QPalette FInherited;
    QList<TColor> FColors;
    QPalette FMade;
    bool FMadeOnce = false;
};
