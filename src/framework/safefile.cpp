#include "framework/safefile.h"

#include "framework/exception.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

Exception notReadable(const QString &fileName, const QString &reason)
{
    return Exception(u"A fájl nem olvasható: %1 (%2)"_s.arg(fileName, reason));
}

EFileTooLarge tooLarge(qint64 maxSize)
{
    constexpr qint64 mega = 1024 * 1024;
    // A bound one byte short of whole megabytes takes files smaller than those.
    if ((maxSize + 1) % mega == 0)
        return EFileTooLarge(
            u"A fájl nem kisebb %1 MB-nál, a program csak ennél kisebb fájlt olvas "
            u"be."_s.arg((maxSize + 1) / mega));
    const QString limit =
        maxSize % mega == 0 ? u"%1 MB-nál"_s.arg(maxSize / mega) : u"%1 bájtnál"_s.arg(maxSize);
    return EFileTooLarge(
        u"A fájl nagyobb %1, a program ennél nagyobb fájlt nem olvas be."_s.arg(limit));
}

Exception notWritable(const QString &fileName, const QString &reason)
{
    return Exception(u"A fájl nem írható: %1 (%2)"_s.arg(fileName, reason));
}

// The failure of a write just made (errno): a full disk or quota is told apart.
[[noreturn]] void throwWriteFailed(const QString &fileName)
{
    const int error = errno;
    if (error == ENOSPC || error == EDQUOT)
        throw EDiskFull(
            u"A fájl nem írható, mert a lemezen nincs elég szabad hely: %1"_s.arg(fileName));
    throw notWritable(fileName, QString::fromLocal8Bit(strerror(error)));
}

// A save writes "<name>.quintaro-mentes-XXXXXX" beside the target and renames it over the target,
// holding a lock on it (flock) from its creation to its end. A save killed between creating that
// file and the rename leaves it beside the intact target; the next open or save of the same file
// removes such a file once no save can still be writing it: its lock can be had (a killed
// process holds none), or, where the file system keeps no such locks, it is older than a save
// takes. Only names of this form are ever removed: whatever else lies beside the file
// ("kérelem.xml.backup", "kérelem.xml.regi01") is the user's.
constexpr qint64 StaleTemporaryAgeSeconds = 60;
constexpr int TemporaryRandomLength = 6;

QString temporaryPrefix(const QString &name)
{
    return name + u".quintaro-mentes-"_s;
}

bool isTemporaryOf(const QString &candidate, const QString &name)
{
    const QString prefix = temporaryPrefix(name);
    if (candidate.size() != prefix.size() + TemporaryRandomLength || !candidate.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < candidate.size(); ++i)
        if (!(candidate.at(i).isLetterOrNumber() && candidate.at(i).unicode() < 0x80))
            return false;
    return true;
}

void removeStaleTemporaries(const QFileInfo &target)
{
    const QString name = target.fileName();
    const QDateTime staleBefore =
        QDateTime::currentDateTimeUtc().addSecs(-StaleTemporaryAgeSeconds);
    QDirIterator entries(target.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        if (!isTemporaryOf(entry.fileName(), name) || entry.isSymLink() ||
            entry.ownerId() != ::getuid())
            continue;
        const QByteArray path = QFile::encodeName(entry.filePath());
        const int descriptor =
            ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (descriptor < 0)
            continue;
        const bool unused = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
        const bool lockless = !unused && errno != EWOULDBLOCK;
        if (unused || (lockless && entry.lastModified().toUTC() < staleBefore))
            ::unlink(path.constData());
        ::close(descriptor);
    }
}

// The file a save replaces: a link is followed to the file it names, so that the link stays.
QString finalTarget(const QString &fileName)
{
    QFileInfo info(fileName);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? fileName : info.filePath();
}

QString systemError()
{
    return QString::fromLocal8Bit(strerror(errno));
}

