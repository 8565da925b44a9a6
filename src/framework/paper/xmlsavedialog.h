#pragma once

#include <QString>

class QWidget;

// The save dialog of every editor's "Mentés másként": the system's dialog for one XML file
// ("XML file-ok", the extension "xml" added when none is typed, asking before it overwrites a
// file), run through the modal-run seam. The chosen file, empty when cancelled.
QString AskXMLSaveFileName(QWidget *parent);
