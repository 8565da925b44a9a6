/*
 * Carries out HTTP(S) requests on a blocked thread and finds the hosts they go to. An endpoint is
 * an override set at run time or, failing that, a host read from a marker file beside the program.
 * The worker thread copies its properties into a wrapper, whose Send runs a local event loop until
 * the reply, the size limit, the deadline or the poll ends it. The code Send returns then decides
 * what the worker records before it signals its end. The overrides are shared between threads
 * under one mutex and the time limits are atomics, while a request's own properties are unguarded
 * and must be set before it starts.
 */
#include "shell/services/httptransport.h"

#include "framework/exception.h"
#include "framework/verstring.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QStringConverter>
#include <QTimer>
#include <QUrl>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

// Placeholders under the reserved ".example" domain: the real hosts come from the marker files.
const QString builtInProductHost = u"quintaro-server.example"_s;
const QString builtInDocumentServiceHost = u"creationdocument.example"_s;

// Guards both overrides, which worker threads read through trustedCAs() while another thread may
// set them.
QMutex endpointLock;
TServiceEndpoint productOverride;
TServiceEndpoint documentOverride;
std::atomic<int> transferTimeoutMs = 60000;
// Indexed by the value of TRequestKind, so the order must follow its enumerators: Download is 2
// and gives 5 * 60000 = 300000 ms. A new kind needs its entry here, or requestDeadline() reads
// past the end.
std::atomic<int> requestDeadlinesMs[] = {2 * 60000, 3 * 60000, 5 * 60000, 30 * 60000};

std::atomic<int> &requestDeadline(TRequestKind kind)
{
    return requestDeadlinesMs[static_cast<int>(kind)];
}

QString brokenTransferText(const QNetworkReply &reply, qint64 received)
{
    // Two cases: with 1000 bytes announced and 400 received the text names both numbers; with no
    // announced length, or with all of it received, the cause can only come from Qt's error
    // string.
    const QVariant announced = reply.header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && received < announced.toLongLong())
        return u"A kapcsolat a válasz közben megszakadt: a bejelentett %1 bájtból %2 érkezett meg."_s
            .arg(announced.toLongLong())
            .arg(received);
    return u"A válasz átvitele hibával szakadt meg: %1"_s.arg(reply.errorString());
}

TServiceEndpoint endpointOf(const TServiceEndpoint &override, const QString &markerName,
                            const QString &builtIn)
{
    {
        QMutexLocker locker(&endpointLock);
        if (!override.Authority.isEmpty())
            return override;
    }
    // The lock is released by now, so the file is read without holding up other threads. It is
    // read again at each call, so a changed marker file counts from the next call on. The scheme
    // stays at the default, https.
    TServiceEndpoint endpoint;
    endpoint.Authority =
        ReadHostFile(QDir(QCoreApplication::applicationDirPath()).filePath(markerName), builtIn);
    return endpoint;
}

// Joins the certificates of both services, because Send knows just a URL and not which service it
// belongs to.
QList<QSslCertificate> trustedCAs()
{
    QMutexLocker locker(&endpointLock);
    return productOverride.TrustedCAs + documentOverride.TrustedCAs;
}

} // namespace

QString ReadHostFile(const QString &fileName, const QString &fallback)
{
    QFile file(fileName);
    // A host name is short: anything beyond a few kilobytes is not one.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 4096)
        return fallback;
    const QByteArray bytes = file.read(4096);
    QString text;
    // Without an expected first character this recognises an encoding by its byte-order mark
    // alone; a file without one is read in the local 8-bit encoding.
    if (const auto encoding = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*encoding);
        text = decoder.decode(bytes);
    } else {
        text = QString::fromLocal8Bit(bytes);
    }
    // U+FEFF is not white space, so trimmed() would leave it at the front of the host name.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text = text.trimmed();
    return text.isEmpty() ? fallback : text;
}

TServiceEndpoint ProductServerEndpoint()
{
    return endpointOf(productOverride, u".KY_HOSTNAME"_s, builtInProductHost);
}

