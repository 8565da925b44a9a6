/*
 * Finds the paper under a widget by climbing its parents until one is the stripe parent named by
 * the paper directly above it.
 */
#include "framework/paper/stripepaper.h"

#include <QWidget>

IStripePaper *IStripePaper::OfStripeParent(const QWidget *parent)
{
    auto *paper = parent ? dynamic_cast<IStripePaper *>(parent->parentWidget()) : nullptr;
    return paper && paper->StripeParent() == parent ? paper : nullptr;
}

IStripePaper *IStripePaper::Of(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget())
        if (IStripePaper *paper = OfStripeParent(widget->parentWidget()))
            return paper;
    return nullptr;
}
