#pragma once

#include <functional>

class TkyNodeHandler;

// A handler with a great many children of one kind (a section's items) that keeps track of them,
// so that working out its state and cascading its status display visit only the children that
// can count, not all of them: a keystroke in one item then costs its path, not its section.
//
// What the generic walks would give must come out unchanged. The state walk takes only children
// in error or warning into account, so the keeper visits, in document order, its other children
// and the kept children in error or warning (after evaluating every kept child whose state may
// have changed). The display cascade leaves alone a child that nothing touched since the last
// cascade and whose displayed status stays the same, so the keeper visits its other children,
// the kept children touched since, and when the displayed status changes, those in error.
class IChildStateKeeper
{
public:
    using TChildVisitor = std::function<void(TkyNodeHandler *child)>;

    virtual void ForEachStateChild(const TChildVisitor &visit) = 0;
    virtual void ForEachDisplayChild(bool statusChanged, const TChildVisitor &visit) = 0;
    // A child has become dirty for the display cascade (it or a handler below it was
    // evaluated, invalidated or registered).
    virtual void ChildDisplayTouched(TkyNodeHandler *child) = 0;
    // Every child has become dirty for the display cascade.
    virtual void AllChildrenDisplayTouched() = 0;

protected:
    ~IChildStateKeeper() = default;
};

// The handler's keeper of its children, null for a handler whose walks visit every child. A
// keeper registers itself for its handler while it lives (GUI thread only, like the documents).
IChildStateKeeper *ChildStateKeeperOf(const TkyNodeHandler *handler);
void RegisterChildStateKeeper(const TkyNodeHandler *handler, IChildStateKeeper *keeper);
void UnregisterChildStateKeeper(const TkyNodeHandler *handler);
