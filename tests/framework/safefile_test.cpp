#include "framework/safefile.h"

#include "framework/cipher.h"
#include "framework/exception.h"

#include "support/filesizelimit.h"
#include "support/hangguard.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace framework_safefile_test {

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

TEST(SafeFile, OnlyRegularFilesOfBoundedSizeAreRead)
{
    QTemporaryDir dir;
    const QString regular = dir.filePath(u"kérelem.xml"_s);
    writeAll(regular, "<a/>");
    const QString fifo = dir.filePath(u"cső"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString big = dir.filePath(u"nagy.xml"_s);
    writeAll(big, QByteArray(1001, 'x'));

    EXPECT_EQ(ReadRegularFile(regular), "<a/>");
    EXPECT_FALSE(ReadRegularFile(u":/tables/COUNTRYCODESALL.txt"_s).isEmpty()); // a resource
    EXPECT_EQ(ReadRegularFile(big, 1001).size(), 1001);
    struct Case
    {
        const char *name;
        QString path;
        qint64 limit;
    };
    const Case cases[] = {
        {"named pipe without a writer", fifo, MaxUserFileSize},
        {"endless device", u"/dev/zero"_s, MaxUserFileSize},
        {"directory", dir.path(), MaxUserFileSize},
        {"missing", dir.filePath(u"nincs.xml"_s), MaxUserFileSize},
        {"one byte over the limit", big, 1000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Refused before a read that would wait for a writer or never end.
        const THangGuard guard(100);
        try {
            (void)ReadRegularFile(c.path, c.limit);
            ADD_FAILURE() << "read";
        } catch (const EFileTooLarge &e) {
            // Told as too large, never as unreadable or damaged.
            EXPECT_EQ(c.limit, 1000) << e.what();
            EXPECT_EQ(
                e.Message(),
                u"A fájl nagyobb 1000 bájtnál, a program ennél nagyobb fájlt nem olvas be."_s);
        } catch (const Exception &e) {
            EXPECT_NE(c.limit, 1000) << e.what();
            EXPECT_TRUE(e.Message().startsWith(u"A fájl nem olvasható: "_s)) << e.what();
        }
        if (c.limit == MaxUserFileSize) { // the digest of an attachment streams, but as safely
            EXPECT_THROW(MD5HexOfFile(c.path), Exception);
        }
        EXPECT_NO_HANG(guard);
    }
}

// A write that fails on a full disk fails the save: the cut file is never renamed over the old
// one, and it does not stay beside it.
TEST(SafeFile, AFailedFlushLeavesTheOldFileAndThrows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kérelem.xml"_s);
    const QByteArray old = "<régi/>";
    writeAll(path, old);
    const QByteArray bytes(4000, 'u');
    {
        FileSizeLimit full(100);
        EXPECT_THROW(WriteFileAtomically(path, bytes), Exception);
    }
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"kérelem.xml"_s});

    WriteFileAtomically(path, bytes);
    EXPECT_EQ(readAll(path), bytes);
}

TEST(SafeFile, AnEncipheredStoreSurvivesAFailedFlush)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"settings.dat"_s);
    EncryptStringToFile(u"<Ügyvédek><Ügyvéd>Dr. Példa Éva</Ügyvéd></Ügyvédek>"_s, path);
    const QByteArray old = readAll(path);
    {
        FileSizeLimit full(16);
        EXPECT_THROW(EncryptStringToFile(u"<Ügyvédek/>"_s, path), Exception);
    }
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(DecryptXMLFile(path)->documentElement().firstChild().text(), u"Dr. Példa Éva"_s);
}

namespace {

// Makes a file of the given age in dir.
void makeAged(const QTemporaryDir &dir, const QString &name, int ageSeconds)
{
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("félbe");
    file.flush(); // the write would set the time again
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                 QFileDevice::FileModificationTime));
}

QStringList sortedFiles(const QTemporaryDir &dir)
{
    QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
}

} // namespace

