#pragma once

#include <QString>

namespace shell {

class IInstanceLock;
class StoredSettings;

// Starts a downloaded installer; the program's one runs it detached, tests record the call.
class IInstallerLauncher
{
public:
    virtual ~IInstallerLauncher() = default;
    // false when the installer could not be started.
    virtual bool StartInstaller(const QString &path, const QString &parameters) = 0;
};

class TProcessInstallerLauncher : public IInstallerLauncher
{
public:
    bool StartInstaller(const QString &path, const QString &parameters) override;
};

// What the start-up check works on. Empty folders and version mean the running program's own.
struct TStartupInstallContext
{
    QString ProgramFolder;  // the marker files ".RunInstallAsUsually", ".DontRunInstall" lie here
    QString RunningVersion; // GetProgramVersion()
    QString UpdateFolder;   // StoredSettings::UpdateFolder(): the only place an installer may be
    IInstanceLock *InstanceLock = nullptr;  // Not owned; required
    IInstallerLauncher *Launcher = nullptr; // Not owned; required by StartPendingInstaller
    QString (*DigestOfFile)(const QString &fileName) = nullptr; // MD5HexOfFile
    // Not owned. The program's settings, which the check reads into and leaves loaded for the
    // main window (the program reads its settings file once at its start); none: the check reads
    // the settings apart and lets them go.
    StoredSettings *Settings = nullptr;
};

// Decides, before any window exists, whether a downloaded installer of another version is to be
// started instead of the program. Only the first instance checks (it takes the instance lock
// here and keeps it), only while "AutomatikusFrissítés" is on. An installer is started when its
// stored version differs from the running one, its MD5 digest equals the stored one, and it is a
// regular file of this user, inside the update folder (links resolved), that no one else may
// write; never with ".DontRunInstall" beside the program. Its parameters install silently into
// the program folder unless ".RunInstallAsUsually" lies there.
//
// A download whose digest does not match is deleted and its location cleared in the settings; a
// location outside the update folder is cleared but never deleted. An installer that cannot be
// read starts nothing. installerPath stays empty when nothing is to be started; when it is not,
// the instance lock is already released.
void RunStartupInstallCheck(const TStartupInstallContext &context, QString &installerParameters,
                            QString &installerPath);

// The program block's step: the check, then the installer's start. True when an installer was
// started: the program then ends without opening its window.
bool StartPendingInstaller(const TStartupInstallContext &context);

// Deletes every other "*.exe" (hidden ones too) in the installer's folder; the installer's own
// name is compared case-sensitively. Does nothing unless that folder is the update folder ("" for
// StoredSettings::UpdateFolder()). Failures to delete are not reported.
void DeleteOtherInstallers(const QString &installerPath, const QString &updateFolder = {});

// Records the last downloaded installer ("FrissítettVerzió", "FrissítőFájlHelye",
// "FrissítőFájlHash") and saves the settings when that changed them. Throws when the write fails.
void StoreUpdateInfo(StoredSettings &settings, const QString &version, const QString &location,
                     const QString &hash);

} // namespace shell
