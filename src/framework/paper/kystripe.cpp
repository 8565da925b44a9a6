/*
 * Gives the stripes of a paper their shared behaviour: binding, growth, focus events and printing.
 * Growth starts at one stripe and climbs through its parent stripes until the outermost tells the
 * paper or its alignment event. For a print, FillBreakpointsList first collects the rows where a
 * page may end, NextBreakpoint then picks from them, and DrawFromTo paints the part between two of
 * them. One tracker for the whole application turns focus changes into DoEnter and DoExit.
 */
#include "framework/paper/kystripe.h"

#include "framework/controls/kycommon.h"
#include "framework/controls/printable.h"
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/paper/stripepaper.h"
#include "framework/paper/stripereference.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPointer>

#include <algorithm>
#include <vector>

// ---- breakpoints --------------------------------------------------------------------------------

int NextBreakpoint(const QList<int> &breakpoints, int from, int maxHeight)
{
    // The last breakpoint after from that still fits, or 0 when none does. With 100, 250 and 400,
    // from 100 and a maxHeight of 200, 100 is skipped, 250 (150 on) is taken and 400 (300 on) ends
    // the search. The list must be ascending, as the search stops at the first value too far.
    int result = 0;
    for (int b : breakpoints) {
        if (b - from <= 0)
            continue;
        if (b - from > maxHeight)
            break;
        result = b;
    }
    return result;
}

// ---- focus --------------------------------------------------------------------------------------

// Turns the focus changes of each window into the enter and exit of the stripes around the old
// and the new focused control of that window: the stripes that lose the focus hear it first,
// innermost first; then the stripes that gain it, outermost first. A window that loses or regains
// the activation, or a modal question that opens over it, keeps its focused control, so its
// stripes hear nothing: only a change of the window's own focused control counts.
class TStripeFocusTracker : public QObject
{
public:
    explicit TStripeFocusTracker(QObject *parent)
        : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, &TStripeFocusTracker::FocusChanged);
    }

    static void Ensure()
    {
        // The tracker belongs to the application and goes with it; the QPointer then turns null,
        // so a stripe made under a later application starts a new one.
        static QPointer<TStripeFocusTracker> tracker;
        if (!tracker && qApp)
            tracker = new TStripeFocusTracker(qApp);
    }

private:
    struct TWindowFocus
    {
        QPointer<QWidget> Window;
        QPointer<QWidget> Focused; // the window's focused control as the stripes last heard it
    };

    static QList<QPointer<TkyStripe>> StripesAround(QWidget *widget)
    {
        QList<QPointer<TkyStripe>> stripes; // innermost first
        for (QWidget *w = widget; w; w = w->parentWidget()) {
            if (auto *stripe = qobject_cast<TkyStripe *>(w))
                stripes.append(stripe);
        }
        return stripes;
    }

    void FocusChanged(QWidget *old, QWidget *now)
    {
        // Forget the windows that are gone.
        FWindows.erase(std::remove_if(FWindows.begin(), FWindows.end(),
                                      [](const TWindowFocus &w) { return !w.Window; }),
                       FWindows.end());
        // The window left is followed before the window entered, so exits there come before enters
        // here. Within one window a single call handles both.
        if (old)
            FollowWindow(old->window());
        if (now && (!old || now->window() != old->window()))
            FollowWindow(now->window());
    }

    TWindowFocus &Entry(QWidget *window)
    {
        for (TWindowFocus &entry : FWindows)
            if (entry.Window == window)
                return entry;
        FWindows.push_back({window, nullptr});
        return FWindows.back();
    }

    void FollowWindow(QWidget *window)
    {
        // A window remembers its focus widget while it is inactive, so a mere loss of activation
        // finds the same control as before and ends at the comparison below.
        QPointer<QWidget> now = window->focusWidget();
        if (now && now->window() != window)
            now = nullptr;
        TWindowFocus &entry = Entry(window);
        if (entry.Focused == now)
            return;
        const QList<QPointer<TkyStripe>> left = StripesAround(entry.Focused);
        const QList<QPointer<TkyStripe>> entered = StripesAround(now);
        // Stored before any handler runs: a handler that moves the focus comes back in here and
        // must find the new state. The entry is not used after this, as a nested call may add a
        // window and move the vector's elements.
        entry.Focused = now;
        // The stripes are held by QPointer because a handler may free some of them. A stripe
        // around both the old and the new control is in both lists and hears nothing.
        for (const QPointer<TkyStripe> &stripe : left) {
            if (stripe && !entered.contains(stripe))
                stripe->DoExit();
        }
        for (auto it = entered.crbegin(); it != entered.crend(); ++it) {
            if (*it && !left.contains(*it))
                (*it)->DoEnter();
        }
    }

    std::vector<TWindowFocus> FWindows;
};

