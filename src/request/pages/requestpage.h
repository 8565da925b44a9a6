#pragma once

#include "framework/kyinterfaces.h"
#include "framework/paper/kystripe.h"
#include "framework/paper/pagebindings.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;
class TkyCheckBox;
class TkyDate;
class TkyLabel;
class TkySection;
class TkyStatusThumbnail;

namespace request {

// What every request page does the same way, written once.

// Lets every memo of a page built (its blocks' included) grow with its text from its place on
// the form, so that a long name shows whole: the controls below move down, the page grows.
void LetMemosGrow(TkyStripe *page);

// A page class's descriptor whose frames get their once-per-frame step (AfterConstruction)
// as soon as they are built, before any handler is given; then their memos grow with their text.
template<class T>
const TkyStripeClass *PageClass()
{
    static const TkyStripeClass descriptor{
        StripeClassName(T::staticMetaObject.className()),
        [](QWidget *parent) -> TkyStripe * {
            auto *page = new T(parent);
            if constexpr (requires { page->AfterConstruction(); })
                page->AfterConstruction();
            LetMemosGrow(page);
            return page;
        },
        [](const TkyStripe *stripe) { return dynamic_cast<const T *>(stripe) != nullptr; }};
    return &descriptor;
}

// The next child named so, at or after position (which moves past it). A page never meets a
// missing child: the model creates every element of its schema, so a missing one is a fault.
IkyXMLHandlerComponent *PageChild(IkyXMLHandlerComponent *parent, const QString &name,
                                  int &position);
// Finds the child by name and binds the control to it (recorded when bindings is given).
IkyXMLHandlerComponent *BindChild(IkyXMLHandlerComponent *parent, const QString &name,
                                  int &position, IkyXMLInputControl *control,
                                  TPageBindings *bindings = nullptr);

// How a page shortens itself in a registration once its change-only controls are gone.
enum class TShortenRule {
    M,  // height := the page's minimum height
    B,  // height := the bottom of the named control plus n pixels
    D,  // height := the top of the removed change-date control
    F,  // the continue box moves to that top; height := the bottom of the continue box
    UF, // every control at or below 85 moves up by 53, then F
};
struct TShortenLayout
{
    TShortenRule Rule = TShortenRule::M;
    int ChangeDateTop = 0;            // D, F, UF: the top of the change-date control
    QWidget *ContinueBox = nullptr;   // F, UF
    QWidget *BottomControl = nullptr; // B
    int Extra = 0;                    // B: n
};
void ShortenPage(TkyStripe *page, const TShortenLayout &layout);

// Frees a control the request kind does not use and clears its field.
template<class T>
void FreeControl(T *&control)
{
    delete control;
    control = nullptr;
}

// A page's change-only controls, as pointers to the page's own members so that freeing them clears
// the members: the change date with its label, the "Törölve:" box, and the continue box under
// them. A null entry is a control the page does not have or keeps in every request kind.
struct TChangeRow
{
    TkyLabel **Label = nullptr;
    TkyDate **Date = nullptr;
    TkyCheckBox **DeletedBox = nullptr;
    TkyCheckBox **ContinueBox = nullptr;
};

// What a registration does with a page's change row: frees the change date, its label and the
// "Törölve:" box (the continue box too when freeContinueBox is set), then shortens the page by
// the layout's rule, measured from where the change date stood and with the continue box that
// is left.
void FreeChangeRow(TkyStripe *page, const TChangeRow &row, bool freeContinueBox,
                   TShortenLayout layout);

// Binds the change date and the "Törölve:" box (which then writes "true" or "false") to their
// elements; a null handler or control binds nothing. Recorded in bindings when one is given. The
// caller decides whether the request kind has them bound.
void BindChangeRow(IkyXMLHandlerComponent *changeDate, IkyXMLInputControl *date,
                   IkyXMLHandlerComponent *deleted, TkyCheckBox *deletedBox,
                   TPageBindings *bindings = nullptr);

// The state icon of a data-sheet page follows one element instead of the page's handler, and the
// element becomes the page's section handler, so the section list shows its state.
void MoveStatusIcon(TkySection *page, TkyStatusThumbnail *icon, IkyXMLHandlerComponent *from,
                    IkyXMLHandlerComponent *to);

// Moves a page's own control into an embedded block once, keeping its place on screen, and gives
// it the tab order right before the block's first check box.
void MoveIntoBlock(TkyStripe *block, QWidget *control, QWidget *firstCheckBox);

// Lets go of whatever a page bound of its item, recorded or not: every embedded block lets go of
// its party (outer blocks first), and every bound control on the page, in its blocks and their
// panels, is taken from the handlers that show their value through it. A frame that goes back to
// the pool then holds no control of the item it showed, whichever page class it is.
void UnbindPageControls(TkyStripe *page);

// Handles the deleted mark's change once the event loop is back: the check box's own change is
// handled first. Nothing runs when the page is gone by then.
void PostDeletedChanged(QObject *page, std::function<void()> handler);

} // namespace request
