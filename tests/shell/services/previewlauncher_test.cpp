/*
 * Checks the preview of a document in a browser, where the launcher turns the document into HTML,
 * serves it from a small local server and hands its address to an opener. RecordingOpener notes
 * the address instead of starting a browser, and fetch then plays the browser against the real
 * port. Launcher and fetch share one thread, so the server answers just while events are being
 * processed. Available() is false from the start of a preview until its server is gone, and the
 * tests follow that state, its change notices, the timer and the port through success, timeout and
 * failure.
 */
#include "shell/services/previewlauncher.h"

#include "framework/exception.h"
#include "framework/resourceloader.h"
#include "framework/xml/dom.h"
#include "framework/xmlreading.h"
#include "shell/services/fakehttpserver.h"
#include "shell/services/shellopener.h"
#include "support/recordingmessages.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace shell_services_previewlauncher_test {

using namespace Qt::Literals::StringLiterals;
using namespace shell;

namespace {

// Fetches nothing itself, so a test decides what is asked for and in what order. The launcher gets
// a pointer to it, so each test creates the opener first and it outlives the launcher.
class RecordingOpener : public IShellOpener
{
public:
    QList<QUrl> opened;
    // The result given to the launcher. The address is recorded even when this is false.
    bool browserStarts = true;
    bool OpenURL(const QUrl &url) override
    {
        opened.append(url);
        return browserStarts;
    }
};

struct Answer
{
    // Stays 0 in an Answer that was never filled in, which no real HTTP status equals.
    int status = 0;
    QByteArray contentType, body;
};

// GETs the paths in one keep-alive connection, as a browser may.
QList<Answer> fetch(quint16 port, const QList<QByteArray> &paths,
                    const QByteArray &version = "HTTP/1.1",
                    const QByteArray &headers = "Host: 127.0.0.1\r\n")
{
    // On a failed connection or a timeout the list comes back shorter than paths, so callers check
    // its size before they index it.
    QList<Answer> answers;
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // This works although the server shares the thread: the system completes the connection to a
    // listening port before the server accepts it.
    if (!socket.waitForConnected(3000))
        return answers;
    // Lives across the requests, because bytes read beyond one answer belong to the next.
    QByteArray buffer;
    for (const QByteArray &path : paths) {
        // The second line end closes the header block. With empty headers the request is its first
        // line and a blank line.
        socket.write("GET " + path + " " + version + "\r\n" + headers + "\r\n");
        Answer answer;
        QElapsedTimer clock;
        // Each path has three seconds of its own.
        clock.start();
        for (;;) {
            const qsizetype end = buffer.indexOf("\r\n\r\n");
            if (end >= 0) {
                const QByteArray head = buffer.left(end);
                // Header names may come in any case, so the search runs on a lower-case copy. The
                // value is cut from the original text, 15 characters further on, the length of the
                // searched name with its colon.
                const qsizetype at = head.toLower().indexOf("content-length:");
                const int length =
                    head.mid(at + 15, head.indexOf("\r\n", at) - at - 15).trimmed().toInt();
                // The 4 is the blank line between head and body. With the head ending at 100 and a
                // body of 20 bytes, the answer is complete at 124 bytes; until then the loop goes
                // on reading.
                if (buffer.size() >= end + 4 + length) {
                    // The status follows "HTTP/1.1 ", which is nine characters long, so 404 stands
                    // at positions 9 to 11.
                    answer.status = head.mid(9, 3).toInt();
                    const qsizetype type = head.toLower().indexOf("content-type:");
                    if (type >= 0)
                        answer.contentType =
                            head.mid(type + 13, head.indexOf("\r\n", type) - type - 13).trimmed();
                    answer.body = buffer.mid(end + 4, length);
                    // Takes away exactly this answer, since the connection stays open and the next
                    // one follows in the same buffer.
                    buffer.remove(0, end + 4 + length);
                    break;
                }
            }
            // Gives back the answers completed so far; the unfinished one is left out.
            if (clock.elapsed() > 3000)
                return answers;
            // The server runs on this thread: let it answer.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            buffer += socket.readAll();
        }
        answers.append(answer);
    }
    return answers;
}

} // namespace

