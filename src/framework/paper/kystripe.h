#pragma once

#include "framework/controls/kygrowingparent.h"
#include "framework/kyinterfaces.h"
#include "framework/kynodehandler.h"

#include <QFrame>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class QPainter;
class TkyDocument;
class TkyStripe;
class TPrintable;
class TStripeReference;
class TStripeReferenceObjectList;

// A stripe class chosen at run time: its name (for messages), how to make a frame of it, and
// whether a frame is of it or of a class derived from it. The descriptor's address is the class's
// identity: stripe pools key their frames by it. StripeClass<T>() gives the one descriptor of T.
struct TkyStripeClass
{
    QString Name;
    TkyStripe *(*Create)(QWidget *parent);
    bool (*IsA)(const TkyStripe *stripe);
};

// The name a stripe class is known by: its class name without the namespace ("request::TkyAlt2"
// is "TkyAlt2").
inline QString StripeClassName(const char *className)
{
    const QString name = QString::fromLatin1(className);
    return name.mid(name.lastIndexOf(u':') + 1);
}

template<class T>
const TkyStripeClass *StripeClass()
{
    static const TkyStripeClass descriptor{
        StripeClassName(T::staticMetaObject.className()),
        [](QWidget *parent) -> TkyStripe * { return new T(parent); },
        [](const TkyStripe *stripe) { return dynamic_cast<const T *>(stripe) != nullptr; }};
    return &descriptor;
}

// Makes the stripe reference that stands for stripes of a class (see
// TkyStripe::ReferenceClassType).
using TStripeReferenceClass =
    std::unique_ptr<TStripeReference> (*)(TStripeReferenceObjectList *list);

// A stripe's notifications: focus entering and leaving, and a change of its size that the view
// must lay out.
using TStripeEvent = std::function<void(TkyStripe *sender)>;

// The largest breakpoint b of an ascending list with from < b <= from + maxHeight; 0 when there is
// none.
int NextBreakpoint(const QList<int> &breakpoints, int from, int maxHeight);

// One horizontal band of a document view: a frame holding the controls of one piece of a
// document, bound to the node handler of that piece. It prints its printable children and offers
// the rows between them at which a printed page may end.
//
// A pooled stripe keeps no state of its own: AssignControls derives everything it shows from its
// handler, and UnassignControls lets go of it before the frame goes back to a pool.
//
// Every stripe class declares Q_OBJECT, a constructor taking the parent widget, and overrides
// ClassType() with StripeClass<its class>().
class TkyStripe : public QFrame, public IkyGrowingParent
{
    Q_OBJECT
public:
    explicit TkyStripe(QWidget *parent = nullptr);
    ~TkyStripe() override;

    // ---- class --------------------------------------------------------------------------------
    virtual const TkyStripeClass *ClassType() const { return StripeClass<TkyStripe>(); }
    // The kind of stripe reference that stands for stripes of this class.
    virtual TStripeReferenceClass ReferenceClassType() const;

    // ---- binding ------------------------------------------------------------------------------
    IkyXMLHandlerComponent *NodeHandler() const { return FNodeHandler.Get(); }
    // Stores the handler (binding no control); overrides keep a typed view of it and call this.
    virtual void SetNodeHandler(IkyXMLHandlerComponent *value);
    // Binds the controls to the children of NodeHandler; overrides call this first.
    virtual void AssignControls() {}
    // Lets go of the handler and the three events; overrides unbind their controls, then call
    // this.
    virtual void UnassignControls();
    // Whether the frame may be unbound and handed back to a pool when it is not shown.
    virtual bool Unassignable() const { return false; }

    // ---- size and layout ----------------------------------------------------------------------
    // Tells the owner (OnStripeAlignment) that the stripe's size changed.
    virtual void AlignStripe();
    // Grows by increaseBy (shrinks when negative): what stands below it on its parent moves along,
    // then the enclosing stripe grows too, or the paper lays itself out again.
    void IncreaseHeightBy(int increaseBy) override;
    // Moves the top-anchored children at or below position by offset.
    void MoveControlsVerticallyFromPos(int position, int offset);
    // Takes a control that sits on the stripe's parent into the stripe without moving it on
    // screen; the control loses its name.
    void IncludeParentsControl(QWidget *control);

    // The space kept around the stripe when it aligns with its margins (none by default).
    const QMargins &Margins() const { return FMargins; }
    void SetMargins(const QMargins &value) { FMargins = value; }
    bool AlignWithMargins() const { return FAlignWithMargins; }
    void SetAlignWithMargins(bool value) { FAlignWithMargins = value; }

    // ---- printing -----------------------------------------------------------------------------
    TPrintable *PrintSettings() const { return FPrintSettings; }
    // Collects the rows at which a printed page may end (ascending, each once).
    void FillBreakpointsList();
    const QList<int> &BreakpointsList() const { return FBreakpointsList; }
    int NextBreakpoint(int from, int maxHeight) const;
    // The height with the top and bottom margins when the stripe aligns with them.
    int GetPrintHeight() const;
    // Prints the printable children with the stripe's corner at (x, y); nothing when hidden.
    void DoPrintTo(QPainter *painter, int x, int y);
    // What the stripe prints itself besides its controls, in its own pixels: a printed page ends
    // above or below such an area, as it does for a control, never through it.
    virtual QList<QRect> OwnPrintedAreas() const { return {}; }
    // Prints those areas, in the stripe's own pixels, after its controls.
    virtual void PrintOwnAreas(QPainter &) const {}
    // Rows first..last, in the stripe's own pixels, that a printed page does not end inside
    // unless they do not fit on a page: a heading kept with what follows it.
    virtual QList<std::pair<int, int>> KeptTogether() const { return {}; }
    // Prints the rows from..till-1 so that row from lands at (x, y); nothing below them shows.
    void DrawFromTo(QPainter *painter, int x, int y, int from, int till);

    // ---- events -------------------------------------------------------------------------------
    const TStripeEvent &OnReceiveFocus() const { return FOnReceiveFocus; }
    void SetOnReceiveFocus(TStripeEvent value) { FOnReceiveFocus = std::move(value); }
    const TStripeEvent &OnLoseFocus() const { return FOnLoseFocus; }
    void SetOnLoseFocus(TStripeEvent value) { FOnLoseFocus = std::move(value); }
    const TStripeEvent &OnStripeAlignment() const { return FOnStripeAlignment; }
    void SetOnStripeAlignment(TStripeEvent value) { FOnStripeAlignment = std::move(value); }

protected:
    // Whether a child stripe that grows only resizes itself, because this stripe places its
    // children again once it is done binding them (each growing row would otherwise move every
    // row below it).
    virtual bool PlacesGrowingChildrenLater() const { return false; }
    // The focus came in from outside the stripe: OnReceiveFocus, then what an override adds.
    virtual void DoEnter();
    // The focus went to a widget outside the stripe: what an override adds, then OnLoseFocus.
    virtual void DoExit();

private:
    friend class TStripeFocusTracker;

    TNodeHandlerLink FNodeHandler;
    TPrintable *FPrintSettings; // owned (a Qt child)
    QList<int> FBreakpointsList;
    QMargins FMargins;
    bool FAlignWithMargins = false;
    TStripeEvent FOnReceiveFocus;
    TStripeEvent FOnLoseFocus;
    TStripeEvent FOnStripeAlignment;
};