TServiceEndpoint CreationDocumentEndpoint()
{
    return endpointOf(documentOverride, u".KY_DOCSERVICE_HOSTNAME"_s, builtInDocumentServiceHost);
}

void SetProductServerEndpoint(const TServiceEndpoint &endpoint)
{
    QMutexLocker locker(&endpointLock);
    productOverride = endpoint;
}

void SetCreationDocumentEndpoint(const TServiceEndpoint &endpoint)
{
    QMutexLocker locker(&endpointLock);
    documentOverride = endpoint;
}

int TransferTimeoutMs()
{
    return transferTimeoutMs;
}

void SetTransferTimeoutMs(int ms)
{
    transferTimeoutMs = ms;
}

int RequestDeadlineMs(TRequestKind kind)
{
    return requestDeadline(kind);
}

void SetRequestDeadlineMs(TRequestKind kind, int ms)
{
    requestDeadline(kind) = ms;
}

QString UKYHost::GetHost()
{
    return ProductServerEndpoint().Authority;
}

QString UUserAgent::GetUserAgent()
{
    return u"Quintaro/"_s + GetProgramVersion();
}

// --- THTTPCOMWrapper -----------------------------------------------------------------------

THTTPCOMWrapper::THTTPCOMWrapper(const QString &userAgent)
    : UserAgent(userAgent)
{
    CleanSlate();
}

THTTPCOMWrapper::~THTTPCOMWrapper() = default;

// Header names stay in the map with empty values, which Send skips. UserAgent and
// OnCheckTerminated keep their values, so a wrapper used again still has its identity and its way
// to be given up.
void THTTPCOMWrapper::CleanSlate()
{
    URL.clear();
    FHTTPMethod = u"GET"_s;
    Username.clear();
    Password.clear();
    for (auto it = Headers.begin(); it != Headers.end(); ++it)
        it.value().clear();
    RequestBody.clear();
    Kind = TRequestKind::Query;
    MaxResponseBytes = DefaultMaxResponseBytes;
    FFinished = false;
    FStatus = 0;
    FStatusText.clear();
    FResponse.clear();
    FErrorText.clear();
}

void THTTPCOMWrapper::SetHTTPMethod(const QString &value)
{
    // Any letter case is accepted and stored in capitals, which Send compares with. A refused
    // value leaves the former method in place.
    const QString upper = value.toUpper();
    if (upper != u"GET"_s && upper != u"POST"_s)
        throw Exception(u"Invalid HTTP Method: '%1'"_s.arg(value));
    FHTTPMethod = upper;
}

