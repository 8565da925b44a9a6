#include "shell/services/updatecheckcycle.h"

#include "shell/services/delayedposter.h"
#include "shell/services/fakehttpserver.h"
#include "shell/services/httptransport.h"
#include "shell/services/storedsettings.h"
#include "shell/services/storetesting.h"
#include "support/recordingmessages.h"
#include "support/testfiles.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace shell_services_updatecheckcycle_test {

using namespace Qt::Literals::StringLiterals;
using namespace shell;

namespace {

// Served for the download and hashed for the version reply, so the announced digest fits the file
// that arrives.
const QByteArray installerBody = "MZ installer 2.0.0.0";

// The main window's part: it answers the delayed notice while "active".
class NoticeWindow : public QObject, public IDelayedReceiver
{
public:
    // Not owned. It is filled in after the cycle is built, because the cycle's context needs the
    // window's address first.
    TUpdateCheckCycle *cycle = nullptr;
    bool active = false;
    std::intptr_t DeliverDelayed(std::uint32_t msg, std::uintptr_t, std::intptr_t) override
    {
        return msg == WM_NEW_VERSION_NOTICE ? cycle->NewVersionNotice(active) : 0;
    }
};

// The order of the members matters: settings needs folders for its initialiser, and the cycle
// comes last because it works with pointers to settings, poster and window.
struct CycleFixture
{
    StoreFolders folders;
    StoredSettings settings{folders.program()};
    TDelayedPoster poster{1000};
    NoticeWindow window;
    bool autoUpdate = true;
    int bannerRefreshes = 0;
    // The server reads version and status at each request, so a test can still set them after the
    // fixture is built.
    QByteArray version = "2.0.0.0";
    int status = 200;
    std::unique_ptr<FakeHttpServer> server;
    std::unique_ptr<TUpdateCheckCycle> cycle;

    CycleFixture()
    {
        settings.Load();
        QDir().mkpath(folders.update());
        // The handler captures the fixture and uses server itself, which is set by the time a
        // request can come in. The version query gets an INI text with version, download address
        // and digest; other paths get the installer.
        server = std::make_unique<FakeHttpServer>([this](const FakeHttpServer::Request &request) {
            FakeHttpServer::Reply reply;
            if (request.path == "/download/chkdandgtvrsn.php") {
                reply.status = status;
                reply.body = "[CurrentVersions]\nQuintaro=" + version + "\n[DownloadURL]\n" +
                             "Quintaro=" + server->base().toLatin1() + "/setup-2.exe\n" +
                             "[FileHash]\nQuintaro=" + hash() + "\n";
            } else {
                reply.body = installerBody;
            }
            return reply;
        });
        // The endpoint is set through a free function and not through the cycle, so it outlasts
        // the fixture unless the destructor puts it back.
        SetProductServerEndpoint({u"http"_s, server->authority(), {}});
        TUpdateCheckCycle::TContext context;
        context.Settings = &settings;
        context.Poster = &poster;
        context.NoticeReceiver = &window;
        // Asks the field at each call, so a test may switch automatic update after construction.
        context.AutoUpdate = [this] { return autoUpdate; };
        context.RefreshBanner = [this] { ++bannerRefreshes; };
        context.LockFileName = lockFile();
        context.UpdateFolder = folders.update();
        context.RunningVersion = u"1.0.0.0"_s;
        context.System = {[] { return u"127.0.0.1"_s; }, [] { return u"A"_s; },
                          [] { return u"6.1.0 "_s; }, [] { return true; },
                          [](const QString &) { return true; }};
        cycle = std::make_unique<TUpdateCheckCycle>(context);
        window.cycle = cycle.get();
    }
    ~CycleFixture()
    {
        // The cycle goes first, while the objects it points to and the endpoint it uses are still
        // there.
        cycle.reset();
        SetProductServerEndpoint({});
    }
    QString lockFile() const { return folders.common() + u"update.lock"_s; }
    static QByteArray hash()
    {
        return QCryptographicHash::hash(installerBody, QCryptographicHash::Md5).toHex().toUpper();
    }
    bool runCheck()
    {
        // The spy must exist before the check starts, or a signal sent early would be missed. If
        // no check got under way, Checking is false and the function returns at once instead of
        // waiting ten seconds.
        QSignalSpy processed(cycle.get(), &TUpdateCheckCycle::CheckProcessed);
        cycle->CheckForUpdate();
        return cycle->Checking() && processed.wait(10000);
    }
    bool lockIsFree() const
    {
        // A second lock object on the same file fails while the first holds it, even within one
        // process. The probe gives the lock back when it goes out of scope.
        QLockFile probe(lockFile());
        return probe.tryLock(0);
    }
};

} // namespace

