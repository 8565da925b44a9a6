#pragma once

#include "framework/kyinterfaces.h"

#include <QList>

#include <functional>

// The bindings a page, frame or stripe made, so that one going back to the pool or being freed
// undoes exactly them, the last one first.
class TPageBindings
{
public:
    // Binds the control to the handler and records it; a null handler or control binds nothing.
    void Bind(IkyXMLHandlerComponent *handler, IkyXMLInputControl *control);
    // Records a binding made elsewhere (an embedded block's own, undone by calling back).
    void Record(std::function<void()> undo);
    // Undoes every recorded binding in reverse order and forgets them.
    void UnbindAll();
    int Count() const { return int(FUndo.size()); }

private:
    QList<std::function<void()>> FUndo;
};
