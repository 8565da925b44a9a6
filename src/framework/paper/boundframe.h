#pragma once

#include "framework/kynodehandler.h"
#include "framework/paper/kystripe.h"
#include "framework/paper/pagebindings.h"
#include "framework/xml/dom.h"

#include <QList>
#include <QtGlobal>

#include <functional>
#include <utility>

// Tells the log that a frame was handed an element of a class it does not edit.
void WarnElementOfAnotherClass(const QWidget *frame, const TkyNodeHandler *element);

// A frame bound to one typed element of a document through a table of bindings: the typed
// reference to its element, the table from controls to the handlers below that element, and the
// bindings made from it, undone in reverse order when the frame lets go. A frame describes its
// table as data in its constructor (Bind) and keeps only the rules between its controls as code.
// The contract template's and the founding document's frames extend it with what their editors
// add (containers, nested stripes, state hooks).
//
// An element of another class than E is never bound: the frame lets go of the element it had and
// of every binding made from it, stays unbound (Element() is null) and says so in the log. A
// null handler unbinds too, unless the extension keeps its element until UnassignControls.
//
// E is the element class, Base the stripe class. The frame does not own its element: the
// document does.
template<class E, class Base = TkyStripe>
class TkyBoundFrame : public Base
{
public:
    using TPath = std::function<IkyXMLHandlerComponent *(E *)>;

    explicit TkyBoundFrame(QWidget *parent = nullptr)
        : Base(parent)
    {}
    // A stripe class whose constructor takes more than its parent.
    template<class First, class... Rest>
    TkyBoundFrame(QWidget *parent, First &&first, Rest &&...rest)
        : Base(parent, std::forward<First>(first), std::forward<Rest>(rest)...)
    {}
    ~TkyBoundFrame() override { FBindings.UnbindAll(); }

    // The bound element; null while unbound, after an element of another class, or once the
    // document freed it.
    E *Element() const { return FElementLink.Get() ? FElement : nullptr; }

    void SetNodeHandler(IkyXMLHandlerComponent *value) override
    {
        Base::SetNodeHandler(value);
        E *typed = value ? dynamic_cast<E *>(value) : nullptr;
        if (value && !typed)
            WarnElementOfAnotherClass(this, value);
        if (typed || value || !KeepsElementWhenCleared())
            Keep(typed);
        if (E *element = Element())
            ElementSet(element);
    }

    void AssignControls() override
    {
        Base::AssignControls();
        BeforeRebinding();
        FBindings.UnbindAll();
        E *element = Element();
        if (!element)
            return;
        for (const TBinding &b : std::as_const(FTable)) {
            IkyXMLHandlerComponent *handler = b.Path(element);
            FBindings.Bind(handler, b.Control);
            if (b.Notify && handler)
                handler->ChildNodeChanged();
        }
        BindExtension(element);
    }

    void UnassignControls() override
    {
        LetGo();
        FBindings.UnbindAll();
        FElement = nullptr;
        FElementLink.Set(nullptr);
        Base::UnassignControls();
    }

    // The recorded bindings (tests, and frames that bind more by hand).
    TPageBindings &Bindings() { return FBindings; }

protected:
    // One row of the binding table: the control takes the handler path gives for the element;
    // notify: ChildNodeChanged once bound, so its state and the icons above it are evaluated at
    // once.
    void Bind(IkyXMLInputControl *control, TPath path, bool notify = false)
    {
        FTable.append({control, std::move(path), notify});
    }

    // Whether a null handler leaves the element as it was (UnassignControls still lets it go).
    virtual bool KeepsElementWhenCleared() const { return false; }
    // After SetNodeHandler kept an element (or, with KeepsElementWhenCleared, still holds one).
    virtual void ElementSet(E *) {}
    // In AssignControls, before the bindings made last time are undone.
    virtual void BeforeRebinding() {}
    // After the table's bindings, in AssignControls.
    virtual void BindExtension(E *) {}
    // The frame lets go of its element (UnassignControls, another element or one of another
    // class), before its bindings are undone: what the extension bound by hand goes first.
    virtual void LetGo() {}

private:
    struct TBinding
    {
        IkyXMLInputControl *Control; // not owned: a Qt child of the frame
        TPath Path;
        bool Notify;
    };

    // The element becomes element; the bindings to another one go first.
    void Keep(E *element)
    {
        if (element != FElement) {
            LetGo();
            FBindings.UnbindAll();
        }
        FElement = element;
        FElementLink.Set(element);
    }

    E *FElement = nullptr;         // not owned
    TNodeHandlerLink FElementLink; // clears when the document frees the element
    QList<TBinding> FTable;
    TPageBindings FBindings;
};
