#pragma once

#include "framework/paper/kyrepeatstripe.h"
#include "framework/paper/kyrepeatstripecontainer.h"

#include <QString>

namespace founding {

class TLOParentedNodeHandler;
class TNamedSequence;

// One row of a founding-document container: the stripe of one item of a named sequence. The
// framework's row gives the buttons, the frame they light and the focus hand-over.
class TkyLORepeatStripe : public TkyRepeatStripe
{
    Q_OBJECT
public:
    explicit TkyLORepeatStripe(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLORepeatStripe>(); }

    // The item the row shows: kept when the handler is a founding-document element, else null.
    TLOParentedNodeHandler *ParentedNodeHandler() const;
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

private:
    TLOParentedNodeHandler *FParentedNodeHandler = nullptr; // not owned
};

// The rows of a named sequence of the founding document (sites, members, contributions in kind
// and the like): one row per item, stacked, as high as the rows together. The framework's
// container does the rows, their buttons, the stacking, the tab order and the deferred delete;
// this one answers for the list: the sequence's bounds decide the buttons, the add button adds an
// item after the row's, and a row whose item holds data goes only after the user agrees to drop
// it (RSWarningNaming names what; empty means never asked).
//
// Bound in two steps: SetNamedSequence, then SetNodeHandler with the element that holds the
// sequence (which builds the rows).
class TkyLORepeatStripeContainer : public TkyRepeatStripeContainer
{
    Q_OBJECT
public:
    explicit TkyLORepeatStripeContainer(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLORepeatStripeContainer>();
    }

    // The sequence shown; null while the container has no holder (or its holder is freed, which
    // frees the sequence with it).
    TNamedSequence *NamedSequence() const;
    void SetNamedSequence(TNamedSequence *value) { FNamedSequence = value; }

    // The subject of the question before a row with data goes (the container's delete naming).
    const QString &RSWarningNaming() const { return DeleteWarningNaming(); }
    void SetRSWarningNaming(const QString &value) { SetDeleteWarningNaming(value); }

protected:
    int ItemCount() const override;
    IkyXMLHandlerComponent *Item(int index) const override;
    bool CanAddItem() const override;
    bool CanDeleteItem() const override;
    // At the most items a file's list may hold, where the sequence itself would take more.
    bool AtListBound() const override;
    QString BoundMessage() const override;
    IkyXMLHandlerComponent *AddItemAfter(TkyRepeatStripe *row) override;
    void RemoveItem(IkyXMLHandlerComponent *item) override;

private:
    TNamedSequence *FNamedSequence = nullptr; // not owned: its holder owns it
};

} // namespace founding
