#pragma once

// The request's real view in the main window's tests: made by the factory as the program's main
// makes it, set up as it is made, and reached as the tests read it.

#include "request/view/visualfirmdoc.h"
#include "shell/ui/mainwindow.h"

#include <functional>
#include <memory>

// The request's real view for its kind; the other kinds from others (none when it is empty).
inline shell::TDocumentViewFactory WithRequestView(shell::TDocumentViewFactory others = {})
{
    return [others = std::move(others)](TDocumentKind kind,
                                        QWidget *parent) -> std::unique_ptr<IDocumentView> {
        if (kind == dkKérelem)
            return std::make_unique<TkyVisualFirmDoc>(parent);
        return others ? others(kind, parent) : nullptr;
    };
}

// Runs setup on each request view as the window makes it (the other kinds pass).
inline std::function<void(IDocumentView *)>
OnRequestView(std::function<void(TkyVisualFirmDoc *view)> setup)
{
    return [setup = std::move(setup)](IDocumentView *view) {
        if (auto *request = dynamic_cast<TkyVisualFirmDoc *>(view))
            setup(request);
    };
}

// The window's request view; null while none stands.
inline TkyVisualFirmDoc *RequestView(const shell::TForm1 &form)
{
    return dynamic_cast<TkyVisualFirmDoc *>(form.RequestView());
}
