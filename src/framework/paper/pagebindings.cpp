/*
 * Each binding is kept as a closure that takes it back, so a control bound here and a binding
 * recorded by a caller are undone through one list.
 */
#include "framework/paper/pagebindings.h"

#include "framework/kynodehandler.h"
#include "framework/paper/kystripe.h"

#include <memory>
#include <utility>

void TPageBindings::Bind(IkyXMLHandlerComponent *handler, IkyXMLInputControl *control)
{
    if (!handler || !control)
        return;
    handler->SetXMLInputControl(control);
    // The item may leave the model before the page unbinds: the link forgets a freed handler.
    auto link = std::make_shared<TNodeHandlerLink>();
    link->Set(handler);
    // Cleared only while the handler still points at this control: one bound to another control
    // since keeps that newer link.
    FUndo.append([link, control] {
        IkyXMLHandlerComponent *bound = link->Get();
        if (bound && bound->XMLInputControl() == control)
            bound->SetXMLInputControl(nullptr);
    });
}

void TPageBindings::Record(std::function<void()> undo)
{
    FUndo.append(std::move(undo));
}

void TPageBindings::UnbindAll()
{
    // The list is emptied before the closures run, so one that records a new binding does not
    // change the list being walked.
    const QList<std::function<void()>> undo = std::exchange(FUndo, {});
    for (auto it = undo.crbegin(); it != undo.crend(); ++it)
        (*it)();
}