TEST(TUpdateCheckCycle, NewVersionIsStoredAndAnnouncedOnceTheWindowIsActive)
{
    for (bool autoUpdate : {true, false}) {
        SCOPED_TRACE(autoUpdate ? "automatic update on" : "automatic update off");
        CycleFixture f;
        f.autoUpdate = autoUpdate;
        // An older installer and an unrelated file: only the installer may go, and only when a new
        // one has been downloaded.
        writeFile(f.folders.update() + u"setup-1.exe"_s, "old");
        writeFile(f.folders.update() + u"notes.txt"_s, "kept");
        ASSERT_TRUE(f.runCheck());

        // With automatic update off the version and digest are stored all the same, but the
        // location stays empty because nothing was downloaded.
        const QString location = autoUpdate ? f.folders.update() + u"setup-2.exe"_s : QString();
        EXPECT_EQ(f.settings.Option(u"FrissítettVerzió"_s), u"2.0.0.0"_s);
        EXPECT_EQ(f.settings.Option(u"FrissítőFájlHelye"_s), location);
        EXPECT_EQ(f.settings.Option(u"FrissítőFájlHash"_s), QString::fromLatin1(f.hash()));
        QStringList expectedFiles{u"notes.txt"_s};
        if (autoUpdate)
            expectedFiles.append(u"setup-2.exe"_s); // the other installer is gone
        else
            expectedFiles.append(u"setup-1.exe"_s); // nothing downloaded: nothing to clean
        EXPECT_EQ(QDir(f.folders.update()).entryList(QDir::Files, QDir::Name), expectedFiles);
        EXPECT_FALSE(f.cycle->UpdateTimer().isActive()); // no further checks in this run
        EXPECT_FALSE(f.cycle->Checking());
        EXPECT_TRUE(f.lockIsFree());
        EXPECT_EQ(f.bannerRefreshes, 1);

        RecordingMessages messages;
        ASSERT_EQ(f.poster.QueuedCount(), 1);
        f.poster.DeliverHead(); // the window is not active: offered again later
        EXPECT_EQ(f.poster.QueuedCount(), 1);
        EXPECT_TRUE(messages.shown.isEmpty());
        f.window.active = true;
        f.poster.DeliverHead();
        EXPECT_EQ(f.poster.QueuedCount(), 0);
        ASSERT_EQ(messages.shown.size(), 1);
        const QString shown = messages.last().text;
        {
            // Calls the real message function to obtain the expected text, so the wording is not
            // repeated here. The text under test was copied out beforehand.
            RecordingMessages expected;
            autoUpdate ? ShowUpdateReadyToInstall(u"2.0.0.0"_s)
                       : ShowUpdateNotInstallable(u"2.0.0.0"_s);
            EXPECT_EQ(shown, expected.last().text);
        }
    }
}

