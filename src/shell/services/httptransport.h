#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSslCertificate>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

namespace shell {

// Where one online service answers. The program talks https with the system's trust and never
// ignores a TLS error; tests point a service at 127.0.0.1 (plain http, or https with a CA of
// their own added to the trusted ones).
struct TServiceEndpoint
{
    QString Scheme = QStringLiteral("https");
    QString Authority;                 // host, or host:port
    QList<QSslCertificate> TrustedCAs; // added to the system's, never replacing them
    QString BaseURL() const { return Scheme + QStringLiteral("://") + Authority; }
};

// The product server (extract download, update check, web pages) and the registry's
// creation-document service. Each starts from a built-in placeholder host, replaced by the
// trimmed text of a marker file beside the program: ".KY_HOSTNAME" for the product server,
// ".KY_DOCSERVICE_HOSTNAME" for the document service.
TServiceEndpoint ProductServerEndpoint();
TServiceEndpoint CreationDocumentEndpoint();
// Tests and the program block set them; an empty Authority goes back to the marker-file rule.
void SetProductServerEndpoint(const TServiceEndpoint &endpoint);
void SetCreationDocumentEndpoint(const TServiceEndpoint &endpoint);
// The trimmed text of a marker file (byte-order mark honoured), or fallback when it is missing
// or empty.
QString ReadHostFile(const QString &fileName, const QString &fallback);

// How long a transfer may stall before it fails with -6 (ms). Qt's network access has no such
// limit of its own.
int TransferTimeoutMs();
void SetTransferTimeoutMs(int ms);

// What a request fetches, which sets how long it may take in all, however steadily its answer
// trickles in: past the deadline it fails with -6 like a silent server. The section list, the
// price offer and the update query are small (2 minutes); the creation document is made while the
// upload waits (3 minutes); the company extract is the largest answer a window waits for
// (5 minutes); the installer comes in the background (30 minutes).
enum class TRequestKind { Query, Upload, Download, Installer };
int RequestDeadlineMs(TRequestKind kind);
void SetRequestDeadlineMs(TRequestKind kind, int ms); // tests shorten them

namespace UKYHost {
QString GetHost(); // the product server's authority
}
namespace UUserAgent {
QString GetUserAgent(); // "Quintaro/" + the program version
}

using TCheckTerminatedFunction = std::function<bool()>;

// One HTTP(S) request at a time over a QNetworkAccessManager created on the thread that calls
// Send. Send blocks that thread (running a local event loop) until the request ends or is given
// up. Returns the 2xx status, -1 (given up), -5 (another status) or -6 (no whole answer:
// connection, TLS or time-out failure, a transfer broken off after its status, the deadline of
// Kind passed, an answer over MaxResponseBytes; ErrorText tells which, and no body is kept).
class THTTPCOMWrapper
{
public:
    explicit THTTPCOMWrapper(const QString &userAgent);
    ~THTTPCOMWrapper();
    THTTPCOMWrapper(const THTTPCOMWrapper &) = delete;
    THTTPCOMWrapper &operator=(const THTTPCOMWrapper &) = delete;

    void CleanSlate();
    int Send();

    QString URL, Username, Password, UserAgent;
    QByteArray RequestBody;
    QMap<QString, QString> Headers; // an empty value sends no such header
    TCheckTerminatedFunction OnCheckTerminated;
    TRequestKind Kind = TRequestKind::Query;
    qint64 MaxResponseBytes = DefaultMaxResponseBytes;

    // A reply larger than this is not a document of ours; it is dropped as a failure.
    static constexpr qint64 DefaultMaxResponseBytes = 256ll * 1024 * 1024;

    const QString &HTTPMethod() const { return FHTTPMethod; }
    void SetHTTPMethod(const QString &value); // throws Exception("Invalid HTTP Method: 'put'")

    bool Finished() const { return FFinished; }
    int Status() const { return FStatus; }
    const QString &StatusText() const { return FStatusText; }
    const QByteArray &ResponseStream() const { return FResponse; }
    QString ResponseText() const { return QString::fromUtf8(FResponse); }
    const QString &ErrorText() const { return FErrorText; }

private:
    QString FHTTPMethod = QStringLiteral("GET");
    bool FFinished = false;
    int FStatus = 0;
    QString FStatusText;
    QByteArray FResponse;
    QString FErrorText;
};

enum TParamsType { hptNone, hptPost, hptGet };

struct THTTPSThreadResult
{
    bool Success = false;
    bool ServerContacted = false;
    int Status = 0;
    QString StatusText;
    void SetSuccess()
    {
        Success = true;
        ServerContacted = true;
        Status = 200;
        StatusText = QStringLiteral("OK");
    }
};

// One request on a worker thread. The owner sets the properties, starts it, and reads Result,
// ResultStream and DetailedResult once HTTPSDone arrived (a queued signal on the owner's thread,
// emitted in every case). Destroying it gives the request up and waits for the thread to end.
class THTTPSThread : public QThread
{
    Q_OBJECT
public:
    explicit THTTPSThread(QObject *parent = nullptr);
    ~THTTPSThread() override;

    void SetParamsType(TParamsType value); // settable once
    TParamsType ParamsType() const { return FParamsType; }
    QString URL, ContentType, Username, Password;
    QByteArray ParamsString;
    TRequestKind Kind = TRequestKind::Query;
    qint64 MaxResponseBytes = THTTPCOMWrapper::DefaultMaxResponseBytes;
    // Reads a 2xx answer on the worker thread, so that a large one never holds the owner's
    // window; gives the error to show, "" for a good answer. Its text is in ReplyError.
    std::function<QString(const QByteArray &)> CheckReply;

    void Terminate() { FTerminated = true; }
    bool Terminated() const { return FTerminated; }

    bool Result() const;
    int ReturnValue() const;
    const QByteArray &ResultStream() const { return FResultStream; }
    const THTTPSThreadResult &DetailedResult() const { return FDetailedResult; }
    const QString &ReplyError() const { return FReplyError; }

signals:
    void HTTPSDone(int returnValue, shell::THTTPSThread *thread);

protected:
    void run() override;

private:
    void EndWith(int code);

    TParamsType FParamsType = hptNone;
    std::atomic<bool> FTerminated = false;
    mutable QMutex FLock; // guards FResult and FReturnValue
    bool FResult = false;
    int FReturnValue = 0;
    QByteArray FResultStream;
    THTTPSThreadResult FDetailedResult;
    QString FReplyError;
};

} // namespace shell
