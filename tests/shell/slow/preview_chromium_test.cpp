// The web preview in a real browser: Debian's Chromium, headless, loads the page the launcher
// serves and its DOM is read back. Skipped with a message where Chromium is missing or cannot run
// (as root it needs --no-sandbox, allowed only with QUINTARO_CHROMIUM_NO_SANDBOX=1).

#include "framework/xml/dom.h"
#include "framework/xmlreading.h"
#include "shell/services/previewlauncher.h"
#include "shell/services/shellopener.h"
#include "support/recordingmessages.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {
namespace shell_slow_preview_chromium_test {

using namespace Qt::Literals::StringLiterals;
using namespace shell;

namespace {

class RecordingOpener : public IShellOpener
{
public:
    QList<QUrl> opened;
    bool OpenURL(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
};

} // namespace

TEST(PreviewInChromium, TheBrowserShowsTheRequestWithoutItsOwnXslt)
{
    const QString chromium = QStandardPaths::findExecutable(u"chromium"_s);
    if (chromium.isEmpty())
        GTEST_SKIP() << "chromium is not installed (Debian package chromium)";
    QStringList arguments = {u"--headless"_s,
                             u"--disable-gpu"_s,
                             u"--no-first-run"_s,
                             u"--disable-extensions"_s,
                             u"--virtual-time-budget=5000"_s,
                             u"--dump-dom"_s};
    if (geteuid() == 0) {
        if (qEnvironmentVariable("QUINTARO_CHROMIUM_NO_SANDBOX") != u"1"_s)
            GTEST_SKIP() << "Chromium does not run as root without --no-sandbox; set "
                            "QUINTARO_CHROMIUM_NO_SANDBOX=1 to run it so";
        arguments << u"--no-sandbox"_s;
    }
    QTemporaryDir profile;
    ASSERT_TRUE(profile.isValid());
    arguments << u"--user-data-dir="_s + profile.path() + u"/profile"_s;

    RecordingMessages messages;
    RecordingOpener opener;
    TPreviewLauncher launcher(&opener);
    auto document = xml::Document::parse(
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<?xml-stylesheet type=\"text/xsl\" href=\"Stylesheet\"?>\n"
                   "<Nyomtatvány><Cégnév><Név>Győri Árvíztűrő Kft.</Név></Cégnév>"
                   "<Székhely><Irsz>1011</Irsz></Székhely></Nyomtatvány>"),
        DocumentReadOptions());
    launcher.PreviewDocument(*document, u"Stylesheet"_s);
    ASSERT_EQ(opener.opened.size(), 1);

    // The server answers on this thread: the browser is waited for with the events running.
    QProcess browser;
    browser.setStandardInputFile(QProcess::nullDevice());
    browser.start(chromium, arguments << opener.opened.first().toString());
    if (!browser.waitForStarted(10000))
        GTEST_SKIP() << "chromium could not be started: " << browser.errorString().toStdString();
    const bool finished =
        QTest::qWaitFor([&] { return browser.state() == QProcess::NotRunning; }, 120000);
    if (!finished) {
        browser.kill();
        browser.waitForFinished(5000);
        FAIL() << "chromium did not finish within 120 s";
    }
    const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
    ASSERT_FALSE(dom.isEmpty()) << "chromium showed nothing (exit " << browser.exitCode()
                                << "): " << browser.readAllStandardError().right(600).toStdString();

    EXPECT_TRUE(dom.contains(u"<h1>Nyomtatvány</h1>"_s)) << dom.toStdString();
    EXPECT_TRUE(dom.contains(u"<span class=\"v\">Győri Árvíztűrő Kft.</span>"_s));
    EXPECT_TRUE(dom.contains(u"<span class=\"v\">1011</span>"_s));
    EXPECT_FALSE(dom.contains(u"XSLT"_s, Qt::CaseInsensitive));
    // The page was fetched: the server is gone, nothing was reported.
    EXPECT_TRUE(QTest::qWaitFor([&] { return launcher.Available(); }, 3000));
    EXPECT_TRUE(messages.shown.isEmpty());
}

} // namespace shell_slow_preview_chromium_test
} // namespace