TEST(TUpdateCheckCycle, NothingNewOrAFailureArmsTheHourlyTimer)
{
    const struct
    {
        const char *name;
        QByteArray version;
        int status;
    } cases[] = {{"same version", "1.0.0.0", 200}, {"server error", "2.0.0.0", 500}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CycleFixture f;
        f.version = c.version;
        f.status = c.status;
        ASSERT_TRUE(f.runCheck());
        EXPECT_TRUE(f.cycle->UpdateTimer().isActive());
        // 3600000 milliseconds are 60 times 60 seconds, one hour.
        EXPECT_EQ(f.cycle->UpdateTimer().interval(), 3600000);
        EXPECT_FALSE(f.cycle->Checking());
        EXPECT_TRUE(f.lockIsFree());
        EXPECT_EQ(f.poster.QueuedCount(), 0);
        EXPECT_TRUE(f.settings.Option(u"FrissítettVerzió"_s).isEmpty());

        // The tick switches the timer off and starts the next check.
        QSignalSpy processed(f.cycle.get(), &TUpdateCheckCycle::CheckProcessed);
        // Calls the timer's handler directly, so the test need not wait an hour.
        f.cycle->UpdateTimerTimer();
        EXPECT_FALSE(f.cycle->UpdateTimer().isActive());
        ASSERT_TRUE(processed.wait(10000));
        // One request from runCheck and one from the tick, so neither check went on to download
        // the installer.
        EXPECT_EQ(f.server->requests().size(), 2);
    }
}

TEST(TUpdateCheckCycle, AFailedRequestFreesEverything)
{
    CycleFixture f;
    // Replaces the fixture's endpoint with a port where nobody listens. The check must still be
    // reported as processed, since runCheck waits for that.
    SetProductServerEndpoint({u"http"_s, u"127.0.0.1:%1"_s.arg(FakeHttpServer::closedPort()), {}});
    ASSERT_TRUE(f.runCheck());
    EXPECT_TRUE(f.cycle->UpdateTimer().isActive());
    EXPECT_FALSE(f.cycle->Checking());
    EXPECT_TRUE(f.lockIsFree());
}

TEST(TUpdateCheckCycle, ALockHeldElsewhereMeansNoCheck)
{
    CycleFixture f;
    QLockFile other(f.lockFile());
    ASSERT_TRUE(other.tryLock(0));
    f.cycle->CheckForUpdate();
    EXPECT_FALSE(f.cycle->Checking());
    // Lets the event loop run for a moment, so a request sent by mistake would have time to reach
    // the server.
    QTest::qWait(50);
    EXPECT_TRUE(f.server->requests().isEmpty());
    // Unlike a failed request, a lock held elsewhere does not arm the timer.
    EXPECT_FALSE(f.cycle->UpdateTimer().isActive());
    other.unlock();
    EXPECT_TRUE(f.runCheck()); // nothing of the failed attempt was kept
}

TEST(TUpdateCheckCycle, ShutdownGivesTheCheckUpWithoutReport)
{
    CycleFixture f;
    // Accepts the request but never completes the answer, which keeps the check under way until it
    // is given up.
    FakeHttpServer stalled([](const FakeHttpServer::Request &) {
        FakeHttpServer::Reply reply;
        reply.stall = true;
        return reply;
    });
    SetProductServerEndpoint({u"http"_s, stalled.authority(), {}});
    QSignalSpy processed(f.cycle.get(), &TUpdateCheckCycle::CheckProcessed);
    f.cycle->CheckForUpdate();
    // Shutdown must come while the request is open, so the test waits until the server has seen
    // it.
    QTRY_COMPARE_WITH_TIMEOUT(stalled.requests().size(), 1, 5000);
    f.cycle->Shutdown(2000);
    EXPECT_FALSE(f.cycle->Checking());
    EXPECT_TRUE(f.lockIsFree());
    // Gives events still queued after the shutdown a chance to run, so a late report would show up
    // in the two checks below.
    QTest::qWait(20);
    EXPECT_TRUE(processed.isEmpty());
    EXPECT_EQ(f.bannerRefreshes, 0);
}

} // namespace shell_services_updatecheckcycle_test
} // namespace
