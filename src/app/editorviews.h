#pragma once

#include "contract/ui/visualszmdoc.h"
#include "founding/ui/visuallodoc.h"
#include "request/view/visualfirmdoc.h"

#include <memory>

// The view of an editor for a document of the kind: the shell knows the three only through the
// document seam, so the program's main hands it this (and so do the tests and benchmarks that run
// the main window as the program does). None for another kind.
inline std::unique_ptr<IDocumentView> MakeEditorView(TDocumentKind kind, QWidget *parent)
{
    switch (kind) {
    case dkKérelem:
        return std::make_unique<TkyVisualFirmDoc>(parent);
    case dkSzerződésminta:
        return std::make_unique<contract::TkyVisualSZMDoc>(parent);
    case dkLétesítőOkirat:
        return std::make_unique<founding::TkyVisualLODoc>(parent);
    default:
        return {};
    }
}
