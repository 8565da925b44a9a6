#pragma once

#include "framework/kytypes.h"
#include "framework/paper/documentview.h"

#include <functional>
#include <memory>

class QWidget;

namespace shell {

// Makes the view of a document kind on the given sheet; null when no such view exists in this
// build. The program's factory (in its main) makes the three editors' views, so the shell never
// names an editor's class; tests make stand-ins.
using TDocumentViewFactory =
    std::function<std::unique_ptr<IDocumentView>(TDocumentKind kind, QWidget *parent)>;

} // namespace shell
