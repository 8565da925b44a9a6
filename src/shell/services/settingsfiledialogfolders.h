#pragma once

#include "framework/filedialogfolders.h"

namespace shell {

// The file dialogs' folders kept in the program's settings: one option of
// "ProgramBeállításai" per kind, written at once. While the settings are not loaded the folders
// last for the run.
class TSettingsFileDialogFolders : public IFileDialogFolders
{
public:
    QString Folder(const QString &key) override;
    // A failed write of the settings keeps the folder in them for the run; the next write of the
    // settings stores it.
    void SetFolder(const QString &key, const QString &folder) override;

private:
    TMemoryFileDialogFolders FUnloaded;
};

} // namespace shell
