/*
 * Remembers, for each kind of file dialog, the folder it was last used in. Each access turns the
 * kind into a key and goes to the installed store, or to one in memory when none is installed.
 * TFileDialogChoiceScope notes a folder at its start and restores it at its end unless the choice
 * was kept.
 */
#include "framework/filedialogfolders.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// Returns a reference to the pointer itself, so SetFileDialogFolders can assign through it.
IFileDialogFolders *&installedFolders()
{
    static IFileDialogFolders *folders = nullptr;
    return folders;
}

IFileDialogFolders &currentFolders()
{
    // Outlives any installed store, so its folders are there again once null is installed.
    static TMemoryFileDialogFolders forTheRun;
    IFileDialogFolders *installed = installedFolders();
    return installed ? *installed : forTheRun;
}

} // namespace

QString FileDialogFolderKey(TFileDialogKind kind)
{
    switch (kind) {
    case fdkMegnyitás:
        return u"UtolsóMappaMegnyitás"_s;
    case fdkKérelem:
        return u"UtolsóMappaKérelem"_s;
    case fdkSzerződésminta:
        return u"UtolsóMappaSzerződésminta"_s;
    case fdkLétesítőOkirat:
        return u"UtolsóMappaLétesítőOkirat"_s;
    case fdkCégkivonat:
        return u"UtolsóMappaCégkivonat"_s;
    case fdkExport:
        return u"UtolsóMappaExport"_s;
    case fdkÜgyféladatbázis:
        return u"UtolsóMappaÜgyféladatbázis"_s;
    case fdkTanúsítvány:
        return u"UtolsóMappaTanúsítvány"_s;
    }
    // Reached only by a value outside the enum.
    return u"UtolsóMappa"_s;
}

IFileDialogFolders *SetFileDialogFolders(IFileDialogFolders *folders)
{
    IFileDialogFolders *previous = installedFolders();
    installedFolders() = folders;
    return previous;
}

QString LastFileDialogFolder(TFileDialogKind kind)
{
    const QString folder = currentFolders().Folder(FileDialogFolderKey(kind));
    // A relative text (none is stored, but the settings file is the user's) would depend on the
    // working folder.
    if (folder.isEmpty() || QDir::isRelativePath(folder) || !QFileInfo(folder).isDir())
        return {};
    return QDir::cleanPath(folder);
}

void RememberFileDialogChoice(TFileDialogKind kind, const QString &chosenFile)
{
    if (chosenFile.isEmpty())
        return;
    // Takes the folder part of the path; a relative path is resolved against the working folder.
    currentFolders().SetFolder(FileDialogFolderKey(kind), QFileInfo(chosenFile).absolutePath());
}

TFileDialogChoiceScope::TFileDialogChoiceScope(TFileDialogKind kind)
    : FKind(kind)
    , FFolder(currentFolders().Folder(FileDialogFolderKey(kind)))
{}

TFileDialogChoiceScope::~TFileDialogChoiceScope()
{
    const QString key = FileDialogFolderKey(FKind);
    // Writes only if the folder changed. The store is looked up afresh, so the one installed at
    // the start must still be installed here.
    if (!FKept && currentFolders().Folder(key) != FFolder)
        currentFolders().SetFolder(key, FFolder);
}
