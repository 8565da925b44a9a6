// What a careless user, a crafted file or a full disk may do to a request file, and what the
// request document makes of it: nothing saved is lost, no file hangs or exhausts the program.
#include "request/model/requestdocument.h"

#include "request/model/jogikepviseloadatai.h"
#include "request/model/requestnodes.h"

#include "framework/cipher.h"
#include "framework/docutils.h"
#include "framework/kydocument.h"
#include "framework/visualdoccommon.h"
#include "framework/xmlreading.h"

#include "modeltesting.h"
#include "support/filesizelimit.h"
#include "support/hangguard.h"
#include "support/recordingmessages.h"
#include "support/testfiles.h"
#include "support/userfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {
namespace request_model_requestfiles_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

// A saved registration request whose representative's name is the marker "NÉVHELY", so that a
// test can put any XML in its place.
QByteArray savedRequest(const QTemporaryDir &dir)
{
    RecordingMessages messages;
    TRequestDocument request;
    request.OpenEmptyRegDocument(7);
    Enter(request.JogiKépviselőAdatai()->Név, u"NÉVHELY"_s);
    const QString path = dir.filePath(u"minta.xml"_s);
    EXPECT_TRUE(request.SaveFileAs(path));
    return readFile(path);
}

QByteArray withName(QByteArray file, const QString &nameXml)
{
    return file.replace("NÉVHELY", nameXml.toUtf8());
}

} // namespace

// A full disk makes the final flush fail; the save must say so and leave the old file whole.
TEST(RequestFiles, AFailedFlushIsAFailedSave)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    TRequestDocument request;
    request.OpenEmptyRegDocument(7);
    const QString path = dir.filePath(u"kérelem.xml"_s);
    ASSERT_TRUE(request.SaveFileAs(path));
    const QByteArray before = readFile(path);
    ASSERT_LT(before.size(), 16 * 1024); // small enough to stay in QSaveFile's buffer

    Enter(request.JogiKépviselőAdatai()->Név, u"Dr. Példa Éva"_s);
    const QStringList history = request.History();
    messages.shown.clear();
    {
        FileSizeLimit full(512);
        EXPECT_FALSE(request.SaveFile());
    }
    ASSERT_FALSE(messages.shown.isEmpty()); // after the question about the errors
    EXPECT_EQ(messages.last().text, messageOf([] { ShowFileNotSaved(); }));
    EXPECT_TRUE(request.IsDocumentModified());
    EXPECT_EQ(request.History(), history);
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"kérelem.xml"_s});

    EXPECT_TRUE(request.SaveFile());
    EXPECT_FALSE(request.IsDocumentModified());
}

// The user's own files beside a request, named as a save's temporary file of another program
// might be, outlive any number of saves however old they are.
TEST(RequestFiles, SavesLeaveTheUsersOwnFilesBeside)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kerelem.xml"_s);
    const UserFilesBeside own(path);
    TRequestDocument request;
    request.OpenEmptyRegDocument(7);
    ASSERT_TRUE(request.SaveFileAs(path));
    for (const QString &name : {u"Dr. Példa Éva"_s, u"Dr. Minta Ádám"_s, u"Dr. Teszt Ilona"_s}) {
        Enter(request.JogiKépviselőAdatai()->Név, name);
        ASSERT_TRUE(request.SaveFile());
    }
    EXPECT_EQ(own.Damaged(), QStringList());
    EXPECT_FALSE(request.IsDocumentModified());
}

namespace {

// A 64 KB file system of its own, mounted for one test and unmounted after it (needs root).
class SmallTmpfs
{
public:
    SmallTmpfs()
    {
        if (mount("tmpfs", QFile::encodeName(FDir.path()).constData(), "tmpfs",
                  MS_NOSUID | MS_NODEV, "size=64k") == 0)
            FMounted = true;
        else
            FError = QString::fromLocal8Bit(strerror(errno));
    }
    ~SmallTmpfs()
    {
        if (FMounted)
            umount2(QFile::encodeName(FDir.path()).constData(), MNT_DETACH);
    }
    bool Mounted() const { return FMounted; }
    const QString &Error() const { return FError; }
    QString FilePath(const QString &name) const { return FDir.filePath(name); }

    // Writes a filler file until the disk is full; false when it never fills.
    bool FillUp()
    {
        QFile filler(FilePath(u"kitöltés"_s));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray chunk(512, 'x');
        for (int i = 0; i < 1000; ++i)
            if (filler.write(chunk) != chunk.size())
                return true;
        return false;
    }
    void Free() { QFile::remove(FilePath(u"kitöltés"_s)); }

private:
    QTemporaryDir FDir;
    bool FMounted = false;
    QString FError;
};

} // namespace

