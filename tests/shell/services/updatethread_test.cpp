/*
 * Runs the update check against a local fake HTTP server and looks at what it reports, fetches and
 * leaves on disk. A run points the product endpoint at the server, fills the thread's fields,
 * attaches a signal spy, starts the thread and waits for UpdateCheckEnded; only then are the
 * thread's results, the save folder and the server's request log read. The endpoint is shared
 * state outside the thread, so the tests that set it clear it at their end. The file name rule is
 * tested by a direct call, with neither thread nor server.
 */
#include "shell/services/updatethread.h"

#include "shell/services/fakehttpserver.h"
#include "shell/services/httptransport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/hangguard.h"
#include "support/testfiles.h"

namespace {
namespace shell_services_updatethread_test {

using namespace Qt::Literals::StringLiterals;
using namespace shell;

namespace {

const QByteArray installerBody = "MZ installer of 2.0.0.0";

// Upper-case hex, the form in which FDownloadedFileHash is expected. OnePass announces the same
// digits in lower case, so the comparison holds only if the check does not depend on their case.
QByteArray md5(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper();
}

TUpdateSystemInfo fixedSystem(bool administrator)
{
    // The first three answers become ky, svi and os of the query, in that order. The space after
    // 6.1.0 matters: the expected query keeps it. The folder test alone looks at the real disk.
    return {[] { return u"10.1.2.3"_s; }, [] { return u"1F2E"_s; }, [] { return u"6.1.0 "_s; },
            [administrator] { return administrator; },
            [](const QString &folder) { return QDir(folder).exists(); }};
}

// A check of the running version 1.0 that may download into folder.
void prepareCheck(TUpdateThread &thread, const QTemporaryDir &folder)
{
    // These fields have to be filled before start(), because the running thread works from them.
    // The path carries its closing slash, as the save path in OnePass does.
    thread.FOldVersionNumber = u"1.0"_s;
    thread.FDownloadEnabled = true;
    thread.FSavePath = folder.path() + u'/';
    thread.FSystem = fixedSystem(true);
}

} // namespace

TEST(TUpdateThread, OnePass)
{
    struct Case
    {
        const char *name;
        int status;
        QByteArray version, fileName, hash;
        bool administrator, autoUpdate, presentBefore;
        // Expected results. ended is the value the signal carries, not whether it comes, since the
        // signal is awaited in each case. downloads stands for a second request, located for a
        // file kept under its final name.
        bool ended, newAvailable, downloads, located;
    };
    const QByteArray good = md5(installerBody);
    const Case cases[] = {
        {"same version", 200, "1.0.0.0", "setup.exe", good, true, true, false, true, false, false,
         false},
        {"newer, allowed", 200, "2.0.0.0", "setup.exe", good, true, true, false, true, true, true,
         true},
        {"older counts too", 200, "0.9.0.0", "setup.exe", good, true, true, false, true, true, true,
         true},
        {"not allowed to install", 200, "2.0.0.0", "setup.exe", good, false, true, false, true,
         true, false, false},
        {"auto-update off", 200, "2.0.0.0", "setup.exe", good, true, false, false, true, true,
         false, false},
        {"verified file present", 200, "2.0.0.0", "setup.exe", good, true, true, true, true, true,
         false, true},
        {"MD5 mismatch", 200, "2.0.0.0", "setup.exe", "00FF", true, true, false, true, true, true,
         false},
        {"204", 204, "2.0.0.0", "setup.exe", good, true, true, false, false, false, false, false},
        {"empty version downloads", 200, "", "setup.exe", good, true, true, false, true, false,
         true, true},
        {"bad file name", 200, "2.0.0.0", "..", good, true, true, false, true, true, false, false},
        {"name with a backslash", 200, "2.0.0.0", "..\\x.exe", good, true, true, false, true, true,
         false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString savePath = folder.path() + u'/';
        // The reply has to contain the server's own address, which exists only once the server is
        // built. The handler therefore reads it through this pointer, set before the thread starts
        // and sends a request.
        FakeHttpServer *serverPtr = nullptr;
        FakeHttpServer server([&](const FakeHttpServer::Request &request) {
            FakeHttpServer::Reply reply;
            if (request.path == "/download/chkdandgtvrsn.php") {
                reply.status = c.status;
                // The section and key names are in mixed case on purpose of the test: downloadurl
                // and quintaro here, DownloadURL and Quintaro in the tests below, must be read
                // alike. A 204 gets no body.
                if (c.status == 200)
                    reply.body = "[CurrentVersions]\r\nQuintaro=" + c.version +
                                 "\r\n[downloadurl]\r\nquintaro=" + serverPtr->base().toLatin1() +
                                 "/inst/" + c.fileName +
                                 "\r\n[FileHash]\r\nQuintaro=" + c.hash.toLower() + "\r\n";
            } else {
                reply.body = installerBody;
            }
            return reply;
        });
        serverPtr = &server;
        SetProductServerEndpoint({u"http"_s, server.authority(), {}});
        // The file holds the very bytes whose MD5 is announced, so it passes the check and the
        // installer is not requested again.
        if (c.presentBefore)
            writeFile(savePath + u"setup.exe"_s, installerBody);

        TUpdateThread thread;
        thread.FOldVersionNumber = u"1.0.0.0"_s;
        thread.FDownloadEnabled = c.autoUpdate;
        thread.FSavePath = savePath;
        thread.FSystem = fixedSystem(c.administrator);
        // Attached before start(), or a quick pass could emit the signal before the spy listens.
        QSignalSpy ended(&thread, &TUpdateThread::UpdateCheckEnded);
        thread.start();
        ASSERT_TRUE(ended.wait(10000));
        EXPECT_EQ(ended.first().at(0).toBool(), c.ended);

        const QList<FakeHttpServer::Request> requests = server.requests();
        ASSERT_GE(requests.size(), 1);
        EXPECT_EQ(requests[0].method, "GET");
        // The parameters travel as one Base64 text under szd, with their values unescaped inside
        // it.
        EXPECT_EQ(requests[0].query,
                  "szd=" + QByteArray("ky=10.1.2.3&svi=1F2E&os=6.1.0 &ver=1.0.0.0").toBase64());
        EXPECT_EQ(requests.size(), c.downloads ? 2 : 1);
        EXPECT_EQ(thread.FNewUpdateAvailable, c.newAvailable);
        const QString expectedPath = savePath + u"setup.exe"_s;
        EXPECT_EQ(thread.FDownloadedFileLocation, c.located ? expectedPath : QString());
        // Hidden files are listed too, so a partial download left under a hidden name would also
        // fail the comparison.
        const QStringList files = QDir(savePath).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(files, c.located ? QStringList{u"setup.exe"_s} : QStringList());
        // The announced version and hash are kept even when nothing is downloaded, so they are
        // checked whenever the version reply was accepted.
        if (c.ended) {
            EXPECT_EQ(thread.FDownloadedFileVersion, QString::fromLatin1(c.version));
            EXPECT_EQ(thread.FDownloadedFileHash, QString::fromLatin1(c.hash));
        }
    }
    SetProductServerEndpoint({});
}

TEST(TUpdateThread, InstallerOnlyOverTheQuerysScheme)
{
    FakeHttpServer server([](const FakeHttpServer::Request &request) {
        FakeHttpServer::Reply reply;
        // The version is new and the hash fits the installer, which leaves the ftp address as the
        // only ground for not fetching it: the update is announced, but the server sees one
        // request. The lines end in a bare LF here.
        reply.body = request.path == "/download/chkdandgtvrsn.php"
                         ? "[CurrentVersions]\nQuintaro=2.0\n[DownloadURL]\nQuintaro=ftp://"
                           "127.0.0.1/setup.exe\n[FileHash]\nQuintaro=" +
                               md5(installerBody)
                         : installerBody;
        return reply;
    });
    SetProductServerEndpoint({u"http"_s, server.authority(), {}});
    QTemporaryDir folder;
    TUpdateThread thread;
    prepareCheck(thread, folder);
    QSignalSpy ended(&thread, &TUpdateThread::UpdateCheckEnded);
    thread.start();
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_TRUE(thread.FNewUpdateAvailable);
    EXPECT_TRUE(thread.FDownloadedFileLocation.isEmpty());
    EXPECT_EQ(server.requests().size(), 1);
    SetProductServerEndpoint({});
}

// A version reply that broke off or trickled is a failed check, never an announcement; a
// trickling installer is given up at its deadline and nothing of it is kept.
TEST(TUpdateThread, ACutOrTrickledAnswerIsNoFinding)
{
    const QByteArray versionReply = "[CurrentVersions]\r\nQuintaro=4.2\r\n[DownloadURL]\r\n"
                                    "Quintaro=http://127.0.0.1:1/setup.exe\r\n[FileHash]\r\n"
                                    "Quintaro=" +
                                    md5(installerBody) + "\r\n";
    const struct
    {
        const char *name;
        // Bytes sent before the reply breaks off, -1 for a whole reply. The first case cuts at 31:
        // the section line takes 19 bytes with its CR LF and "Quintaro=4.2" takes 12, so the
        // version arrives complete and must still not count.
        qsizetype cutQueryAfter;
        int trickleQueryMs, trickleInstallerMs;
        bool ended;
    } cases[] = {
        {"version reply cut after its version", 31, -1, 0, false},
        {"version reply trickled", -1, 15, 0, false},
        {"installer trickled", -1, 0, 60, true},
    };
    // Has to live as long as the loop, since the shortened deadline is what ends the trickled
    // cases.
    const ShortRequestDeadlines deadlines(700);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeHttpServer *serverPtr = nullptr;
        FakeHttpServer server([&](const FakeHttpServer::Request &request) {
            FakeHttpServer::Reply reply;
            if (request.path == "/download/chkdandgtvrsn.php") {
                reply.body = versionReply;
                // Puts the running server's address in place of the fixed one, so the installer
                // request comes back to this handler.
                reply.body.replace("http://127.0.0.1:1", serverPtr->base().toLatin1());
                reply.cutAfter = c.cutQueryAfter;
                reply.trickleMs = c.trickleQueryMs;
            } else {
                reply.body = installerBody;
                reply.trickleMs = c.trickleInstallerMs;
            }
            return reply;
        });
        serverPtr = &server;
        SetProductServerEndpoint({u"http"_s, server.authority(), {}});
        QTemporaryDir folder;
        TUpdateThread thread;
        prepareCheck(thread, folder);
        QSignalSpy ended(&thread, &TUpdateThread::UpdateCheckEnded);
        // Ended by the deadline of 700 ms or the cut, not by the trickle's end.
        const THangGuard guard(700);
        thread.start();
        ASSERT_TRUE(ended.wait(int(guard.Bound())));
        EXPECT_EQ(ended.first().at(0).toBool(), c.ended);
        // Version 4.2 differs from the running 1.0, so an accepted reply means an announcement and
        // a failed one must leave the flag unset.
        EXPECT_EQ(thread.FNewUpdateAvailable, c.ended);
        EXPECT_TRUE(thread.FDownloadedFileLocation.isEmpty());
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
        EXPECT_EQ(server.requests().size(), c.ended ? 2 : 1);
    }
    SetProductServerEndpoint({});
}

// The name is what follows the last slash, or the whole text where there is none. An empty name, a
// dot name or one with a backslash gives an empty result, which keeps the installer inside the
// save folder.
TEST(TUpdateThread, InstallerFileName)
{
    const struct
    {
        QString url, name;
    } cases[] = {
        {u"https://h/a/setup.exe"_s, u"setup.exe"_s},
        {u"https://h/a/"_s, {}},
        {u"https://h/a/."_s, {}},
        {u"https://h/.."_s, {}},
        {u"https://h/a\\b.exe"_s, {}},
        {u"setup.exe"_s, u"setup.exe"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TUpdateThread::InstallerFileName(c.url), c.name) << c.url.toStdString();
}

} // namespace shell_services_updatethread_test
} // namespace
