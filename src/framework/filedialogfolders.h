#pragma once

#include <QHash>
#include <QString>

// The kinds of file the program's file dialogs ask for. Each kind remembers the folder its dialog
// was last used in, and its dialog opens there the next time.
enum TFileDialogKind {
    fdkMegnyitás,       // "Megnyitás": a document of any kind to open
    fdkKérelem,         // a request saved under a new name
    fdkSzerződésminta,  // a contract template saved under a new name
    fdkLétesítőOkirat,  // a founding document saved under a new name
    fdkCégkivonat,      // company extracts: downloaded and imported
    fdkExport,          // generated documents: RTF and PDF
    fdkÜgyféladatbázis, // copies of the client base: saved and loaded
    fdkTanúsítvány,     // signing certificates
};

// The name under which a kind's folder is kept ("UtolsóMappaKérelem", ...).
QString FileDialogFolderKey(TFileDialogKind kind);

// Where the folders are kept. The program keeps them in its settings; without that they last
// for the run.
class IFileDialogFolders
{
public:
    virtual ~IFileDialogFolders() = default;
    // The folder stored under a key; empty when none is.
    virtual QString Folder(const QString &key) = 0;
    virtual void SetFolder(const QString &key, const QString &folder) = 0;
};

// Folders kept in memory for the run.
class TMemoryFileDialogFolders : public IFileDialogFolders
{
public:
    QString Folder(const QString &key) override { return FFolders.value(key); }
    void SetFolder(const QString &key, const QString &folder) override
    {
        FFolders.insert(key, folder);
    }

private:
    QHash<QString, QString> FFolders;
};

// Installs the place where the folders are kept (not owned); null puts back the program's own
// memory for the run. Returns the one it replaces (null for that memory), so a scoped user can
// put it back. From the GUI thread only.
IFileDialogFolders *SetFileDialogFolders(IFileDialogFolders *folders);

// Installs folders for its lifetime, then puts back the ones it replaced.
class TFileDialogFoldersScope
{
public:
    explicit TFileDialogFoldersScope(IFileDialogFolders *folders)
        : FPrevious(SetFileDialogFolders(folders))
    {}
    ~TFileDialogFoldersScope() { SetFileDialogFolders(FPrevious); }
    TFileDialogFoldersScope(const TFileDialogFoldersScope &) = delete;
    TFileDialogFoldersScope &operator=(const TFileDialogFoldersScope &) = delete;

private:
    IFileDialogFolders *FPrevious; // not owned
};

// The folder last used for a kind, with no slash at its end, when it still exists; empty when
// none was used or it is gone.
QString LastFileDialogFolder(TFileDialogKind kind);
// A file was chosen in a dialog of the kind: its folder is the kind's from now on.
void RememberFileDialogChoice(TFileDialogKind kind, const QString &chosenFile);

// Puts a kind's folder back as it was when the scope began unless Keep() is called: a file chosen
// but never written (the folder could not be written into) does not make its folder the kind's.
class TFileDialogChoiceScope
{
public:
    explicit TFileDialogChoiceScope(TFileDialogKind kind);
    ~TFileDialogChoiceScope();
    TFileDialogChoiceScope(const TFileDialogChoiceScope &) = delete;
    TFileDialogChoiceScope &operator=(const TFileDialogChoiceScope &) = delete;
    void Keep() { FKept = true; }

private:
    TFileDialogKind FKind;
    QString FFolder; // as stored
    bool FKept = false;
};
