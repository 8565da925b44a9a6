/*
 * Checks against real files in a temporary folder tree which stored installers
 * StartPendingInstaller starts, and what it leaves behind when it starts none. Each case places an
 * installer, stores its version, location and MD5 digest in the enciphered settings file, and then
 * runs the check with a fake lock and a launcher that only records. The outcome is read from the
 * return value, the two fakes, the files left in the update folder and the settings loaded again.
 * StoreFolders must be created first, because it redirects the folders the settings code asks for.
 */
#include "shell/services/startupinstallcheck.h"

#include "framework/docutils.h"
#include "framework/exception.h"
#include "shell/services/instancelock.h"
#include "shell/services/storedsettings.h"
#include "shell/services/storetesting.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace {
namespace shell_services_startupinstallcheck_test {

using namespace Qt::Literals::StringLiterals;
using namespace shell;

namespace {

// held turns true even when the answer is false, so a case that starts nothing can check that
// Release was not called, whichever instance it plays.
class FakeLock : public IInstanceLock
{
public:
    explicit FakeLock(bool first)
        : FFirst(first)
    {}
    bool AcquireFirst() override
    {
        held = true;
        return FFirst;
    }
    void Release() override { held = false; }
    bool held = false;

private:
    bool FFirst;
};

// Reports success without running anything. The list keeps repeated calls, so the check of its
// size also catches an installer started twice.
class RecordingLauncher : public IInstallerLauncher
{
public:
    bool StartInstaller(const QString &path, const QString &parameters) override
    {
        started.append({path, parameters});
        return true;
    }
    QList<std::pair<QString, QString>> started;
};

// Takes the place of the digest function and throws; the check is expected to return false all the
// same and to leave installer and settings as they were.
QString unreadable(const QString &fileName)
{
    throw Exception(u"A fájl nem nyitható meg: %1"_s.arg(fileName));
}

const QByteArray InstallerBytes = "the installer of 4.26";
const QString Running = u"4.25.2.0"_s;
const QString Downloaded = u"4.26.0.0"_s;

} // namespace

TEST(StartupInstallCheck, StartsOnlyAMatchingTrustedInstallerOfTheUpdateFolder)
{
    enum Place { InUpdate, Outside, LinkOut };
    // The defaults describe a newer, matching installer seen by the first instance, yet expect no
    // start, so a case that should start one must say so. Designated initialisers must follow the
    // order of these fields.
    struct Case
    {
        const char *name;
        bool first = true;
        const char *automatic = "Bekapcsolva";
        QString version = Downloaded;
        bool hashMatches = true;
        const char *marker = nullptr;
        Place place = InUpdate;
        bool digestFails = false;
        bool othersMayWrite = false;
        // expectations
        bool started = false;
        bool silent = true;
        bool othersDeleted = false;
        // Only a mismatch inside the update folder costs the installer itself; a file elsewhere
        // loses just its stored location.
        bool installerKept = true;
        bool locationCleared = false;
    };
    const Case cases[] = {
        {.name = "second instance", .first = false},
        {.name = "automatic update off", .automatic = "Kikapcsolva"},
        {.name = "equal version", .version = Running},
        {.name = "match", .started = true, .othersDeleted = true},
        {.name = "mismatch", .hashMatches = false, .installerKept = false, .locationCleared = true},
        {.name = ".DontRunInstall", .marker = ".DontRunInstall", .othersDeleted = true},
        {.name = ".RunInstallAsUsually",
         .marker = ".RunInstallAsUsually",
         .started = true,
         .silent = false,
         .othersDeleted = true},
        {.name = "outside the update folder", .place = Outside, .locationCleared = true},
        {.name = "a link out of the update folder", .place = LinkOut, .locationCleared = true},
        {.name = "mismatch outside the update folder",
         .hashMatches = false,
         .place = Outside,
         .locationCleared = true},
        {.name = "an unreadable installer", .digestFails = true},
        {.name = "an installer others may write", .othersMayWrite = true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StoreFolders folders;
        const QString update = StoredSettings::UpdateFolder();
        const QString installer =
            (c.place == Outside ? folders.work() : update) + u"quintaro-4.26.exe"_s;
        writeBytes(installer, InstallerBytes);
        QString location = installer;
        // The name in the update folder must be free before the link can take it, hence the
        // rename. installer and location are then the same path, but it resolves to a file in the
        // working folder.
        if (c.place == LinkOut) {
            const QString target = folders.work() + u"elsewhere.exe"_s;
            ASSERT_TRUE(QFile::rename(installer, target));
            location = update + u"quintaro-4.26.exe"_s;
            ASSERT_TRUE(QFile::link(target, location));
        }
        if (c.othersMayWrite)
            QFile::setPermissions(installer, QFile::permissions(installer) | QFile::WriteOther);
        // Three neighbours are installers by extension: one is hidden, and one differs from the
        // stored installer only in case, which takes a case-sensitive file system to be a separate
        // file. notes.txt must survive in each case.
        for (const QString &other :
             {u"old.exe"_s, u".hidden.exe"_s, u"QUINTARO-4.26.exe"_s, u"notes.txt"_s})
            writeBytes(update + other, "x");
        if (c.marker)
            writeBytes(folders.program() + QString::fromUtf8(c.marker), {});
        const QString hash =
            c.hashMatches ? QString::fromLatin1(
                                QCryptographicHash::hash(InstallerBytes, QCryptographicHash::Md5)
                                    .toHex()
                                    .toUpper())
                          : u"00112233445566778899AABBCCDDEEFF"_s;
        {
            // The context below carries the program folder but no settings object, so the values
            // must reach the file here. The block also ends this object before the check runs.
            StoredSettings settings(folders.program());
            settings.Load();
            settings.SetOption(u"AutomatikusFrissítés"_s, QString::fromUtf8(c.automatic));
            StoreUpdateInfo(settings, c.version, location, hash);
        }
        const QByteArray settingsBefore = fileBytes(folders.settingsFile());

        FakeLock lock(c.first);
        RecordingLauncher launcher;
        TStartupInstallContext context;
        context.ProgramFolder = folders.program();
        context.RunningVersion = Running;
        context.InstanceLock = &lock;
        context.Launcher = &launcher;
        if (c.digestFails)
            context.DigestOfFile = unreadable;
        const bool started = StartPendingInstaller(context);

        EXPECT_EQ(started, c.started);
        if (c.started) {
            ASSERT_EQ(launcher.started.size(), 1);
            EXPECT_EQ(launcher.started[0].first, QFileInfo(installer).canonicalFilePath());
            EXPECT_EQ(launcher.started[0].second,
                      c.silent ? u" /SP- /NOCANCEL /SILENT \"/DIR=%1\""_s.arg(folders.program())
                               : QString());
            EXPECT_FALSE(lock.held); // released before the installer starts
        } else {
            EXPECT_TRUE(launcher.started.isEmpty());
            EXPECT_TRUE(lock.held);
        }

        QStringList remaining = filesLike(update, u"*"_s);
        remaining.sort();
        QStringList expected{u"notes.txt"_s};
        if (!c.othersDeleted)
            expected += {u".hidden.exe"_s, u"QUINTARO-4.26.exe"_s, u"old.exe"_s};
        // With LinkOut the entry expected here is the link itself, which stays although its target
        // lies outside.
        if (c.place != Outside && c.installerKept)
            expected += u"quintaro-4.26.exe"_s;
        expected.sort();
        EXPECT_EQ(remaining, expected);
        if (c.place != InUpdate) {
            EXPECT_TRUE(QFile::exists(c.place == Outside ? installer
                                                         : folders.work() + u"elsewhere.exe"_s));
        }

        StoredSettings after(folders.program());
        after.Load();
        EXPECT_EQ(after.Option(u"FrissítőFájlHelye"_s), c.locationCleared ? QString() : location);
        EXPECT_EQ(after.Option(u"FrissítettVerzió"_s), c.version);
        EXPECT_EQ(after.Option(u"FrissítőFájlHash"_s), hash);
        if (!c.locationCleared) {
            EXPECT_EQ(fileBytes(folders.settingsFile()), settingsBefore); // nothing written
        }
    }
}

TEST(StartupInstallCheck, DeleteOtherInstallersActsOnlyInTheUpdateFolder)
{
    StoreFolders folders;
    const QString update = StoredSettings::UpdateFolder();
    for (const QString &folder : {update, folders.work()})
        for (const QString &name : {u"a.exe"_s, u"b.EXE"_s, u".c.exe"_s, u"keep.txt"_s})
            writeBytes(folder + name, "x");

    // The named file lies outside the update folder, so none of the four files beside it may go,
    // b.EXE and .c.exe included.
    DeleteOtherInstallers(folders.work() + u"a.exe"_s);
    EXPECT_EQ(filesLike(folders.work(), u"*"_s).size(), 4);

    // Here b.EXE and .c.exe go: the extension counts in upper case too and hidden files are
    // included, while the named installer and the text file stay.
    DeleteOtherInstallers(update + u"a.exe"_s);
    QStringList left = filesLike(update, u"*"_s);
    left.sort();
    EXPECT_EQ(left, (QStringList{u"a.exe"_s, u"keep.txt"_s}));
}

} // namespace shell_services_startupinstallcheck_test
} // namespace
