#pragma once

#include "framework/paper/documentview.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace shell {

// The names the shell knew the contract-template and founding-document views by: every view is
// an IDocumentView now.
using TCounterSigner = ::TCounterSigner;
using ICompanionView = ::IDocumentView;

// Makes the view of a document kind; null when no such view exists in this build. The workspace
// makes the request's view itself when the factory gives none for dkKérelem.
using TDocumentViewFactory =
    std::function<std::unique_ptr<IDocumentView>(TDocumentKind kind, QWidget *parent)>;
using TCompanionViewFactory = TDocumentViewFactory;

} // namespace shell
