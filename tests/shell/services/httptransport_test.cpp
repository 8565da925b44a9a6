/*
 * Runs the HTTP client classes against a local scripted server and checks the code, the texts and
 * the body each outcome leaves behind. A 2xx answer gives its status as the code, another status
 * gives -5, a failed or timed-out transfer -6, a request given up on demand -1 and a missing
 * method -2. The thread class is observed through its end notification, the wrapper through the
 * return value of Send. Time-outs, deadlines and the product endpoint are settings outside the
 * objects under test, so they are set before a request and restored or reset afterwards. The HTTPS
 * test makes its own certificates with the openssl program.
 */
#include "shell/services/httptransport.h"

#include "framework/exception.h"
#include "shell/services/fakehttpserver.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSslKey>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "support/hangguard.h"

namespace {
namespace shell_services_httptransport_test {

using namespace Qt::Literals::StringLiterals;
using namespace shell;

namespace {

// Runs one thread to its end notification, as a wait dialog would.
int runThread(THTTPSThread &thread)
{
    // The spy is attached before the start, so that it sees the notification however early it
    // comes. If none arrives in ten seconds, INT_MIN is returned, which matches no expected code.
    QSignalSpy done(&thread, &THTTPSThread::HTTPSDone);
    thread.start();
    EXPECT_TRUE(done.wait(10000));
    return done.isEmpty() ? INT_MIN : done.first().at(0).toInt();
}

// Sets the stall limit for a scope. The former value is read in the initializer, before the body
// overwrites it.
struct TransferTimeout
{
    explicit TransferTimeout(int ms)
        : FOld(TransferTimeoutMs())
    {
        SetTransferTimeoutMs(ms);
    }
    ~TransferTimeout() { SetTransferTimeoutMs(FOld); }
    int FOld;
};

} // namespace

TEST(THTTPSThread, RequestsAndOutcomes)
{
    FakeHttpServer server([](const FakeHttpServer::Request &request) {
        FakeHttpServer::Reply reply;
        if (request.path == "/missing") {
            reply.status = 404;
            reply.reason = "Not Found";
        }
        reply.body = "answer to " + request.path;
        return reply;
    });
    const QString closed = u"http://127.0.0.1:%1/x"_s.arg(FakeHttpServer::closedPort());
    // One request and all it should leave: code is what the end notification carries, while
    // status, statusText and received describe the server's answer. A failed connection has no
    // answer, hence status 0 and an empty body.
    struct Case
    {
        const char *name;
        TParamsType type;
        QString url, contentType;
        QByteArray body;
        int code;
        bool result;
        QByteArray sentContentType; // "-" for none
        int status;
        QString statusText;
        QByteArray received;
    };
    const Case cases[] = {
        {"POST, form encoded by default",
         hptPost,
         server.base() + u"/a"_s,
         {},
         "a=1&b=%20",
         200,
         true,
         "application/x-www-form-urlencoded",
         200,
         u"OK"_s,
         "answer to /a"},
        {"POST, explicit type", hptPost, server.base() + u"/b"_s, u"application/xml"_s, "<x/>", 200,
         true, "application/xml", 200, u"OK"_s, "answer to /b"},
        {"GET, no type, no body",
         hptGet,
         server.base() + u"/c?q=a+b/c="_s,
         {},
         "ignored",
         200,
         true,
         "-",
         200,
         u"OK"_s,
         "answer to /c"},
        {"404",
         hptPost,
         server.base() + u"/missing"_s,
         {},
         "x",
         -5,
         false,
         "application/x-www-form-urlencoded",
         404,
         u"Not Found"_s,
         "answer to /missing"},
        {"closed port", hptPost, closed, {}, "x", -6, false, "", 0, {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The server outlives the cases and its list keeps growing, so each case compares against
        // the count at its own start.
        const qsizetype before = server.requests().size();
        THTTPSThread thread;
        thread.SetParamsType(c.type);
        // Had this second call taken effect, the POST cases would reach the server as GET.
        thread.SetParamsType(hptGet); // settable once
        thread.URL = c.url;
        thread.ContentType = c.contentType;
        thread.ParamsString = c.body;
        EXPECT_EQ(runThread(thread), c.code);
        EXPECT_EQ(thread.Result(), c.result);
        EXPECT_EQ(thread.DetailedResult().Success, c.result);
        // Holds for the closed port as well: the flag tells that Send was run, not that a server
        // answered.
        EXPECT_TRUE(thread.DetailedResult().ServerContacted); // after every Send
        EXPECT_EQ(thread.DetailedResult().Status, c.status);
        // The 404 case keeps its body too, although its Result is false.
        EXPECT_EQ(thread.ResultStream(), c.received);
        // Only the presence of a text is checked, not its wording, and the unchanged count shows
        // that the running server was not the one asked.
        if (c.code == -6) {
            EXPECT_FALSE(thread.DetailedResult().StatusText.isEmpty());
            EXPECT_EQ(server.requests().size(), before);
            continue;
        }
        EXPECT_EQ(thread.DetailedResult().StatusText, c.statusText);
        const QList<FakeHttpServer::Request> requests = server.requests();
        ASSERT_EQ(requests.size(), before + 1);
        const FakeHttpServer::Request &sent = requests.last();
        EXPECT_EQ(sent.method, c.type == hptPost ? "POST" : "GET");
        EXPECT_EQ(sent.headers.value("user-agent"), UUserAgent::GetUserAgent().toLatin1());
        // For a GET the body given in ParamsString, "ignored" here, must not travel, and no
        // content type may be made up for it.
        if (c.sentContentType == "-") {
            EXPECT_FALSE(sent.headers.contains("content-type"));
            EXPECT_TRUE(sent.body.isEmpty());
            EXPECT_EQ(sent.query, "q=a+b/c="); // the URL travels as written
        } else {
            EXPECT_EQ(sent.headers.value("content-type"), c.sentContentType);
            EXPECT_EQ(sent.body, c.body);
        }
    }
    EXPECT_TRUE(UUserAgent::GetUserAgent().startsWith(u"Quintaro/"_s));
}

TEST(THTTPSThread, WithoutParamsTypeSendsNothing)
{
    FakeHttpServer server([](const FakeHttpServer::Request &) { return FakeHttpServer::Reply{}; });
    THTTPSThread thread;
    thread.URL = server.base() + u"/a"_s;
    // The refusal comes through the same end notification as any outcome, so a dialog waiting for
    // it still closes.
    EXPECT_EQ(runThread(thread), -2);
    EXPECT_FALSE(thread.Result());
    EXPECT_FALSE(thread.DetailedResult().ServerContacted);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(THTTPSThread, FreeingItMidRequestGivesUpAtOnce)
{
    FakeHttpServer server([](const FakeHttpServer::Request &) {
        FakeHttpServer::Reply reply;
        reply.stall = true;
        return reply;
    });
    // Far beyond what the guard allows, so a destructor that waited for the stall limit would be
    // noticed.
    TransferTimeout timeout(60000);
    // Freed at once, not after the transfer's 60 s.
    THangGuard guard(100);
    {
        THTTPSThread thread;
        thread.SetParamsType(hptPost);
        thread.URL = server.base() + u"/slow"_s;
        thread.start();
        // Waits until the server has read the request, so that the destructor meets one truly in
        // flight. The guard restarts after that, leaving the time to connect out of the
        // measurement.
        QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 1, 5000);
        guard.Restart();
    }
    EXPECT_NO_HANG(guard);
}

// A large answer is read off the owner's thread, and only a whole 2xx answer is read at all.
TEST(THTTPSThread, TheReplyIsCheckedOnTheRequestsThread)
{
    FakeHttpServer server([](const FakeHttpServer::Request &request) {
        FakeHttpServer::Reply reply;
        reply.body = "<Valasz/>";
        if (request.path == "/missing")
            reply.status = 404;
        // Three of the body's nine bytes are sent, though the head announces nine.
        if (request.path == "/cut")
            reply.cutAfter = 3;
        return reply;
    });
    for (const char *path : {"/ok", "/missing", "/cut"}) {
        SCOPED_TRACE(path);
        THTTPSThread thread;
        thread.SetParamsType(hptGet);
        thread.URL = server.base() + QString::fromLatin1(path);
        // Filled in on the request's thread and read here only after runThread has seen the end
        // notification. Inside the callback currentThread is the THTTPSThread object itself, which
        // is what the list is compared with.
        QList<QThread *> checkedOn;
        QByteArray checked;
        thread.CheckReply = [&](const QByteArray &reply) {
            checkedOn << QThread::currentThread();
            checked = reply;
            return u"Rossz válasz."_s;
        };
        const bool ok = QByteArray(path) == "/ok";
        // The check's complaint leaves the code at 200; it is told through ReplyError alone. The
        // other two paths never reach the check, so their ReplyError stays empty.
        EXPECT_EQ(runThread(thread), ok ? 200 : path == QByteArray("/cut") ? -6 : -5);
        EXPECT_EQ(checkedOn, ok ? QList<QThread *>{&thread} : QList<QThread *>{});
        EXPECT_EQ(checked, ok ? QByteArray("<Valasz/>") : QByteArray());
        EXPECT_EQ(thread.ReplyError(), ok ? u"Rossz válasz."_s : QString());
    }
}

TEST(THTTPCOMWrapper, GivingUpAndTimingOutAreTold)
{
    FakeHttpServer server([](const FakeHttpServer::Request &) {
        FakeHttpServer::Reply reply;
        reply.stall = true;
        return reply;
    });
    // Short, as the first block has to sit through it: the server never answers, and the stall
    // limit ends the request with -6.
    TransferTimeout timeout(300);
    {
        THTTPCOMWrapper wrapper(u"UA"_s);
        wrapper.URL = server.base() + u"/stalled"_s;
        EXPECT_EQ(wrapper.Send(), -6);
        EXPECT_FALSE(wrapper.ErrorText().isEmpty());
    }
    {
        // Given up when asked, not at the transfer's time-out: -1, where the time-out gives -6.
        const TransferTimeout longer(60000);
        THTTPCOMWrapper wrapper(u"UA"_s);
        wrapper.URL = server.base() + u"/given-up"_s;
        int checks = 0;
        // Send has to ask this again and again while it waits. The first three calls answer false
        // and the fourth true, so a Send that asked only once at the start would not give up.
        wrapper.OnCheckTerminated = [&checks] { return ++checks > 3; };
        const THangGuard guard(200);
        EXPECT_EQ(wrapper.Send(), -1);
        EXPECT_NO_HANG(guard);
    }
}

// A status that came first makes no answer of a transfer that broke off or outran its deadline;
// nothing of such a body is kept.
TEST(THTTPCOMWrapper, ACutOrTrickledTransferFailsWhateverItsStatus)
{
    // The size appears in the expected error text. It also lies just above the 200000 limit of the
    // last case, and at a byte every 20 ms it would take about 4001 seconds to send.
    const QByteArray body(200052, 'p');
    struct Case
    {
        const char *name;
        int status;
        qsizetype cutAfter;
        int trickleMs;
        qint64 maxBytes;
        int code;
        QString error; // the start of ErrorText
    };
    const QString cut = u"A kapcsolat a válasz közben megszakadt: a bejelentett 200052 bájtból "
                        "60000 érkezett meg."_s;
    // The 800 ms deadline set below is told as 1 second.
    const QString deadline = u"Időtúllépés: a kérés 1 másodperc alatt sem fejeződött be."_s;
    // Each failing case is ended by a different limit. Bytes every 20 ms keep the 400 ms stall
    // limit from running out, so the 800 ms deadline ends that one; at 5000 ms the silence reaches
    // 400 ms first. In the last case 200052 announced bytes exceed the 200000 allowed.
    const Case cases[] = {
        {"whole", 200, -1, 0, THTTPCOMWrapper::DefaultMaxResponseBytes, 200, {}},
        {"cut after its 200", 200, 60000, 0, THTTPCOMWrapper::DefaultMaxResponseBytes, -6, cut},
        {"a byte every 20 ms", 200, -1, 20, THTTPCOMWrapper::DefaultMaxResponseBytes, -6, deadline},
        {"silent after its status", 200, -1, 5000, THTTPCOMWrapper::DefaultMaxResponseBytes, -6,
         u"Időtúllépés: a szerver a válasz közben elhallgatott."_s},
        // The announced length alone refuses it: no body is waited for.
        {"announced over the limit", 200, -1, 20, 200000, -6, u"A szerver válasza túl nagy."_s},
    };
    // Has to stay below the deadline of 800 ms, or the silent server would be reported as a missed
    // deadline.
    const TransferTimeout stall(400);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each case. The handler refers to c and body, and both outlive it, as
        // the server is destroyed at the end of the turn.
        FakeHttpServer server([&c, &body](const FakeHttpServer::Request &) {
            FakeHttpServer::Reply reply;
            reply.status = c.status;
            reply.body = body;
            reply.cutAfter = c.cutAfter;
            reply.trickleMs = c.trickleMs;
            return reply;
        });
        // Set before Send and for every kind, so it also covers the Download kind chosen below.
        const ShortRequestDeadlines deadlines(800);
        THTTPCOMWrapper wrapper(u"UA"_s);
        wrapper.URL = server.base() + u"/x"_s;
        wrapper.Kind = TRequestKind::Download;
        wrapper.MaxResponseBytes = c.maxBytes;
        // Ended by the deadline of 800 ms, the stall's 400 ms or the cut: not by the trickle's
        // end, which would take more than an hour.
        const THangGuard guard(800);
        EXPECT_EQ(wrapper.Send(), c.code);
        EXPECT_NO_HANG(guard);
        EXPECT_EQ(wrapper.ErrorText(), c.error);
        // An error leaves no partial body: after the cut not even the 60000 bytes that arrived may
        // be handed out.
        EXPECT_EQ(wrapper.ResponseStream(), c.code == 200 ? body : QByteArray());
    }
}

TEST(THTTPCOMWrapper, MethodAndCleanSlate)
{
    THTTPCOMWrapper wrapper(u"UA"_s);
    // An unknown method is refused with an exception that quotes the name as it was given. A known
    // one is accepted in lower case and stored in capitals, as the "post" below shows.
    try {
        wrapper.SetHTTPMethod(u"put"_s);
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Invalid HTTP Method: 'put'"_s);
    }
    wrapper.SetHTTPMethod(u"post"_s);
    EXPECT_EQ(wrapper.HTTPMethod(), u"POST"_s);
    wrapper.Headers.insert(u"Content-Type"_s, u"text/plain"_s);
    wrapper.URL = u"http://x"_s;
    wrapper.RequestBody = "b";
    // Every field was given a value first, so the checks that follow can tell clearing from never
    // having been set. The method goes back to GET rather than to nothing.
    wrapper.CleanSlate();
    EXPECT_EQ(wrapper.HTTPMethod(), u"GET"_s);
    EXPECT_TRUE(wrapper.URL.isEmpty());
    EXPECT_TRUE(wrapper.RequestBody.isEmpty());
    EXPECT_TRUE(wrapper.Headers.contains(u"Content-Type"_s)); // the name stays, emptied
    EXPECT_TRUE(wrapper.Headers.value(u"Content-Type"_s).isEmpty());
}

TEST(UKYHost, MarkerFileIsTrimmed)
{
    QTemporaryDir dir;
    // The trimming covers carriage returns, blanks and a leading byte order mark, but keeps a
    // port. A file with nothing left after trimming counts as a missing one and yields the
    // fallback.
    const struct
    {
        const char *name;
        QByteArray content;
        QString expected;
    } cases[] = {
        {"line end", "szerver.example.hu\r\n", u"szerver.example.hu"_s},
        {"blanks and BOM", "\xEF\xBB\xBF  host.example:8443 \n", u"host.example:8443"_s},
        {"empty", " \n", u"fallback.example"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(u".KY_HOSTNAME"_s);
        QFile file(path);
        // The same path serves every case; Truncate removes the previous content, whose tail would
        // otherwise survive a shorter one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        EXPECT_EQ(ReadHostFile(path, u"fallback.example"_s), c.expected);
    }
    EXPECT_EQ(ReadHostFile(dir.filePath(u"none"_s), u"fallback.example"_s), u"fallback.example"_s);
    // Without a marker beside the test program the placeholder is under ".example".
    SetProductServerEndpoint({});
    EXPECT_TRUE(UKYHost::GetHost().endsWith(u".example"_s));
}

namespace {

// True only if the program started, ended within 30 seconds without crashing and returned 0. Where
// openssl is not installed, this is false and the test fails at its first ASSERT.
bool runOpenssl(const QString &dir, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(u"openssl"_s, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// A file that cannot be opened reads as empty, from which QSslCertificate makes a null
// certificate.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The chain is made afresh in a temporary folder: a self-signed CA, then a server certificate
// signed by it. The same server is then asked twice, and only the endpoint's list of trusted CAs
// differs.
TEST(THTTPSThread, HttpsRoundTripTrustsOnlyTheGivenCA)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    // Shared by both key requests. The option -nodes leaves the keys unencrypted, so openssl does
    // not stop to ask for a passphrase.
    const QStringList ec{u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s, u"ec_paramgen_curve:prime256v1"_s,
                         u"-nodes"_s};
    // The extensions mark this certificate as a CA that may sign others, which verification of the
    // chain depends on.
    ASSERT_TRUE(runOpenssl(d, QStringList{u"req"_s, u"-x509"_s} + ec +
                                  QStringList{u"-keyout"_s, u"ca.key"_s, u"-out"_s, u"ca.pem"_s,
                                              u"-days"_s, u"2"_s, u"-subj"_s, u"/CN=Teszt CA"_s,
                                              u"-addext"_s, u"basicConstraints=critical,CA:TRUE"_s,
                                              u"-addext"_s, u"keyUsage=keyCertSign,cRLSign"_s}));
    // Only a signing request and its key; the certificate itself comes from the x509 step below,
    // which needs ca.pem and ca.key to exist already.
    ASSERT_TRUE(runOpenssl(d, QStringList{u"req"_s} + ec +
                                  QStringList{u"-keyout"_s, u"leaf.key"_s, u"-out"_s, u"leaf.csr"_s,
                                              u"-subj"_s, u"/CN=127.0.0.1"_s}));
    // Names the address the client connects to, so that the certificate matches the host in the
    // URL. It is closed before openssl runs, since buffered text might not be on disk yet.
    QFile ext(dir.filePath(u"ext.cnf"_s));
    ASSERT_TRUE(ext.open(QIODevice::WriteOnly));
    ext.write("subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n");
    ext.close();
    ASSERT_TRUE(runOpenssl(d, {u"x509"_s, u"-req"_s, u"-in"_s, u"leaf.csr"_s, u"-CA"_s, u"ca.pem"_s,
                               u"-CAkey"_s, u"ca.key"_s, u"-CAcreateserial"_s, u"-out"_s,
                               u"leaf.pem"_s, u"-days"_s, u"2"_s, u"-extfile"_s, u"ext.cnf"_s}));
    const QSslCertificate ca(readAll(dir.filePath(u"ca.pem"_s)));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(readAll(dir.filePath(u"leaf.pem"_s))));
    // The algorithm has to be named and must agree with the ec keys made above; a mismatch would
    // give a null key and no handshake.
    tls.setPrivateKey(QSslKey(readAll(dir.filePath(u"leaf.key"_s)), QSsl::Ec));
    ASSERT_FALSE(ca.isNull());

    FakeHttpServer server(
        [](const FakeHttpServer::Request &) {
            FakeHttpServer::Reply reply;
            reply.body = "titkos";
            return reply;
        },
        &tls);

    // Without the CA the handshake fails, so the code is -6 and no body arrives. That turn runs
    // first, so trust given in the other one cannot help it.
    for (bool trusted : {false, true}) {
        SCOPED_TRACE(trusted ? "CA given" : "CA not given");
        TServiceEndpoint endpoint{u"https"_s, server.authority(), {}};
        if (trusted)
            endpoint.TrustedCAs = {ca};
        // Must come before the URL is built, because BaseURL takes the scheme and the authority
        // with its port from this endpoint.
        SetProductServerEndpoint(endpoint);
        THTTPSThread thread;
        thread.SetParamsType(hptGet);
        thread.URL = ProductServerEndpoint().BaseURL() + u"/ping"_s;
        EXPECT_EQ(runThread(thread), trusted ? 200 : -6);
        EXPECT_EQ(thread.ResultStream(), trusted ? QByteArray("titkos") : QByteArray());
    }
    // The endpoint is shared by the whole program; left in place, it would point later tests at a
    // server that is gone.
    SetProductServerEndpoint({});
}

} // namespace shell_services_httptransport_test
} // namespace