// The temporary file of one save: created beside the target under a name of ours, removed
// again unless it was renamed over the target.
class TemporaryFile
{
public:
    explicit TemporaryFile(const QFileInfo &target, mode_t mode)
    {
        static constexpr char letters[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        const QString prefix = target.dir().filePath(temporaryPrefix(target.fileName()));
        for (int attempt = 0; attempt < 100; ++attempt) {
            QString name = prefix;
            for (int i = 0; i < TemporaryRandomLength; ++i)
                name += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
            FPath = QFile::encodeName(name);
            FDescriptor =
                ::open(FPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
            if (FDescriptor >= 0) {
                // Held until the file is closed: a save in progress is never taken for a left one.
                (void)::flock(FDescriptor, LOCK_EX | LOCK_NB);
                return;
            }
            if (errno != EEXIST)
                return;
        }
    }
    ~TemporaryFile()
    {
        if (FDescriptor >= 0)
            ::close(FDescriptor);
        if (!FRenamed && !FPath.isEmpty())
            ::unlink(FPath.constData());
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    int Descriptor() const { return FDescriptor; }
    const QByteArray &Path() const { return FPath; }
    // Closes the file; false (errno set) when the last of it could not be written.
    bool Close()
    {
        const int descriptor = std::exchange(FDescriptor, -1);
        return ::close(descriptor) == 0;
    }
    void Renamed() { FRenamed = true; }

private:
    QByteArray FPath;
    int FDescriptor = -1;
    bool FRenamed = false;
};

bool writeAll(int descriptor, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

void OpenRegularFile(QFile &file, const QString &fileName)
{
    file.close();
    // The program's own resources are compiled in: nothing to guard against there.
    // Both readers read in blocks of their own: the device's buffer would only copy every byte a
    // second time, through chunks allocated afresh for each file.
    constexpr QIODevice::OpenMode mode = QIODevice::ReadOnly | QIODevice::Unbuffered;
    if (fileName.startsWith(u":/"_s)) {
        file.setFileName(fileName);
        if (!file.open(mode))
            throw notReadable(fileName, file.errorString());
        return;
    }
    // Opened without blocking, so that a named pipe without a writer cannot stop us here; what
    // was opened is then checked, not the name, so nothing can be swapped in between.
    const QByteArray path = QFile::encodeName(fileName);
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw notReadable(fileName, QString::fromLocal8Bit(strerror(errno)));
    struct stat info
    {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw notReadable(fileName, u"nem közönséges fájl"_s);
    }
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw notReadable(fileName, file.errorString());
    }
}

QByteArray ReadRegularFile(const QString &fileName, qint64 maxSize)
{
    QFile file;
    OpenRegularFile(file, fileName);
    if (file.size() > maxSize)
        throw tooLarge(maxSize);
    // The buffer grows with what is there, never to the limit at once (a limit-sized buffer per
    // open would cost more than reading a small file). Each read asks for one byte more than the
    // file had, so that a file grown since it was opened is still caught at the limit.
    QByteArray data;
    qint64 total = 0;
    for (;;) {
        const qint64 room =
            std::min(maxSize + 1 - total, std::max(file.size() - total, qint64(0)) + 1);
        data.resize(qsizetype(total + room));
        const qint64 got = file.read(data.data() + total, room);
        if (got < 0 || file.error() != QFileDevice::NoError)
            throw notReadable(fileName, file.errorString());
        total += got;
        if (total > maxSize)
            throw tooLarge(maxSize);
        if (got < room)
            break; // the end of a regular file
    }
    data.resize(qsizetype(total));
    return data;
}

void RemoveLeftSaveCopies(const QString &fileName)
{
    const QFileInfo target(finalTarget(fileName));
    if (target.exists() && !target.isDir())
        removeStaleTemporaries(target);
}

void WriteFileAtomically(const QString &fileName, const QByteArray &bytes,
                         const std::function<void()> &beforeRename)
{
    const QFileInfo target(finalTarget(fileName));
    if (target.isDir())
        throw notWritable(fileName, u"ezen a néven mappa van"_s);
    // The new file gets the old one's permissions; a new file those the user's mask allows.
    mode_t mode = 0666;
    if (target.exists()) {
        struct stat info
        {};
        if (::stat(QFile::encodeName(target.filePath()).constData(), &info) != 0)
            throw notWritable(fileName, systemError());
        if (!target.isWritable())
            throw notWritable(fileName, u"a fájl írásvédett"_s);
        mode = info.st_mode & 07777;
    }
    removeStaleTemporaries(target);
    // Writing in place would destroy the old file on a failure: never.
    TemporaryFile file(target, target.exists() ? 0600 : mode);
    if (file.Descriptor() < 0)
        throwWriteFailed(fileName);
    if (target.exists() && ::fchmod(file.Descriptor(), mode) != 0)
        throw notWritable(fileName, systemError());
    // Every byte must be on the disk before the rename: a full disk fails the write, the sync
    // or the close, and the old file stays.
    if (!writeAll(file.Descriptor(), bytes) || ::fsync(file.Descriptor()) != 0 || !file.Close())
        throwWriteFailed(fileName);
    if (beforeRename)
        beforeRename();
    if (::rename(file.Path().constData(), QFile::encodeName(target.filePath()).constData()) != 0)
        throw notWritable(fileName, systemError());
    file.Renamed();
}
