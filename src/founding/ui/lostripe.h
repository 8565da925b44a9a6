#pragma once

#include "founding/ui/lopaper.h"
#include "founding/ui/lorepeatstripe.h"

#include "framework/controls/kystatusthumbnail.h"
#include "framework/kynodehandler.h"
#include "framework/paper/boundframe.h"
#include "framework/paper/kystripe.h"
#include "framework/paper/pagebindings.h"
#include "framework/paper/pagedesign.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;
class TkyEdit;
class TkyNumEdit;
class kyShape;

namespace founding {

class TNamedSequence;

// A stripe's own check on one element: installed as the element's OnQueryState, so it runs on
// every evaluation of the element's state. An element has one such slot, so installing on an
// element replaces whatever hook was installed on it; the hook it replaced then counts as removed.
// The hook never outlives its owner, nor reaches an element its document freed.
class TQueryStateHook
{
public:
    TQueryStateHook() = default;
    ~TQueryStateHook() { Remove(); }
    TQueryStateHook(const TQueryStateHook &) = delete;
    TQueryStateHook &operator=(const TQueryStateHook &) = delete;

    // Installs check on element (removing this hook from where it was first); a null element
    // installs nothing.
    void Install(TkyNodeHandler *element, std::function<void()> check);
    // Takes the check off its element; nothing when it is not installed.
    void Remove();
    // The hook is installed (and its element still lives). Stripes run their exclusion rules and
    // show their error marks only while it is, so values pushed into the controls while they are
    // being bound clear nothing.
    bool Assigned() const;
    TkyNodeHandler *Element() const;

private:
    TNodeHandlerLink FElement;
    const TkyNodeHandler *FSlot = nullptr;         // the element's address: its slot's key
    std::shared_ptr<std::function<void()>> FCheck; // the element's slot holds a weak reference
};

// ---- error marks
// ---------------------------------------------------------------------------------

// A red frame around the control a rule points at (named shp…Hiba), hidden until the stripe's
// refresh shows it. It takes no clicks.
kyShape *ErrorMark(QWidget *parent, const QRect &around, const QString &name);
// Whether a stripe shows the errors of an element: the document displays its errors and the
// element's status display is on.
bool ErrorsShown(const TkyNodeHandler *element);
// An optional element shows its errors only once something in it is filled in.
void EnableStatusDisplayWhenFilled(TkyNodeHandler *element);
// Shows the mark exactly while show holds (a null mark is nothing).
void ShowErrorMark(kyShape *mark, bool show);

// ---- layout and input helpers
// ---------------------------------------------------------------------

// The words follow the number while a stripe's controls are assigned.
using pagedesign::FillWordsOnChange;

// The tab order runs from after through the blocks in order (each block's own controls keep
// their order); null blocks (alternatives not shown) are passed over.
void ArrangeTabOrder(QWidget *after, const QList<QWidget *> &blocks);
// The focusable controls of a block (itself first when it takes the focus), shown and enabled, in
// the order of the focus chain; linear in the block's widgets.
QList<QWidget *> FocusableControls(QWidget *block);

// ---- the section-stripe pattern
// ------------------------------------------------------------------

// What every founding-document stripe answers: Loaded, the step that runs once per frame after
// it was built (its nested stripes' before its own), before it is first bound.
class ILOStripe
{
public:
    virtual ~ILOStripe() = default;
    virtual void EnsureLoaded() = 0;
};
// Runs Loaded of the founding stripes inside owner (not of owner itself), the innermost first.
void LoadNestedStripes(QWidget *owner);

// The plumbing every section stripe of the founding document shares, described in its
// constructor as data:
//
//     TkyLOCommonMoneyType::TkyLOCommonMoneyType(QWidget *parent) : TkyLOFrame(parent)
//     {
//         Bind(kynedtOsszeg, [](TMoneyType *e) { return e->Számmal; }, true);
//         Nest(kyLOMoney, [](TParent *e) { return e->Összeg; });
//         Container(kyLORSC, row, [](E *e) { return e->Items.get(); }, u"A tag"_s);
//         UseQueryStateHook();          // QueryState() runs as the element's OnQueryState
//     }
//
// SetNodeHandler keeps the element when it is of class E (a null handler leaves the element as
// it was; one of another class unbinds the stripe, as for every bound frame) and hands the
// nested stripes and containers their elements; AssignControls binds the table, assigns the
// nested stripes, subscribes the state icons, then installs the hook and runs it once;
// UnassignControls takes the hook off first, then undoes everything in reverse order.
//
// E is the element class, Base the stripe class: TkyStripe, TkyLORepeatStripe for rows, or a
// choice stripe. The stripe does not own its element: the document does.
template<class E, class Base = TkyStripe>
class TkyLOFrame : public TkyBoundFrame<E, Base>, public ILOStripe
{
    using TFrame = TkyBoundFrame<E, Base>;

public:
    template<class Element = E>
    using TPathOf = std::function<IkyXMLHandlerComponent *(Element *)>;
    using TPath = TPathOf<E>;

