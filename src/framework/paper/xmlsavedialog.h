#pragma once

#include "framework/kytypes.h"

#include <QString>

class QWidget;

// The save dialog of every editor's "Mentés másként": the system's dialog for one XML file
// ("XML file-ok", the extension "xml" added when none is typed, asking before it overwrites a
// file), run through the modal-run seam. It opens in the folder where a document of the kind was
// last saved under a new name. The name offered is that of the open document's file
// (currentFile), when it has one. The chosen file, empty when cancelled.
QString AskXMLSaveFileName(QWidget *parent, TDocumentKind kind, const QString &currentFile = {});