// The page is the request made HTML here; the stylesheet stays served for a browser that asks
// for it, but only the page is waited for.
TEST(TPreviewLauncher, ServesThePageOnceUnderItsTokenThenFreesTheServer)
{
    RecordingOpener opener;
    TPreviewLauncher launcher(&opener);
    int availableChanges = 0;
    launcher.SetOnAvailableChanged([&] { ++availableChanges; });
    auto document = xml::Document::parse(
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<?xml-stylesheet type=\"text/xsl\" "
                   "href=\"Stylesheet\"?>\n<Kérelem><Hely>Győr</Hely></Kérelem>"),
        DocumentReadOptions());
    launcher.PreviewDocument(*document, u"Stylesheet"_s);
    ASSERT_FALSE(launcher.Available());
    // The first notice is for becoming busy; the second, checked at the end, is for becoming
    // available again.
    EXPECT_EQ(availableChanges, 1);
    EXPECT_EQ(launcher.Timer().interval(), 30000);
    EXPECT_TRUE(launcher.Timer().isActive());
    ASSERT_EQ(opener.opened.size(), 1);
    const QUrl url = opener.opened.first();
    EXPECT_EQ(url.host(), u"127.0.0.1"_s);
    const QByteArray root = url.path().toLatin1();
    // The final slash matters: a relative name replaces what follows the last slash, so /token/
    // with Stylesheet gives /token/Stylesheet, while /token would give /Stylesheet and lose the
    // token.
    ASSERT_TRUE(root.size() > 20 && root.endsWith('/')) << root.constData();
    const quint16 port = quint16(url.port());
    // A second preview while this one runs is ignored.
    launcher.PreviewDocument(*document, u"Stylesheet"_s);
    EXPECT_EQ(opener.opened.size(), 1);

    // Other paths (the bare root, a guessed name) are never given the content.
    const QList<Answer> guesses = fetch(port, {"/", "/Stylesheet", root + "x"});
    ASSERT_EQ(guesses.size(), 3);
    for (const Answer &a : guesses) {
        EXPECT_EQ(a.status, 404);
        EXPECT_TRUE(a.body.isEmpty());
    }

    const QByteArray stylesheet = QUrl(url).resolved(QUrl(u"Stylesheet"_s)).path().toLatin1();
    // The page comes last because serving it ends the preview, after which the stylesheet could no
    // longer be asked for.
    const QList<Answer> answers = fetch(port, {stylesheet, stylesheet, root});
    ASSERT_EQ(answers.size(), 3);
    EXPECT_EQ(answers[0].status, 200);
    EXPECT_EQ(answers[0].contentType, "text/xsl; charset=utf-8");
    EXPECT_EQ(answers[0].body, ReadResource(u"Stylesheet"_s));
    EXPECT_TRUE(answers[0].body.contains("xsl:stylesheet"));
    EXPECT_EQ(answers[1].status, 404);  // served once
    EXPECT_FALSE(launcher.Available()); // the page is still to come
    EXPECT_EQ(answers[2].status, 200);
    EXPECT_EQ(answers[2].contentType, "text/html; charset=utf-8");
    EXPECT_TRUE(answers[2].body.contains("<h1>Kérelem</h1>")) << answers[2].body.constData();
    EXPECT_TRUE(answers[2].body.contains("Győr"));
    // The answer is finished HTML, so the instruction that names the stylesheet must not be
    // carried over from the document.
    EXPECT_FALSE(answers[2].body.contains("xml-stylesheet"));

    // The page served: the 1 ms timer frees the server and the port closes.
    QTRY_VERIFY_WITH_TIMEOUT(launcher.Available(), 2000);
    EXPECT_EQ(availableChanges, 2);
    EXPECT_FALSE(launcher.Timer().isActive());
    QTcpSocket probe;
    // Availability alone would not show that the port was closed, so a new connection is tried and
    // must fail.
    probe.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_FALSE(probe.waitForConnected(1000));
}

// The oldest form of a request, a request line alone, is served as well.
TEST(TPreviewLauncher, ARequestLineWithoutHeaderLinesIsServed)
{
    RecordingOpener opener;
    TPreviewLauncher launcher(&opener);
    auto document = xml::Document::parse(QByteArray("<Kérelem><Hely>Győr</Hely></Kérelem>"),
                                         DocumentReadOptions());
    launcher.PreviewDocument(*document, u"Stylesheet"_s);
    ASSERT_EQ(opener.opened.size(), 1);
    const QUrl url = opener.opened.first();
    const QList<Answer> answers =
        fetch(quint16(url.port()), {url.path().toLatin1()}, "HTTP/1.0", QByteArray());
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].status, 200);
    EXPECT_TRUE(answers[0].body.contains("Győr"));
}