int THTTPCOMWrapper::Send()
{
    // Cleared before the first return, so that a failed call never shows the answer of the one
    // before it.
    FFinished = false;
    FStatus = 0;
    FStatusText.clear();
    FResponse.clear();
    FErrorText.clear();

    const QUrl url(URL, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"https"_s && url.scheme() != u"http"_s)) {
        FErrorText = u"Érvénytelen cím: %1"_s.arg(URL);
        return -6;
    }

    QNetworkAccessManager manager;
    // The unique_ptr below owns the reply. It is declared after the manager and so destroyed
    // first, before the manager would delete the reply as its child.
    manager.setAutoDeleteReplies(false);
    QNetworkRequest request(url);
    const bool post = FHTTPMethod == u"POST"_s;
    if (post && Headers.value(u"Content-Type"_s).isEmpty())
        request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    for (auto it = Headers.cbegin(); it != Headers.cend(); ++it) {
        if (!it.value().isEmpty())
            request.setRawHeader(it.key().toLatin1(), it.value().toUtf8());
    }
    // Set after the loop over Headers, so this and the encoding below replace entries of the same
    // name there.
    request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent);
    // Uncompressed, so that the announced length is the length of the body that arrives: an answer
    // short of it was cut off, whatever Qt's reply says.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setTransferTimeout(TransferTimeoutMs());
    if (const QList<QSslCertificate> cas = trustedCAs(); !cas.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(cas);
        request.setSslConfiguration(tls);
    }
    if (!Username.isEmpty() && !Password.isEmpty()) {
        // Credentials go out when the server asks for them, not with the first request; with
        // either of the two empty, the challenge stays unanswered and the server's status is the
        // result.
        QObject::connect(&manager, &QNetworkAccessManager::authenticationRequired,
                         [this](QNetworkReply *, QAuthenticator *authenticator) {
                             authenticator->setUser(Username);
                             authenticator->setPassword(Password);
                         });
    }

    std::unique_ptr<QNetworkReply> reply(post ? manager.post(request, RequestBody)
                                              : manager.get(request));
    // Why the loop ended. It stays at running both for a normal finish and for a give-up asked by
    // OnCheckTerminated; FFinished tells those two apart.
    enum { running, tooLarge, pastDeadline } end = running;
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop,
                     [&](qint64 received, qint64 announced) {
                         // An announced length over the limit is refused before its body.
                         if (received > MaxResponseBytes || announced > MaxResponseBytes) {
                             end = tooLarge;
                             loop.quit();
                         }
                     });
    // The stall time-out alone lets a server that sends a byte now and then hold the request
    // for ever.
    const int deadlineMs = RequestDeadlineMs(Kind);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        end = pastDeadline;
        loop.quit();
    });
    deadline.start(deadlineMs);
    // The poll: the request is given up within a millisecond or so of being asked to.
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (OnCheckTerminated && OnCheckTerminated())
            loop.quit();
    });
    poll.start();
    // A quit() that comes before exec() has no effect, so a reply already finished must not enter
    // the loop, where it would wait for the poll or the deadline.
    if (!reply->isFinished())
        loop.exec();
    poll.stop();
    deadline.stop();

    // A reply that finishes just as a limit was hit still counts as unfinished, so the limit's
    // error is the one reported.
    FFinished = reply->isFinished() && end == running;
    // Giving up wins over a simultaneous completion.
    if ((OnCheckTerminated && OnCheckTerminated()) || !FFinished) {
        // abort() emits finished(), so the loop's handlers are cut off first and the reason held
        // in end can no longer change.
        QObject::disconnect(reply.get(), nullptr, &loop, nullptr);
        reply->abort();
        switch (end) {
        case tooLarge:
            FErrorText = u"A szerver válasza túl nagy."_s;
            return -6;
        case pastDeadline:
            // Rounded up to whole seconds: 120000 ms gives 120, 1500 ms gives 2, and a deadline
            // below one second is not told as 0.
            FErrorText = u"Időtúllépés: a kérés %1 másodperc alatt sem fejeződött be."_s.arg(
                (deadlineMs + 999) / 1000);
            return -6;
        case running:
            break;
        }
        return -1;
    }

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        // No HTTP answer at all. Only our own give-up aborts, so a cancelled transfer is the
        // transfer time-out.
        FErrorText = reply->error() == QNetworkReply::OperationCanceledError
                         ? u"Időtúllépés: a szerver nem válaszolt időben."_s
                         : reply->errorString();
        return -6;
    }
    const QByteArray body = reply->readAll();
    const bool success = status.toInt() >= 200 && status.toInt() <= 299;
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    // With 1000 bytes announced and 400 here, a 200 ends as -6 without a body, while a 404 still
    // returns -5 with those 400 bytes.
    const bool cut = announced.isValid() && body.size() < announced.toLongLong();
    if (success && (reply->error() != QNetworkReply::NoError || cut)) {
        // The status came, the answer did not: nothing of it is a document. (Another status
        // is a failure of its own, told with whatever of its text arrived.)
        FErrorText = reply->error() == QNetworkReply::OperationCanceledError
                         ? u"Időtúllépés: a szerver a válasz közben elhallgatott."_s
                         : brokenTransferText(*reply, body.size());
        return -6;
    }
    // Reached by whole 2xx answers and by other statuses, so after -5 the server's own status,
    // reason and body can be read.
    FResponse = body;
    FStatus = status.toInt();
    FStatusText = QString::fromLatin1(
        reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
    return success ? FStatus : -5;
}

