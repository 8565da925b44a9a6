#include "framework/safefile.h"

#include "framework/cipher.h"
#include "framework/exception.h"

#include "support/filesizelimit.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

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
        QElapsedTimer timer;
        timer.start();
        try {
            (void)ReadRegularFile(c.path, c.limit);
            ADD_FAILURE() << "read";
        } catch (const Exception &e) {
            EXPECT_TRUE(e.Message().startsWith(u"A fájl nem olvasható: "_s)) << e.what();
        }
        if (c.limit == MaxUserFileSize) { // the digest of an attachment streams, but as safely
            EXPECT_THROW(MD5HexOfFile(c.path), Exception);
        }
        EXPECT_LT(timer.elapsed(), 2000);
    }
}

// The small file sits in QSaveFile's buffer until the final flush, which is the write that fails
// on a full disk; QSaveFile::commit() alone would rename the cut file over the old one.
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

// A save killed between linking its temporary file and the rename leaves "<name>.XXXXXX" beside
// the intact file: the next save of that file removes such a file of ours once it is stale, and
// leaves a fresh one (another save may be writing it) and every other file alone.
TEST(SafeFile, TheNextSaveRemovesOurStaleTemporaryFiles)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"kérelem.xml"_s);
    WriteFileAtomically(target, "régi");
    auto make = [&dir](const QString &name, int ageSeconds) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("félbe");
        file.flush(); // the write would set the time again
        EXPECT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                     QFileDevice::FileModificationTime));
    };
    make(u"kérelem.xml.aB3xZ9"_s, 3600); // stale: ours
    make(u"kérelem.xml.Qw12er"_s, 0);    // a save may be writing it
    make(u"kérelem.xml.aB3xZ"_s, 3600);  // another name
    make(u"kérelem.xml.aB3-Z9"_s, 3600); // another name
    make(u"másik.xml.aB3xZ9"_s, 3600);   // another file's
    WriteFileAtomically(target, "új");
    QStringList names = QDir(dir.path()).entryList(QDir::Files);
    names.sort();
    QStringList expected{u"kérelem.xml"_s, u"kérelem.xml.aB3-Z9"_s, u"kérelem.xml.aB3xZ"_s,
                         u"kérelem.xml.Qw12er"_s, u"másik.xml.aB3xZ9"_s};
    expected.sort();
    EXPECT_EQ(names, expected);
    EXPECT_EQ(readAll(target), "új");
}