    explicit TkyLOFrame(QWidget *parent = nullptr)
        : TFrame(parent)
    {}
    ~TkyLOFrame() override { FHook.Remove(); }

    using TFrame::Element;
    // True between the end of AssignControls and the start of UnassignControls.
    bool ControlsAssigned() const { return FControlsAssigned; }
    // The stripe's OnQueryState hook is installed.
    bool HookAssigned() const { return FHook.Assigned(); }

    void EnsureLoaded() override
    {
        if (FLoaded)
            return;
        FLoaded = true;
        LoadNestedStripes(this);
        Loaded();
    }

    void SetNodeHandler(IkyXMLHandlerComponent *value) override
    {
        EnsureLoaded();
        TFrame::SetNodeHandler(value);
    }

    bool Unassignable() const override { return true; }

protected:
    // ---- the design, as data (constructor) ----
    // Bind: the control takes the child path gives; notify: ChildNodeChanged once bound, so its
    // state and the icons above it are evaluated at once.
    // A nested stripe (address input, block, section stripe) takes the element path gives.
    void Nest(TkyStripe *stripe, TPath path) { FNested.append({stripe, std::move(path)}); }
    // A container of rows: the design row is its first row and the class of new rows; the
    // sequence and the element that holds it (by default the stripe's own element); naming is
    // the subject of the question before a row with data goes.
    void Container(TkyLORepeatStripeContainer *container, TkyLORepeatStripe *designRow,
                   std::function<TNamedSequence *(E *)> sequence, const QString &naming,
                   TPath holder = {})
    {
        if (!holder)
            holder = [](E *e) -> IkyXMLHandlerComponent * { return e; };
        FContainers.append({container, designRow, std::move(sequence), std::move(holder), naming});
    }
    // A state icon shows the state of the element path gives.
    void State(TkyStatusThumbnail *icon, TPath path) { FStates.append({icon, std::move(path)}); }
    // The stripe checks its element: QueryState runs as the element's OnQueryState while bound.
    void UseQueryStateHook() { FWantsHook = true; }

    // ---- binding by hand (AssignMore) ----
    // Runs changed after every change of the handler until the stripe is unbound.
    void WatchChanges(IkyXMLHandlerComponent *handler, std::function<void()> changed)
    {
        if (!handler)
            return;
        auto token = std::make_shared<char>();
        const TNotifyEvent event(token.get(),
                                 [changed = std::move(changed)](TkyNodeHandler *) { changed(); });
        handler->SubscribeToOnChange(event);
        auto link = std::make_shared<TNodeHandlerLink>();
        link->Set(handler);
        this->Bindings().Record([link, event, token] {
            if (IkyXMLHandlerComponent *h = link->Get())
                h->UnsubscribeFromOnChange(event);
        });
    }
    // Paired fields: clears the other one of a pair. The clearing echoes back as a change of the
    // other field (its control tells its handler); while it runs, ClearingPartner() is true, so
    // the echo clears nothing and the value that started it stays.
    void ClearPartner(IkyXMLHandlerComponent *other)
    {
        if (!other || FClearingPartner)
            return;
        FClearingPartner = true;
        other->Clear();
        FClearingPartner = false;
    }
    bool ClearingPartner() const { return FClearingPartner; }

