#include "framework/controls/filedialogrun.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString RunFileDialog(QFileDialog &dialog, TFileDialogKind kind, const QString &proposedName,
                      const TModalRun &run)
{
    const QString folder = LastFileDialogFolder(kind);
    dialog.setDirectory(folder.isEmpty() ? QDir::currentPath() : folder);
    if (!proposedName.isEmpty())
        dialog.selectFile(folder.isEmpty() ? proposedName : QFileInfo(proposedName).fileName());
    const int result = run ? run(dialog) : dialog.exec();
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    RememberFileDialogChoice(kind, chosen);
    return chosen;
}
