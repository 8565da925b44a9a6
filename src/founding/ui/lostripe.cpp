/*
 * Holds the helpers shared by the founding stripes: a hook that runs a stripe's check when an
 * element's state is evaluated, red error frames, tab order and the loading of nested stripes. The
 * hooks share one static table from an element's address to the hook that holds its slot. Install
 * writes the entry, and Remove empties the slot only while the entry still names that hook.
 */
#include "founding/ui/lostripe.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyshape.h"
#include "framework/kydocument.h"
#include "framework/paper/taborder.h"

#include <QHash>
#include <QPen>
#include <QWidget>

namespace founding {

namespace {

// Which hook holds the slot of an element, so that a hook replaced by another one no longer
// clears the slot when it is removed.
QHash<const TkyNodeHandler *, const TQueryStateHook *> &SlotOwners()
{
    // The addresses serve only as keys and are not followed, so an entry may outlast its element
    // until the hook is removed.
    static QHash<const TkyNodeHandler *, const TQueryStateHook *> owners;
    return owners;
}

} // namespace

// ---- TQueryStateHook ----------------------------------------------------------------------------

void TQueryStateHook::Install(TkyNodeHandler *element, std::function<void()> check)
{
    // Runs before the null test, so installing on null still takes the hook off its former
    // element.
    Remove();
    if (!element)
        return;
    FElement.Set(element);
    FSlot = element;
    FCheck = std::make_shared<std::function<void()>>(std::move(check));
    // Overwrites the entry of an earlier hook, whose Assigned() is false from then on.
    SlotOwners().insert(element, this);
    // Once Remove drops FCheck, a call left in the slot does nothing. The lock keeps the function
    // alive while it runs, even if the check removes its own hook.
    element->SetOnQueryState(
        [check = std::weak_ptr<std::function<void()>>(FCheck)](IkyXMLHandlerComponent *) {
            if (const auto run = check.lock())
                (*run)();
        });
}

void TQueryStateHook::Remove()
{
    if (!FCheck)
        return;
    auto &owners = SlotOwners();
    // If hook A was replaced by B on the same element, the entry names B, so removing A leaves B's
    // check in place.
    if (owners.value(FSlot) == this) {
        owners.remove(FSlot);
        // The slot is still ours: empty it, unless the element has gone meanwhile.
        if (TkyNodeHandler *element = FElement.Get())
            element->SetOnQueryState({});
    }
    FElement.Set(nullptr);
    FSlot = nullptr;
    FCheck.reset();
}

bool TQueryStateHook::Assigned() const
{
    TkyNodeHandler *element = FElement.Get();
    return FCheck && element && SlotOwners().value(element) == this;
}

TkyNodeHandler *TQueryStateHook::Element() const
{
    return Assigned() ? FElement.Get() : nullptr;
}

// ---- error marks --------------------------------------------------------------------------------

kyShape *ErrorMark(QWidget *parent, const QRect &around, const QString &name)
{
    auto *mark = new kyShape(parent);
    mark->setObjectName(name);
    mark->SetPen(QPen(Qt::red, 2));
    mark->setGeometry(around);
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark->hide();
    return mark;
}

bool ErrorsShown(const TkyNodeHandler *element)
{
    if (!element || !element->StatusDisplayEnabled())
        return false;
    const TkyDocument *document = element->OwnerDocument();
    return document && document->XMLInputErrorsDisplayed();
}

void EnableStatusDisplayWhenFilled(TkyNodeHandler *element)
{
    if (!element)
        return;
    // Works both ways: an optional element whose Changed() turns false again loses its status
    // display.
    const bool enabled = element->Mandatory() || element->Changed();
    if (element->StatusDisplayEnabled() != enabled)
        element->SetStatusDisplayEnabled(enabled);
}

void ShowErrorMark(kyShape *mark, bool show)
{
    // isVisibleTo ignores whether the parent itself is on screen; isVisible would report a shown
    // mark as hidden while its page is not displayed.
    if (!mark || mark->isVisibleTo(mark->parentWidget()) == show)
        return;
    if (show)
        mark->raise();
    mark->setVisible(show);
}

// ---- layout and input helpers -------------------------------------------------------------------

QList<QWidget *> FocusableControls(QWidget *block)
{
    QList<QWidget *> controls;
    if (!block)
        return controls;
    // Tests the Tab bit, so a block that takes focus by click only is not listed.
    if (block->focusPolicy() & Qt::TabFocus)
        controls.append(block);
    controls.append(TabControlsInside(block, TTabControls::ShownAndEnabled));
    return controls;
}

void ArrangeTabOrder(QWidget *after, const QList<QWidget *> &blocks)
{
    QWidget *previous = nullptr;
    if (after) {
        const QList<QWidget *> own = FocusableControls(after);
        previous = own.isEmpty() ? nullptr : own.last();
    }
    for (QWidget *block : blocks) {
        if (!block)
            continue;
        // Taken before anything moves: each block keeps its own order.
        const QList<QWidget *> controls = FocusableControls(block);
        // previous stays as it was, so with blocks A, B, C and no controls in B, the chain runs
        // from A's last control to C's first.
        if (controls.isEmpty()) {
            TuckNoFocusWidgets(previous, block);
            continue;
        }
        ChainTabOrder(previous, controls);
        previous = controls.last();
        TuckNoFocusWidgets(previous, block);
    }
}

void LoadNestedStripes(QWidget *owner)
{
    // Plain widgets are searched through for stripes at any depth. The search stops at a stripe,
    // whose EnsureLoaded covers its own inside. The owner must not be null.
    for (QObject *child : owner->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget)
            continue;
        if (auto *stripe = dynamic_cast<ILOStripe *>(widget))
            stripe->EnsureLoaded(); // which loads what is nested in it first
        else
            LoadNestedStripes(widget);
    }
}

} // namespace founding
