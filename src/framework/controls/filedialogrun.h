#pragma once

#include "framework/controls/modalrun.h"
#include "framework/filedialogfolders.h"

#include <QString>

class QFileDialog;

// Runs a file dialog of a kind, the one way every file dialog of the program is run. A
// proposedName given with its folder (an absolute path whose folder exists: a copy of an opened
// file, a PDF beside its source) opens the dialog in that folder. Else it opens in the folder
// last used for the kind while that folder exists, else in the working folder (never where the
// last file dialog of any kind was). proposedName, when given, is the name offered: in the
// remembered folder only its file name. A chosen file makes its folder the kind's. run shows the
// dialog modally (exec() when empty). The chosen file; empty when cancelled.
QString RunFileDialog(QFileDialog &dialog, TFileDialogKind kind, const QString &proposedName = {},
                      const TModalRun &run = {});