    // ---- steps a stripe adds ----
    // Once, after construction and the nested stripes' own Loaded: the containers get their
    // subject and their design row.
    virtual void Loaded()
    {
        for (const TContainer &c : std::as_const(FContainers)) {
            if (!c.Container)
                continue;
            c.Container->SetRSWarningNaming(c.Naming);
            c.Container->SetFirstChild(c.DesignRow);
        }
    }
    // After the element was kept and the nested stripes got theirs.
    virtual void PassOn(E *) {}
    // After the table, nested stripes and icons were bound, before the hook is installed.
    virtual void AssignMore(E *) {}
    // First thing UnassignControls undoes after the hook (what AssignMore did by hand).
    virtual void UnassignMore() {}
    // The hook: by default the error marks' refresh.
    virtual void QueryState() { UpdateHiba(); }
    // Shows and hides the stripe's error marks; run by the hook, at binding and at unbinding.
    virtual void UpdateHiba() {}

private:
    bool KeepsElementWhenCleared() const final { return true; }
    void BeforeRebinding() final { FHook.Remove(); }
    // The hook goes first, then the marks hide and what AssignMore did by hand is undone.
    void LetGo() final
    {
        FControlsAssigned = false;
        FHook.Remove();
        UpdateHiba(); // unbound: every mark hides
        UnassignMore();
    }

    void ElementSet(E *element) final
    {
        for (const TNested &n : std::as_const(FNested))
            if (n.Stripe)
                n.Stripe->SetNodeHandler(n.Path(element));
        for (const TContainer &c : std::as_const(FContainers)) {
            if (!c.Container)
                continue;
            c.Container->SetNamedSequence(c.Sequence(element));
            c.Container->SetNodeHandler(c.Holder(element));
        }
        PassOn(element);
    }

    void BindExtension(E *element) final
    {
        TPageBindings &bindings = this->Bindings();
        for (const TNested &n : std::as_const(FNested)) {
            if (!n.Stripe)
                continue;
            n.Stripe->AssignControls();
            bindings.Record([stripe = n.Stripe] {
                if (stripe)
                    stripe->UnassignControls();
            });
        }
        for (const TContainer &c : std::as_const(FContainers)) {
            if (!c.Container)
                continue;
            c.Container->AssignControls();
            bindings.Record([container = c.Container] {
                if (container)
                    container->UnassignControls();
            });
        }
        for (const TStateIcon &s : std::as_const(FStates)) {
            IkyXMLHandlerComponent *handler = s.Path(element);
            if (!handler || !s.Icon)
                continue;
            handler->StateChangeNotification(s.Icon);
            // The icon shows the state at once, not only after the next change.
            s.Icon->SetKYStateAndHint(handler->State(), handler->StateString());
            auto link = std::make_shared<TNodeHandlerLink>();
            link->Set(handler);
            bindings.Record([link, icon = s.Icon] {
                if (IkyXMLHandlerComponent *h = link->Get(); h && icon)
                    h->RemoveStateChangeNotification(icon);
            });
        }
        AssignMore(element);
        FControlsAssigned = true;
        if (FWantsHook) {
            FHook.Install(element, [this] { QueryState(); });
            QueryState();
        }
    }

    struct TNested
    {
        QPointer<TkyStripe> Stripe; // a Qt child of the stripe
        TPath Path;
    };
    struct TContainer
    {
        QPointer<TkyLORepeatStripeContainer> Container; // a Qt child of the stripe
        QPointer<TkyLORepeatStripe> DesignRow;
        std::function<TNamedSequence *(E *)> Sequence;
        TPath Holder;
        QString Naming;
    };
    struct TStateIcon
    {
        QPointer<TkyStatusThumbnail> Icon;
        TPath Path;
    };

    QList<TNested> FNested;
    QList<TContainer> FContainers;
    QList<TStateIcon> FStates;
    TQueryStateHook FHook;
    bool FWantsHook = false;
    bool FLoaded = false;
    bool FControlsAssigned = false;
    bool FClearingPartner = false;
};

} // namespace founding
