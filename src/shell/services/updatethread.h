#pragma once

#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

namespace shell {

// What the update query tells about the machine. Each member may be replaced (tests do); the
// defaults are the program's.
struct TUpdateSystemInfo
{
    std::function<QString()> IPv4;          // first IPv4 of the own host name; "0.0.0.0"
    std::function<QString()> VolumeSerial;  // the file-system id of "/", upper-case hex
    std::function<QString()> SystemVersion; // "major.minor.build " (no service pack)
    std::function<bool()> IsAdministrator;  // may write the program folder
    std::function<bool(const QString &)> FolderWritable; // a temporary file can be made there

    static TUpdateSystemInfo Defaults();
};

// One background update check: asks the product server for the newest version and, when
// allowed, downloads its installer into the update folder, keeping it only when its MD5 digest is
// the announced one. The owner sets the inputs, starts it, and reads the results once
// UpdateCheckEnded arrived on its own thread: it always arrives, with false for a failed check,
// unless the check was given up with Terminate. The owner deletes the object after that (or, at
// close, after the thread ended).
class TUpdateThread : public QThread
{
    Q_OBJECT
public:
    explicit TUpdateThread(QObject *parent = nullptr);
    ~TUpdateThread() override; // gives the check up and waits for the thread

    // Inputs.
    QString FOldVersionNumber;
    bool FDownloadEnabled = false;
    QString FSavePath; // with a trailing '/'
    TUpdateSystemInfo FSystem = TUpdateSystemInfo::Defaults();

    // Results.
    bool FNewUpdateAvailable = false;
    QString FDownloadedFileVersion;
    QString FDownloadedFileHash;
    QString FDownloadedFileLocation;

    void Terminate() { FTerminated = true; }
    bool Terminated() const { return FTerminated; }

    // The version query: the product server's "/download/chkdandgtvrsn.php?szd=" + base64 of the
    // machine data, written as text so that '+', '/' and '=' travel unchanged.
    QString QueryURL() const;
    // The installer's file name: the URL's tail after its last '/'; empty when that is no plain
    // file name ("", ".", "..", or holding a '\\').
    static QString InstallerFileName(const QString &url);

signals:
    void UpdateCheckEnded(bool succeeded);

protected:
    void run() override;

private:
    bool Check(); // false: the version request failed
    std::atomic<bool> FTerminated = false;
};

} // namespace shell