// The real thing: a request and an enciphered store saved to a file system that is full. Each
// save fails, says so, and leaves the old file as it was; with room again, it succeeds.
TEST(RequestFiles, RealFullDiskOnASmallTmpfs)
{
    SmallTmpfs disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root): " << disk.Error().toStdString();
    RecordingMessages messages;
    TRequestDocument request;
    request.OpenEmptyRegDocument(7);
    // Longer than a memory page, shorter than QSaveFile's buffer.
    Enter(request.JogiKépviselőAdatai()->Név, QString(5000, u'É'));
    const QString path = disk.FilePath(u"kérelem.xml"_s);
    ASSERT_TRUE(request.SaveFileAs(path));
    const QByteArray before = readFile(path);
    ASSERT_GT(before.size(), 8 * 1024);
    ASSERT_LT(before.size(), 16 * 1024);
    const QString store = disk.FilePath(u"beállítások.dat"_s);
    EncryptStringToFile(u"<Ügyvédek><Ügyvéd>Dr. Példa Éva</Ügyvéd></Ügyvédek>"_s, store);
    const QByteArray storeBefore = readFile(store);

    Enter(request.JogiKépviselőAdatai()->Név, QString(5000, u'Ő'));
    ASSERT_TRUE(disk.FillUp());
    messages.shown.clear();
    EXPECT_FALSE(request.SaveFile());
    ASSERT_FALSE(messages.shown.isEmpty());
    EXPECT_EQ(messages.last().text, messageOf([] { ShowDiskFull(); }));
    EXPECT_TRUE(request.IsDocumentModified());
    EXPECT_EQ(readFile(path), before);
    EXPECT_THROW(EncryptStringToFile(u"<Ügyvédek/>"_s, store), Exception);
    EXPECT_EQ(readFile(store), storeBefore);
    QStringList names = QDir(QFileInfo(path).path()).entryList(QDir::Files);
    names.sort();
    EXPECT_EQ(names, (QStringList{u"beállítások.dat"_s, u"kitöltés"_s, u"kérelem.xml"_s}));

    disk.Free();
    EXPECT_TRUE(request.SaveFile());
    EXPECT_FALSE(request.IsDocumentModified());
    EXPECT_NE(readFile(path), before);
}

// Anything but a regular file is damaged, and says so at once.
TEST(RequestFiles, OnlyRegularFilesOpen)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"cső.xml"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &path : {fifo, u"/dev/zero"_s, dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        messages.shown.clear();
        // Refused before a read that would wait for a writer or never end.
        const THangGuard guard(100);
        TRequestDocument request;
        EXPECT_FALSE(request.OpenFile(path));
        EXPECT_NO_HANG(guard);
        EXPECT_EQ(messages.texts(), QStringList{messageOf([] { ShowFileDamaged(); })});
    }
}

// The history payload of the file-information comment inflates to many times its size: the file
// opens quickly with an empty history.
TEST(RequestFiles, ACompressionBombInTheFileInformationIsDamagedHistory)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    QByteArray file = savedRequest(dir);
    auto dom = xml::Document::parse(file, DocumentReadOptions());
    const xml::Node info = FindOrCreateFileInfoNode(*dom);
    const QString bomb = u"History="_s + EncodeFileInfoHistory({u"Mentés"_s}) + u"\r\nKitöltés="_s +
                         QString(40 * 1024 * 1024, u'A') + u"\r\nUTF8=True\r\n"_s;
    xml::Node(info).setText(FileInfoMarker() + CompressToBase64(bomb) + FileInfoMarker());
    const QString path = writeFile(dir, u"bomba.xml"_s, dom->toBytes());
    EXPECT_LT(QFileInfo(path).size(), 1024 * 1024);

    // Not inflated to its 80 MB of text: that alone would take most of the bound.
    const THangGuard guard(250);
    TRequestDocument request;
    ASSERT_TRUE(request.OpenFile(path));
    EXPECT_NO_HANG(guard);
    EXPECT_TRUE(request.History().isEmpty());
    EXPECT_EQ(CurrentText(request.JogiKépviselőAdatai()->Név), u"NÉVHELY"_s);
}

// CDATA is character data: it is part of the text. An element inside a text element is damage,
// never silently dropped.
TEST(RequestFiles, MixedContentInATextElement)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    const QByteArray file = savedRequest(dir);
    const QString damaged = messageOf([] { ShowFileDamaged(); });
    struct Case
    {
        const char *name;
        QString nameXml;
        QString text; // empty: the file is damaged
    };
    const Case cases[] = {
        {"CDATA between text", u"Dr. <![CDATA[Példa]]> Éva"_s, u"Dr. Példa Éva"_s},
        {"CDATA alone", u"<![CDATA[<Példa> & Éva]]>"_s, u"<Példa> & Éva"_s},
        {"character references", u"Dr. P&#233;lda &amp; &#x00C9;va"_s, u"Dr. Példa & Éva"_s},
        {"a comment inside", u"Dr. <!--c-->Példa"_s, u"Dr. Példa"_s},
        {"a processing instruction inside", u"Dr. <?p x?>Példa"_s, u"Dr. Példa"_s},
        {"an element inside", u"Dr. <i>Példa</i> Éva"_s, {}},
        {"only an element", u"<i>Példa</i>"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        const QString path = writeFile(dir, u"vegyes.xml"_s, withName(file, c.nameXml));
        TRequestDocument request;
        if (c.text.isEmpty()) {
            EXPECT_FALSE(request.OpenFile(path));
            EXPECT_EQ(messages.texts(), QStringList{damaged});
            continue;
        }
        ASSERT_TRUE(request.OpenFile(path));
        EXPECT_EQ(CurrentText(request.JogiKépviselőAdatai()->Név), c.text);
        EXPECT_FALSE(request.IsDocumentModified());
        const QString again = dir.filePath(u"újra.xml"_s);
        ASSERT_TRUE(request.SaveFileAs(again));
        TRequestDocument reread;
        ASSERT_TRUE(reread.OpenFile(again));
        EXPECT_EQ(CurrentText(reread.JogiKépviselőAdatai()->Név), c.text);
    }
}

// Reading a value while a new request is built leaves the document as it was: an untouched
// yes-no element is not saved as an empty one.
TEST(RequestFiles, ANewRegistrationRequestSavesNoEmptyElements)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    TRequestDocument request;
    request.OpenEmptyRegDocument(7);
    const QString path = dir.filePath(u"új.xml"_s);
    ASSERT_TRUE(request.SaveFileAs(path));
    const QString saved = QString::fromUtf8(readFile(path));
    EXPECT_FALSE(saved.contains(u"Szerződésminta"_s)) << saved.toStdString();
}

} // namespace request_model_requestfiles_test
} // namespace
