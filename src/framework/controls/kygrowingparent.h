#pragma once

// A container that grows as a whole when one of its controls grows, such as a stripe of the
// paper. A control that changes its own height (an auto-height memo) hands the growth to a parent
// of this kind and resizes any other parent itself, so the controls never need the paper.
class IkyGrowingParent
{
public:
    virtual ~IkyGrowingParent() = default;
    // Grows by increaseBy (shrinks when negative); what stands below moves along.
    virtual void IncreaseHeightBy(int increaseBy) = 0;
};