TEST(TPreviewLauncher, ThirtySecondsFreeAHalfFetchedPreview)
{
    RecordingOpener opener;
    TPreviewLauncher launcher(&opener);
    auto document = xml::Document::parse(QByteArray("<A/>"), DocumentReadOptions());
    launcher.PreviewDocument(*document, u"Stylesheet"_s);
    ASSERT_EQ(opener.opened.size(), 1);
    const QUrl url = opener.opened.first();
    const QByteArray stylesheet = url.resolved(QUrl(u"Stylesheet"_s)).path().toLatin1();
    // value(0) gives an empty Answer with status 0 when nothing was fetched, so the check fails
    // cleanly instead of indexing an empty list.
    ASSERT_EQ(fetch(quint16(url.port()), {stylesheet}).value(0).status, 200);
    // Far longer than the 1 ms timer that follows a served page, so a server freed by the
    // stylesheet alone would be noticed.
    QTest::qWait(50);
    EXPECT_FALSE(launcher.Available()); // the page was never asked for
    EXPECT_EQ(launcher.Timer().interval(), 30000);
    ASSERT_TRUE(launcher.Timer().isActive());
    // Called directly, so the test does not have to last thirty seconds.
    launcher.TimerTick(); // the 30 s tick
    EXPECT_TRUE(launcher.Available());
    EXPECT_FALSE(launcher.Timer().isActive());
}

TEST(TPreviewLauncher, NoPortMeansAnErrorAndNoBrowser)
{
    RecordingMessages messages;
    RecordingOpener opener;
    QTcpServer taken;
    // Port 0 lets the system pick a free one. This server holds it to the end of the test, so the
    // launcher cannot listen there.
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    TPreviewLauncher launcher(&opener);
    int offered = 0;
    // Offers the same taken port each time, so every attempt fails and the count shows that the
    // launcher gives up after ten.
    launcher.PortChooser = [&] {
        ++offered;
        return taken.serverPort();
    };
    auto document = xml::Document::parse(QByteArray("<A/>"), DocumentReadOptions());
    launcher.PreviewDocument(*document, u"Stylesheet"_s);
    EXPECT_EQ(offered, 10);
    EXPECT_TRUE(opener.opened.isEmpty());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.last().kind, TMessageKind::Error);
    EXPECT_TRUE(launcher.Available());
}

// Without a browser nobody fetches the page: the user is told, and the server goes at once.
TEST(TPreviewLauncher, NoBrowserMeansAMessageAndTheServerGoesAtOnce)
{
    RecordingMessages messages;
    RecordingOpener opener;
    opener.browserStarts = false;
    TPreviewLauncher launcher(&opener);
    int availableChanges = 0;
    launcher.SetOnAvailableChanged([&] { ++availableChanges; });
    auto document = xml::Document::parse(QByteArray("<Kérelem><Hely>Győr</Hely></Kérelem>"),
                                         DocumentReadOptions());
    launcher.PreviewDocument(*document, u"Stylesheet"_s);
    ASSERT_EQ(opener.opened.size(), 1);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.last().kind, TMessageKind::Error);
    EXPECT_TRUE(messages.last().text.contains(u"webböngész"_s));
    EXPECT_TRUE(launcher.Available());
    // The server does start before the opener is asked, so the state changes twice: to busy, then
    // back when the opener reports failure.
    EXPECT_EQ(availableChanges, 2);
    EXPECT_FALSE(launcher.Timer().isActive());
    EXPECT_TRUE(launcher.PreviewURL().isEmpty());
    QTcpSocket probe;
    // The port comes from the recorded address, because the launcher's own has been cleared by
    // now.
    probe.connectToHost(QHostAddress::LocalHost, quint16(opener.opened.first().port()));
    EXPECT_FALSE(probe.waitForConnected(1000));

    // The next try with a browser works as usual.
    opener.browserStarts = true;
    launcher.PreviewDocument(*document, u"Stylesheet"_s);
    EXPECT_EQ(opener.opened.size(), 2);
    EXPECT_FALSE(launcher.Available());
    // Still the one message of the failed try.
    EXPECT_EQ(messages.shown.size(), 1);
}

// A document the transform refuses gives its message; no server starts and no browser opens.
TEST(TPreviewLauncher, ATransformFailureShowsItsMessageAndStartsNothing)
{
    RecordingMessages messages;
    RecordingOpener opener;
    TPreviewLauncher launcher(&opener);
    int availableChanges = 0;
    launcher.SetOnAvailableChanged([&] { ++availableChanges; });
    // Replaces the transform with one that throws, so the failure comes before there is anything
    // to serve.
    launcher.PreviewTransform = [](const QByteArray &, const QByteArray &) -> QByteArray {
        throw Exception(u"Az előnézet nem készíthető el: próba."_s);
    };
    auto document = xml::Document::parse(QByteArray("<A/>"), DocumentReadOptions());
    launcher.PreviewDocument(*document, u"Stylesheet"_s);
    EXPECT_TRUE(opener.opened.isEmpty());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.last().text, u"Az előnézet nem készíthető el: próba."_s);
    EXPECT_TRUE(launcher.Available());
    // No notice at all, unlike the case without a browser: the launcher was never busy.
    EXPECT_EQ(availableChanges, 0);
    EXPECT_FALSE(launcher.PreviewServer());
}

} // namespace shell_services_previewlauncher_test
} // namespace