// A save killed between creating its temporary file and the rename leaves
// "<name>.quintaro-mentes-XXXXXX" beside the intact file: the next save of that file removes
// such a file of ours, fresh or old, and leaves one that a save in progress holds locked and
// every other file alone, above all the user's own files named like a save's temporary of
// another program.
TEST(SafeFile, TheNextSaveRemovesOnlyOurStaleTemporaryFiles)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"kérelem.xml"_s);
    WriteFileAtomically(target, "régi");
    const QString ours = u"kérelem.xml.quintaro-mentes-"_s;
    const QStringList kept{
        ours + u"Qw12er"_s,                    // a save may be writing it
        ours + u"aB3-Z9"_s,                    // another name
        ours + u"aB3xZ"_s,                     // another name
        u"másik.xml.quintaro-mentes-aB3xZ9"_s, // another file's
        u"kérelem.xml.aB3xZ9"_s,               // the user's, however old
        u"kérelem.xml.backup"_s,
        u"kérelem.xml.regi01"_s,
        u"kérelem.xml.quintaro"_s,
    };
    for (const QString &name : kept)
        makeAged(dir, name, name == ours + u"Qw12er"_s ? 0 : 3600);
    makeAged(dir, ours + u"aB3xZ9"_s, 3600); // left by a killed save long ago
    makeAged(dir, ours + u"Zz98yx"_s, 0);    // and just now
    // Another save is writing this one: it holds the file locked.
    const int writing =
        ::open(QFile::encodeName(dir.filePath(ours + u"Qw12er"_s)).constData(), O_RDONLY);
    ASSERT_GE(writing, 0);
    ASSERT_EQ(::flock(writing, LOCK_EX), 0);
    for (int save = 0; save < 3; ++save)
        WriteFileAtomically(target, "új");
    ::close(writing);
    QStringList expected = kept;
    expected << u"kérelem.xml"_s;
    expected.sort();
    EXPECT_EQ(sortedFiles(dir), expected);
    EXPECT_EQ(readAll(target), "új");
    for (const QString &name : kept)
        EXPECT_EQ(readAll(dir.filePath(name)), "félbe") << name.toStdString();
}

// A save killed just before its rename: the old file stays whole, the temporary file left
// behind carries our name, and it goes at the next open of the file, at once.
TEST(SafeFile, TheTemporaryFileOfAKilledSaveGoesAtTheNextOpen)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"kérelem.xml"_s);
    WriteFileAtomically(target, "régi");
    makeAged(dir, u"kérelem.xml.backup"_s, 3600);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WriteFileAtomically(target, "félbemaradt", [] { ::kill(::getpid(), SIGKILL); });
        ::_exit(0); // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(readAll(target), "régi");
    QStringList left = sortedFiles(dir);
    left.removeAll(u"kérelem.xml"_s);
    left.removeAll(u"kérelem.xml.backup"_s);
    ASSERT_EQ(left.size(), 1) << left.join(u", "_s).toStdString();
    const QString leftOver = left.first();
    EXPECT_TRUE(leftOver.startsWith(u"kérelem.xml.quintaro-mentes-"_s)) << leftOver.toStdString();
    EXPECT_EQ(readAll(dir.filePath(leftOver)), "félbemaradt");

    RemoveLeftSaveCopies(target);
    EXPECT_EQ(sortedFiles(dir), (QStringList{u"kérelem.xml"_s, u"kérelem.xml.backup"_s}));
    EXPECT_EQ(readAll(target), "régi");
}

// A save onto a full disk is told as such (EDiskFull), not as a file that cannot be written, and
// the old file stays. The disk is a small memory file system of a child process's own (where the
// system lets a process mount one).
TEST(SafeFile, AFullDiskIsToldApart)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            ::_exit(77);
        // The child stays who it was inside its namespace, so that the files are its own.
        const auto write = [](const QString &path, const QByteArray &text) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
        };
        if (!write(u"/proc/self/uid_map"_s,
                   QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1") ||
            !write(u"/proc/self/setgroups"_s, "deny") ||
            !write(u"/proc/self/gid_map"_s,
                   QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1"))
            ::_exit(77);
        if (::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=64k") != 0)
            ::_exit(77);
        const QString target = dir.filePath(u"kérelem.xml"_s);
        try {
            WriteFileAtomically(target, "régi");
            WriteFileAtomically(target, QByteArray(256 * 1024, 'x'));
        } catch (const EDiskFull &) {
            ::_exit(readAll(target) == "régi" ? 0 : 3);
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s\n", e.what());
            ::_exit(1);
        }
        ::_exit(2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "no file system of the test's own can be mounted here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: another failure, 2: written, 3: the old file lost";
}

// A save keeps what the file was: its permissions, and a link stays a link to the file it names.
TEST(SafeFile, ASaveKeepsPermissionsAndLinks)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"kérelem.xml"_s);
    WriteFileAtomically(target, "régi");
    ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup));
    const QString link = dir.filePath(u"hivatkozás.xml"_s);
    ASSERT_TRUE(QFile::link(target, link));
    WriteFileAtomically(link, "új");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(target), "új");
    struct stat info
    {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_THROW(WriteFileAtomically(dir.path(), "új"), Exception); // a folder
}

} // namespace framework_safefile_test
} // namespace