// ---- TkyStripe ----------------------------------------------------------------------------------

TkyStripe::TkyStripe(QWidget *parent)
    : QFrame(parent)
    , FPrintSettings(new TPrintable(
          this, [this](QPainter *painter, int x, int y) { DoPrintTo(painter, x, y); }))
{
    FPrintSettings->SetMightBreakAfter(true);
    resize(320, 240);
    setFrameShape(QFrame::NoFrame);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    TStripeFocusTracker::Ensure();
}

TkyStripe::~TkyStripe() = default;

TStripeReferenceClass TkyStripe::ReferenceClassType() const
{
    return &MakeStripeReference<TStripeReference>;
}

void TkyStripe::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    FNodeHandler.Set(value);
}

void TkyStripe::UnassignControls()
{
    // The call is virtual, so a subclass that overrides SetNodeHandler gets the null too.
    SetNodeHandler(nullptr);
    FOnReceiveFocus = nullptr;
    FOnLoseFocus = nullptr;
    FOnStripeAlignment = nullptr;
}

void TkyStripe::AlignStripe()
{
    if (FOnStripeAlignment) {
        const TStripeEvent event = FOnStripeAlignment; // the handler may replace it
        event(this);
    }
}

void TkyStripe::IncreaseHeightBy(int increaseBy)
{
    QWidget *parent = parentWidget();
    auto *parentStripe = qobject_cast<TkyStripe *>(parent);
    // A parent that places its children later only needs the new height; moving siblings for each
    // child would be repeated work.
    if (parentStripe && parentStripe->PlacesGrowingChildrenLater()) {
        resize(width(), height() + increaseBy);
        return;
    }
    // One row below the bottom edge: a sibling that starts right at the edge stays put.
    if (parent)
        MoveControlsBelow(parent, y() + height() + 1, increaseBy);
    // Resized only after the siblings have moved, since the call above reads the old bottom edge.
    resize(width(), height() + increaseBy);
    if (parentStripe) {
        parentStripe->IncreaseHeightBy(increaseBy);
    } else if (IStripePaper *paper = IStripePaper::OfStripeParent(parent)) {
        paper->StripeResized();
    } else {
        AlignStripe();
    }
}

void TkyStripe::MoveControlsVerticallyFromPos(int position, int offset)
{
    MoveControlsBelow(this, position, offset);
}

void TkyStripe::IncludeParentsControl(QWidget *control)
{
    if (!control || control->parentWidget() == this)
        return;
    // Read before setParent, which hides the control in any case. The attribute tells a control
    // hidden on purpose from one that was merely never shown.
    const bool explicitlyHidden =
        control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
    // Converted through global coordinates, so the control keeps its place on the screen under its
    // new parent.
    const QPoint corner = control->parentWidget()
                              ? mapFromGlobal(control->parentWidget()->mapToGlobal(control->pos()))
                              : control->pos();
    control->setObjectName(QString());
    control->setParent(this);
    control->move(corner);
    // A new parent hides a widget; it shows again with the stripe unless it had been hidden.
    if (!explicitlyHidden)
        control->show();
}

