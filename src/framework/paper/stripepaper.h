#pragma once

class QWidget;

// What a stripe and its lists of rows ask of the paper they stand on: the paper knows its stripes
// and their lists, they know the paper only through this, so neither includes the other.
class IStripePaper
{
public:
    // The paper a stripe with this parent stands on (the parent is the paper's stripe parent),
    // or null.
    static IStripePaper *OfStripeParent(const QWidget *parent);
    // The paper a widget on one of its stripes (at any depth) stands on, or null.
    static IStripePaper *Of(const QWidget *widget);

    // The widget the paper's stripes stand on.
    virtual const QWidget *StripeParent() const = 0;
    // A stripe changed its height: the stripes are laid out again and those near the screen shown.
    virtual void StripeResized() = 0;
    // Rows moved within a list, or a list is new: they are shown or hidden for their places once
    // the current event is handled.
    virtual void RepairSoon() = 0;

protected:
    // The paper is a widget, freed by its Qt parent, never through this interface.
    ~IStripePaper() = default;
};
