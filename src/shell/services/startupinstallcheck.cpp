/*
 * Picks a downloaded installer at start-up and launches it in place of the program.
 * StartPendingInstaller runs RunStartupInstallCheck, which takes the instance lock, loads the
 * settings and puts the stored location through version, folder, ownership and digest tests. A
 * path that survives them is returned with the lock released, and a launch that fails takes the
 * lock again. Settings errors and unreadable files leave the path empty, so the program starts
 * normally.
 */
#include "shell/services/startupinstallcheck.h"

#include "framework/cipher.h"
#include "framework/exception.h"
#include "framework/verstring.h"
#include "shell/services/instancelock.h"
#include "shell/services/storedsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

bool existsOrLink(const QString &path)
{
    // exists() follows links and is false for a dangling one, so isSymLink() is asked as well.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The canonical update folder; "" when it cannot be had (then nothing lies inside it).
QString canonicalUpdateFolder(const QString &updateFolder)
{
    try {
        const QString folder =
            updateFolder.isEmpty() ? StoredSettings::UpdateFolder() : updateFolder;
        return QFileInfo(folder).canonicalFilePath();
    } catch (const Exception &) {
        return {};
    }
}

// path must be canonical.
bool liesInside(const QString &path, const QString &canonicalFolder)
{
    // The added slash keeps siblings out: for /a/Update, /a/Update/x.exe is inside while
    // /a/Update2/x.exe is not. An empty path, which canonicalFilePath gives for a missing file, is
    // never inside.
    return !path.isEmpty() && !canonicalFolder.isEmpty() &&
           (path == canonicalFolder || path.startsWith(FolderWithSlash(canonicalFolder)));
}

// Only this user may have put it there or changed it since.
bool isTrustedFile(const QFileInfo &file)
{
    // Mode 0644 passes; 0664 does not, as its group may write.
    return file.isFile() && file.ownerId() == ::getuid() &&
           !(file.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

} // namespace

bool TProcessInstallerLauncher::StartInstaller(const QString &path, const QString &parameters)
{
    // splitCommand honours the double quotes, so a /DIR= value with spaces stays one argument.
    return QProcess::startDetached(path, QProcess::splitCommand(parameters));
}

void StoreUpdateInfo(StoredSettings &settings, const QString &version, const QString &location,
                     const QString &hash)
{
    // SetOption marks each option as written by this instance, so FoldIn keeps these values over
    // another instance's.
    settings.SetOption(u"FrissítettVerzió"_s, version);
    settings.SetOption(u"FrissítőFájlHelye"_s, location);
    settings.SetOption(u"FrissítőFájlHash"_s, hash);
    settings.SaveIfChanged();
}

void DeleteOtherInstallers(const QString &installerPath, const QString &updateFolder)
{
    if (installerPath.isEmpty())
        return;
    const QFileInfo installer(installerPath);
    const QString folder = QFileInfo(installer.absolutePath()).canonicalFilePath();
    if (!liesInside(folder, canonicalUpdateFolder(updateFolder)))
        return;
    const QDir dir(folder);
    QStringList doomed;
    // QDir matches name filters without regard to case unless told otherwise, so X.EXE is listed
    // too.
    const QStringList names =
        dir.entryList({u"*.exe"_s}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names)
        if (name != installer.fileName())
            doomed.append(dir.filePath(name));
    for (const QString &path : std::as_const(doomed))
        QFile::remove(path);
}

void RunStartupInstallCheck(const TStartupInstallContext &context, QString &installerParameters,
                            QString &installerPath)
{
    installerPath.clear();
    const QString programFolder =
        FolderWithSlash(context.ProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                        : context.ProgramFolder);
    const bool runAsUsually = existsOrLink(programFolder + u".RunInstallAsUsually"_s);
    const bool dontRun = existsOrLink(programFolder + u".DontRunInstall"_s);

    if (!context.InstanceLock || !context.InstanceLock->AcquireFirst())
        return; // another instance runs: it alone may install

    StoredSettings ownSettings(programFolder);
    StoredSettings &settings = context.Settings ? *context.Settings : ownSettings;
    try {
        settings.Load();
        if (settings.AutomatikusFrissítés()) {
            const QString version = settings.Option(u"FrissítettVerzió"_s);
            const QString location = settings.Option(u"FrissítőFájlHelye"_s);
            const QString hash = settings.Option(u"FrissítőFájlHash"_s);
            const QString running =
                context.RunningVersion.isEmpty() ? GetProgramVersion() : context.RunningVersion;
            bool badDownload = false;
            // Any difference counts, an older version too: stored 4.1 against running 4.0 goes on,
            // 4.0 against 4.0 stops here. Once the installed version runs, the same download is
            // not started again.
            if (version != running && !location.isEmpty() && existsOrLink(location)) {
                const QString updateFolder = canonicalUpdateFolder(context.UpdateFolder);
                const QFileInfo file(QFileInfo(location).canonicalFilePath());
                // A dangling link gives an empty canonical path and so counts as outside. A file
                // inside that fails the ownership test matches neither branch: the file and its
                // stored location both stay.
                if (!liesInside(file.filePath(), updateFolder)) {
                    // Not ours to run, nor to delete.
                    StoreUpdateInfo(settings, version, QString(), hash);
                } else if (isTrustedFile(file)) {
                    try {
                        const auto digest =
                            context.DigestOfFile ? context.DigestOfFile : MD5HexOfFile;
                        if (digest(file.filePath()) == hash) {
                            installerPath = file.filePath();
                            DeleteOtherInstallers(installerPath, updateFolder);
                        } else {
                            badDownload = true;
                        }
                    } catch (const Exception &) {
                        // Unreadable: the program starts normally.
                    }
                }
            }
            // Set whether or not an installer was found; StartPendingInstaller uses them only with
            // a path.
            if (!runAsUsually)
                installerParameters =
                    u" /SP- /NOCANCEL /SILENT \"/DIR="_s + programFolder + u"\""_s;
            else
                installerParameters.clear();
            if (badDownload && existsOrLink(location)) {
                QFile::remove(location);
                // Version and hash are kept; the emptied location alone makes the next start skip
                // the tests above.
                StoreUpdateInfo(settings, version, QString(), hash);
            }
        }
    } catch (const Exception &) {
        // Settings that cannot be had start nothing; the main window reports them.
        installerPath.clear();
    }
    if (!context.Settings)
        settings.Clear();

    // Applied last, so with the marker present a mismatched download is still removed, other
    // installers are still deleted, and the lock stays held.
    if (dontRun)
        installerPath.clear();
    if (!installerPath.isEmpty())
        context.InstanceLock->Release(); // the installer replaces this instance
}

bool StartPendingInstaller(const TStartupInstallContext &context)
{
    QString parameters;
    QString path;
    RunStartupInstallCheck(context, parameters, path);
    if (path.isEmpty() || !context.Launcher)
        return false;
    if (context.Launcher->StartInstaller(path, parameters))
        return true;
    // It did not start: this instance runs on as the first one.
    context.InstanceLock->AcquireFirst();
    return false;
}

} // namespace shell