void TkyStripe::FillBreakpointsList()
{
    FBreakpointsList.clear();
    auto add = [this](int value) {
        if (!FBreakpointsList.contains(value))
            FBreakpointsList.append(value);
    };
    // The printed controls, looking through the plain panels that hold some of them.
    const auto collect = [&](const auto &self, QWidget *holder, int top) -> void {
        for (QObject *object : holder->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (!child || child->isWindow() || !IsVisibleForPrinting(child))
                continue;
            IPrintable *printable = PrintableOf(child);
            const int childTop = top + child->y();
            // A panel that is not printable adds no breakpoint of its own, but its children are
            // searched with its offset added.
            if (!printable) {
                self(self, child, childTop);
                continue;
            }
            // A control at 40 with a height of 30 gives 70 for a break after it and 39 for one
            // before it.
            if (printable->MightBreakAfter())
                add(childTop + child->height());
            if (printable->MightBreakBefore())
                add(childTop - 1);
            // A nested stripe's list is filled anew and shifted by its top: its 25 becomes 65 here
            // when it stands at 40.
            if (auto *stripe = qobject_cast<TkyStripe *>(child)) {
                stripe->FillBreakpointsList();
                for (int b : std::as_const(stripe->FBreakpointsList))
                    add(b + childTop);
            }
        }
    };
    collect(collect, this, 0);
    if (FPrintSettings->MightBreakAfter())
        add(height());
    // Children come in the order of the object tree, not from top to bottom, and NextBreakpoint
    // needs ascending values.
    std::sort(FBreakpointsList.begin(), FBreakpointsList.end());
}

int TkyStripe::NextBreakpoint(int from, int maxHeight) const
{
    return ::NextBreakpoint(FBreakpointsList, from, maxHeight);
}

int TkyStripe::GetPrintHeight() const
{
    return FAlignWithMargins ? FMargins.top() + height() + FMargins.bottom() : height();
}

namespace {

// Restores the painter also when a child's print routine throws.
class PainterStateGuard
{
public:
    explicit PainterStateGuard(QPainter *painter)
        : FPainter(painter)
    {
        FPainter->save();
    }
    ~PainterStateGuard() { FPainter->restore(); }
    PainterStateGuard(const PainterStateGuard &) = delete;
    PainterStateGuard &operator=(const PainterStateGuard &) = delete;

private:
    QPainter *FPainter;
};

} // namespace

void TkyStripe::DoPrintTo(QPainter *painter, int x, int y)
{
    if (!IsVisibleForPrinting(this))
        return;
    PainterStateGuard guard(painter);
    // The children get the offset as arguments, so they are printed before the painter is moved;
    // the stripe's own areas are then drawn in its own coordinates.
    PrintChildren(this, painter, x, y);
    painter->translate(x, y);
    PrintOwnAreas(*painter);
}

void TkyStripe::DrawFromTo(QPainter *painter, int x, int y, int from, int till)
{
    PainterStateGuard guard(painter);
    painter->translate(x, y);
    // From 300 till 500, the clip is 200 high and the stripe is drawn 300 higher, so its row 300
    // lands at y. Intersecting keeps any clip the caller has set.
    painter->setClipRect(QRect(0, 0, width(), till - from), Qt::IntersectClip);
    DoPrintTo(painter, 0, -from);
}

void TkyStripe::DoEnter()
{
    if (FOnReceiveFocus) {
        // Called through a copy, as the handler may replace or clear the event while it runs, for
        // example by unbinding the stripe.
        const TStripeEvent event = FOnReceiveFocus;
        event(this);
    }
}

void TkyStripe::DoExit()
{
    if (FOnLoseFocus) {
        const TStripeEvent event = FOnLoseFocus;
        event(this);
    }
}

#include "moc_kystripe.cpp"