// --- THTTPSThread --------------------------------------------------------------------------

THTTPSThread::THTTPSThread(QObject *parent)
    : QThread(parent)
{}

// A QThread must not be destroyed while it runs. The flag ends Send at its next poll, but a
// CheckReply already under way has to return by itself before wait() does.
THTTPSThread::~THTTPSThread()
{
    Terminate();
    wait();
}

void THTTPSThread::SetParamsType(TParamsType value)
{
    // The first value other than hptNone stays; later calls are ignored without an error.
    if (FParamsType == hptNone)
        FParamsType = value;
}

bool THTTPSThread::Result() const
{
    QMutexLocker locker(&FLock);
    return FResult;
}

int THTTPSThread::ReturnValue() const
{
    QMutexLocker locker(&FLock);
    return FReturnValue;
}

// Records a failure unless the thread was already terminated. After Terminate() the code therefore
// stays 0: Send returns -1, but HTTPSDone carries 0. It also sets FTerminated, so Terminated() is
// true after a plain failure too.
void THTTPSThread::EndWith(int code)
{
    QMutexLocker locker(&FLock);
    if (FTerminated)
        return;
    FTerminated = true;
    FResult = false;
    FReturnValue = code;
}

void THTTPSThread::run()
{
    // Without a method nothing is sent and the code is -2. A thread terminated before it started
    // skips the request as well and goes straight to the signal.
    if (FParamsType == hptNone) {
        EndWith(-2);
    } else if (!FTerminated) {
        try {
            THTTPCOMWrapper wrapper(UUserAgent::GetUserAgent());
            wrapper.SetHTTPMethod(FParamsType == hptPost ? u"POST"_s : u"GET"_s);
            wrapper.URL = URL;
            if (!ContentType.isEmpty())
                wrapper.Headers.insert(u"Content-Type"_s, ContentType);
            wrapper.Username = Username;
            wrapper.Password = Password;
            wrapper.RequestBody = ParamsString;
            wrapper.OnCheckTerminated = [this] { return Terminated(); };
            wrapper.Kind = Kind;
            wrapper.MaxResponseBytes = MaxResponseBytes;
            const int code = wrapper.Send();
            FDetailedResult.ServerContacted = true;
            FResultStream = wrapper.ResponseStream();
            if (code >= 200 && code <= 299) {
                // Runs before success is recorded, so a std::exception thrown by the check ends as
                // -6. An error text it returns changes neither Result nor the code: the owner has
                // to look at ReplyError too.
                if (CheckReply)
                    FReplyError = CheckReply(FResultStream);
                // Sets the detailed status to 200 whatever the 2xx was; for a 204 the exact code
                // is in FReturnValue.
                FDetailedResult.SetSuccess();
                QMutexLocker locker(&FLock);
                FResult = true;
                FReturnValue = code;
            } else {
                // -6 has no usable HTTP status, so the wrapper's error text stands in for the
                // reason and Status stays 0. For -5 the server's status and reason are passed on,
                // such as 404.
                if (code == -6) {
                    FDetailedResult.StatusText = wrapper.ErrorText();
                } else {
                    FDetailedResult.Status = wrapper.Status();
                    FDetailedResult.StatusText = wrapper.StatusText();
                }
                EndWith(code);
            }
        } catch (const std::exception &e) {
            // An exception must not leave run(), since that would end the whole program; it
            // becomes a failure with its message as the status text.
            FDetailedResult.StatusText = QString::fromUtf8(e.what());
            EndWith(-6);
        }
    }
    // The owner's only way to learn the end: emitted in every case, queued to the owner's thread.
    emit HTTPSDone(ReturnValue(), this);
}

} // namespace shell

#include "moc_httptransport.cpp"
