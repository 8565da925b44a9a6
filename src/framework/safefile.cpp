#include "framework/safefile.h"

#include "framework/exception.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

Exception notReadable(const QString &fileName, const QString &reason)
{
    return Exception(u"A fájl nem olvasható: %1 (%2)"_s.arg(fileName, reason));
}

Exception notWritable(const QString &fileName, const QString &reason)
{
    return Exception(u"A fájl nem írható: %1 (%2)"_s.arg(fileName, reason));
}

// A save killed after its temporary file was linked and before the rename leaves that file,
// named "<name>.XXXXXX", beside the intact target. One of ours that no save can still be writing
// (older than a save takes) is removed at the next save of the same file.
constexpr qint64 StaleTemporaryAgeSeconds = 60;

bool isTemporaryOf(const QString &candidate, const QString &name)
{
    if (candidate.size() != name.size() + 7 || !candidate.startsWith(name) ||
        candidate.at(name.size()) != u'.')
        return false;
    for (qsizetype i = name.size() + 1; i < candidate.size(); ++i)
        if (!(candidate.at(i).isLetterOrNumber() && candidate.at(i).unicode() < 0x80))
            return false;
    return true;
}

void removeStaleTemporaries(const QString &fileName)
{
    const QFileInfo target(fileName);
    const QString name = target.fileName();
    const QDateTime staleBefore =
        QDateTime::currentDateTimeUtc().addSecs(-StaleTemporaryAgeSeconds);
    QDirIterator entries(target.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        if (isTemporaryOf(entry.fileName(), name) && !entry.isSymLink() &&
            entry.ownerId() == ::getuid() && entry.lastModified().toUTC() < staleBefore)
            QFile::remove(entry.filePath());
    }
}

} // namespace

void OpenRegularFile(QFile &file, const QString &fileName)
{
    file.close();
    // The program's own resources are compiled in: nothing to guard against there.
    if (fileName.startsWith(u":/"_s)) {
        file.setFileName(fileName);
        if (!file.open(QIODevice::ReadOnly))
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
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw notReadable(fileName, file.errorString());
    }
}

QByteArray ReadRegularFile(const QString &fileName, qint64 maxSize)
{
    QFile file;
    OpenRegularFile(file, fileName);
    if (file.size() > maxSize)
        throw notReadable(fileName, u"a fájl túl nagy"_s);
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
            throw notReadable(fileName, u"a fájl túl nagy"_s);
        if (got < room)
            break; // the end of a regular file
    }
    data.resize(qsizetype(total));
    return data;
}

void WriteFileAtomically(const QString &fileName, const QByteArray &bytes,
                         const std::function<void()> &beforeRename)
{
    removeStaleTemporaries(fileName);
    QSaveFile file(fileName);
    // Writing in place would destroy the old file on a failure: never.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throw notWritable(fileName, file.errorString());
    // The destructor of an uncommitted QSaveFile removes the temporary file.
    if (file.write(bytes) != bytes.size())
        throw notWritable(fileName, file.errorString());
    // QSaveFile buffers small files and commit() does not report a failed final flush (a full
    // disk): the short file would be renamed over the old one. So the flush is checked here.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        throw notWritable(fileName, file.errorString());
    if (beforeRename)
        beforeRename();
    if (!file.commit())
        throw notWritable(fileName, file.errorString());
}
