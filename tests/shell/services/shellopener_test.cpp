#include "shell/services/shellopener.h"

#include "framework/xml/dom.h"
#include "framework/xmlreading.h"
#include "shell/services/fakeopener.h"
#include "shell/services/previewlauncher.h"
#include "support/hangguard.h"
#include "support/recordingmessages.h"

#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace shell_services_shellopener_test {

using namespace Qt::Literals::StringLiterals;
using namespace shell;

// The opener's exit status decides: 0 opened, anything else (xdg-open's 3 when no browser stands
// behind it, 4 when the browser failed, a crash) did not. The address reaches it whole.
TEST(TProcessShellOpener, ReportsTheOpenersExitStatus)
{
    struct Case
    {
        const char *body;
        bool opened;
    };
    const Case cases[] = {
        {"exit 0", true},
        {"exit 3", false},
        {"exit 4", false},
        {"kill -9 $$", false},
    };
    const QUrl url(u"http://127.0.0.1:4321/0a1b2c/?x=1&y=%C3%A1"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        FakeOpener fake(c.body);
        TProcessShellOpener opener;
        EXPECT_EQ(opener.ProgramPath(), fake.Folder() + u"/xdg-open"_s);
        EXPECT_EQ(opener.OpenURL(url), c.opened);
        EXPECT_EQ(fake.Opened(), QStringList{url.toString(QUrl::FullyEncoded)});
        EXPECT_EQ(opener.RunningCount(), 0);
    }
}

// An opener that keeps a browser in its foreground is waited for only so long: it counts as
// opened, stays running without blocking anything, and goes with the opener object.
TEST(TProcessShellOpener, AnOpenerStillRunningAfterTheWaitCountsAsOpened)
{
    FakeOpener fake("exec sleep 300");
    // Waited for 300 ms, not until the opener ends; let go of at once with the opener object.
    THangGuard guard(300);
    {
        TProcessShellOpener opener(u"xdg-open"_s, 300);
        EXPECT_TRUE(opener.OpenURL(QUrl(u"http://127.0.0.1:1/"_s)));
        EXPECT_NO_HANG(guard);
        EXPECT_EQ(opener.RunningCount(), 1);
        guard.Restart();
    }
    EXPECT_NO_HANG(guard);

    // One that ends later, well, is let go of once it ends.
    FakeOpener later("sleep 0.5; exit 0");
    TProcessShellOpener opener(u"xdg-open"_s, 100);
    EXPECT_TRUE(opener.OpenURL(QUrl(u"http://127.0.0.1:2/"_s)));
    EXPECT_EQ(opener.RunningCount(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(opener.RunningCount(), 0, 5000);
}

// A browser that fails after the opener's wait: the preview tells it and its command comes back
// at once; one that ends well later changes nothing.
TEST(TProcessShellOpener, ThePreviewHearsOfABrowserThatFailsLater)
{
    auto document = xml::Document::parse(QByteArray("<Kérelem><Hely>Győr</Hely></Kérelem>"),
                                         DocumentReadOptions());
    const struct
    {
        const char *name;
        const char *script;
        bool told;
    } cases[] = {
        {"fails after the wait", "sleep 0.5; exit 3", true},
        {"killed after the wait", "sleep 0.5; kill -9 $$", true},
        {"ends well after the wait", "sleep 0.5; exit 0", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessages messages;
        FakeOpener fake(c.script);
        TProcessShellOpener opener(u"xdg-open"_s, 100);
        TPreviewLauncher launcher(&opener);
        launcher.PreviewDocument(*document, u"Stylesheet"_s);
        EXPECT_FALSE(launcher.Available());
        EXPECT_TRUE(messages.shown.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(opener.RunningCount(), 0, 5000);
        QCoreApplication::processEvents();
        // The opener writes down what it was given as it runs: read once it has ended.
        ASSERT_EQ(fake.Opened().size(), 1);
        EXPECT_EQ(launcher.Available(), c.told);
        EXPECT_EQ(launcher.Timer().isActive(), !c.told);
        ASSERT_EQ(messages.shown.size(), c.told ? 1 : 0);
        if (c.told) {
            EXPECT_EQ(messages.last().kind, TMessageKind::Error);
            EXPECT_TRUE(messages.last().text.contains(u"webböngésző hibával állt le"_s));
        }
    }
}

TEST(TProcessShellOpener, NoOpenerProgramOpensNothing)
{
    TProcessShellOpener opener(u"quintaro-no-such-opener"_s);
    EXPECT_TRUE(opener.ProgramPath().isEmpty());
    EXPECT_FALSE(opener.OpenURL(QUrl(u"http://127.0.0.1:1/"_s)));
}

// The preview through a real opener: xdg-open's "no browser" (3) brings the message and frees the
// server at once; a browser that started (0) is waited for as usual.
TEST(TProcessShellOpener, ThePreviewHearsThatNoBrowserStandsBehindTheOpener)
{
    auto document = xml::Document::parse(QByteArray("<Kérelem><Hely>Győr</Hely></Kérelem>"),
                                         DocumentReadOptions());
    {
        RecordingMessages messages;
        FakeOpener fake("exit 3");
        TProcessShellOpener opener;
        TPreviewLauncher launcher(&opener);
        launcher.PreviewDocument(*document, u"Stylesheet"_s);
        ASSERT_EQ(fake.Opened().size(), 1);
        const QUrl url(fake.Opened().constFirst());
        EXPECT_EQ(url.host(), u"127.0.0.1"_s);
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.last().kind, TMessageKind::Error);
        EXPECT_TRUE(messages.last().text.contains(u"nem sikerült webböngészőt indítani"_s));
        EXPECT_TRUE(launcher.Available());
        EXPECT_FALSE(launcher.Timer().isActive());
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, quint16(url.port()));
        EXPECT_FALSE(probe.waitForConnected(1000));
    }
    {
        RecordingMessages messages;
        FakeOpener fake("exit 0");
        TProcessShellOpener opener;
        TPreviewLauncher launcher(&opener);
        launcher.PreviewDocument(*document, u"Stylesheet"_s);
        ASSERT_EQ(fake.Opened().size(), 1);
        EXPECT_TRUE(messages.shown.isEmpty());
        EXPECT_FALSE(launcher.Available());
        EXPECT_EQ(launcher.PreviewURL(), fake.Opened().constFirst());
        EXPECT_TRUE(launcher.Timer().isActive());
    }
}

} // namespace shell_services_shellopener_test
} // namespace
