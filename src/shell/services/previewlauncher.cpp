/*
 * Shows a document in the browser by transforming it to HTML and serving the page from a
 * short-lived local HTTP server. PreviewDocument makes the page, starts the timer and the server,
 * then has the opener open the address. When the page has been taken, the server's queued Finished
 * shortens the timer to 1 ms, and the tick frees the server; without a fetch the tick comes after
 * 30 seconds. FPreviewServer doubles as the busy flag, so each way out has to pass through
 * FreeServer.
 */
#include "shell/services/previewlauncher.h"

#include "framework/exception.h"
#include "framework/resourceloader.h"
#include "framework/usermessages.h"
#include "framework/xml/dom.h"
#include "framework/xml/xslttransform.h"
#include "shell/services/shellopener.h"

#include <QRandomGenerator>
#include <QTcpSocket>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

constexpr qsizetype maxRequestHeadBytes = 64 * 1024;

QString randomToken()
{
    // Two 64-bit words from the operating system's generator make 16 bytes, or 32 hex digits.
    quint64 words[2];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex());
}

} // namespace

// --- TPreviewServer ------------------------------------------------------------------------

TPreviewServer::TPreviewServer(QObject *parent)
    : QTcpServer(parent)
{
    connect(this, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = nextPendingConnection()) {
            // Each connection has its own buffer, because a request head may arrive in pieces over
            // several readyRead signals. The lambda's shared pointer keeps it alive as long as the
            // connection to the signal.
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, this,
                    [this, socket, buffer] { Serve(socket, *buffer); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

TPreviewServer::~TPreviewServer()
{
    close();
}

bool TPreviewServer::AddContent(const QString &path, const TContentObject &content)
{
    // Keys start with '/', as request targets do, so "a" and "/a" are the same entry.
    const QString key = path.startsWith(u'/') ? path : u'/' + path;
    if (FContentDictionary.contains(key))
        return false;
    FContentDictionary.insert(key, content);
    return true;
}

bool TPreviewServer::WaitsForContent() const
{
    // Served entries have been taken out of the dictionary, so one that is still here and not
    // optional has not been fetched yet.
    for (const TContentObject &content : FContentDictionary)
        if (!content.FOptional)
            return true;
    return false;
}

bool TPreviewServer::Start()
{
    if (!WaitsForContent()) {
        MarkFinished();
        return true;
    }
    if (isListening())
        return true;
    for (int attempt = 0; attempt < 10; ++attempt) {
        // bounded(64510) yields 0 to 64509, hence ports 1025 to 65534. A port already in use makes
        // listen() fail and the next attempt draws another.
        const quint16 port = PortChooser
                                 ? PortChooser()
                                 : quint16(QRandomGenerator::global()->bounded(64510) + 1025);
        if (listen(QHostAddress::LocalHost, port))
            return true;
    }
    return false;
}

void TPreviewServer::MarkFinished()
{
    // Later requests on an open connection find nothing to wait for either and come here again;
    // the flag keeps Finished to a single emission.
    if (FFinished)
        return;
    FFinished = true;
    // The owner frees the server: never from within the request being answered.
    QMetaObject::invokeMethod(this, &TPreviewServer::Finished, Qt::QueuedConnection);
}

void TPreviewServer::Serve(QTcpSocket *socket, QByteArray &buffer)
{
    buffer += socket->readAll();
    // One read may bring several requests, so the loop answers each complete head and leaves an
    // unfinished rest in the buffer for the next call.
    for (;;) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            // Limits what a client can make the server hold by never sending the blank line that
            // ends a head.
            if (buffer.size() > maxRequestHeadBytes)
                socket->abort();
            return;
        }
        const QByteArray head = buffer.left(end);
        buffer.remove(0, end + 4);
        // The request line, the whole head when no header lines follow it.
        const qsizetype lineEnd = head.indexOf("\r\n");
        // "GET /ab/?x=1 HTTP/1.1" splits into three parts, and the target is then cut to "/ab/".
        // With parts missing, value() gives an empty array, which matches no key and ends in a
        // 404.
        const QList<QByteArray> requestLine = (lineEnd < 0 ? head : head.left(lineEnd)).split(' ');
        const QByteArray method = requestLine.value(0);
        QByteArray target = requestLine.value(1);
        if (const qsizetype mark = target.indexOf('?'); mark >= 0)
            target.truncate(mark);
        const QString path = QString::fromUtf8(target);

        QByteArray response;
        if (method == "GET" && FContentDictionary.contains(path)) {
            // take() removes the entry, which is what makes a second GET of the same path get a
            // 404.
            const TContentObject content = FContentDictionary.take(path);
            response = "HTTP/1.1 200 OK\r\nContent-Type: " + content.FContentType.toLatin1() +
                       "; charset=" + content.FCharSet.toLatin1() +
                       "\r\nCache-Control: no-store\r\nContent-Length: " +
                       QByteArray::number(content.FContent.size()) + "\r\n\r\n" + content.FContent;
        } else {
            response = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
        }
        socket->write(response);
        // The response just written still goes out, since disconnectFromHost() waits for pending
        // data before closing.
        if (method != "GET") {
            // A request with a body is none of ours: the rest of the stream is not read.
            socket->disconnectFromHost();
            return;
        }
        if (!WaitsForContent())
            MarkFinished();
    }
}

// --- TPreviewLauncher ----------------------------------------------------------------------

TPreviewLauncher::TPreviewLauncher(IShellOpener *opener, QObject *parent)
    : QObject(parent)
    , FOpener(opener)
{
    FTimer.setSingleShot(false);
    connect(&FTimer, &QTimer::timeout, this, &TPreviewLauncher::TimerTick);
    // A browser that gives up after the opener's wait: the user hears it, and the command comes
    // back at once instead of after the 30 seconds.
    if (FOpener) {
        // The handler is held by the opener, which may outlive this launcher; the guarded pointer
        // turns null when the launcher is destroyed.
        const QPointer<TPreviewLauncher> self(this);
        // The URL is compared because a late report may concern an earlier preview, and that must
        // not end the current one.
        FOpener->SetOnLateFailure([self](const QUrl &url) {
            if (!self || !self->FPreviewServer || url != QUrl(self->FPreviewURL))
                return;
            // Freed before the message, so the preview command is already available while the user
            // reads it.
            self->FreeServer();
            ShowError(u"Az előnézet nem jeleníthető meg, mert a webböngésző hibával állt le. "
                      u"Kérjük, próbálja újra, vagy állítson be másik alapértelmezett "
                      u"webböngészőt."_s);
        });
    }
}

TPreviewLauncher::~TPreviewLauncher() = default;

void TPreviewLauncher::AvailableChanged()
{
    if (FOnAvailableChanged)
        FOnAvailableChanged();
}

void TPreviewLauncher::PreviewDocument(const xml::Document &document, const QString &resourceName)
{
    if (FPreviewServer)
        return;
    // The page is made here: a browser without XSLT (or about to drop it) shows it all the same.
    QByteArray stylesheet, page;
    // Done before the server and timer exist, so a failed transform has nothing to clean up.
    try {
        stylesheet = ReadResource(resourceName);
        page = PreviewTransform ? PreviewTransform(document.toBytes(), stylesheet)
                                : xml::TransformToHtml(document.toBytes(), stylesheet);
    } catch (const Exception &error) {
        ShowError(error.Message());
        return;
    } catch (const std::exception &) {
        ShowError(u"Az előnézet nem készíthető el."_s);
        return;
    }
    // The interval is set each time because a finished preview leaves it at 1 ms.
    FTimer.setInterval(30000);
    FTimer.start();
    FPreviewServer = std::make_unique<TPreviewServer>();
    FPreviewServer->PortChooser = PortChooser;
    // Must follow the creation of the server, since Available() is judged by that pointer.
    AvailableChanged();
    connect(FPreviewServer.get(), &TPreviewServer::Finished, this, [this] {
        // The server is not freed right here because this runs inside its own signal; the
        // restarted timer does it from a separate event.
        FTimer.setInterval(1);
        FTimer.start();
    });

    // A random folder: no other local program can guess where the request is served.
    const QString folder = u'/' + randomToken() + u'/';
    // The page sits at the folder's own path, so a relative stylesheet reference resolves to the
    // entry below. That entry is optional, as a browser showing the finished HTML may never ask
    // for it.
    FPreviewServer->AddContent(folder, {u"text/html"_s, u"utf-8"_s, page});
    FPreviewServer->AddContent(folder + resourceName,
                               {u"text/xsl"_s, u"utf-8"_s, stylesheet, /*optional*/ true});
    if (!FPreviewServer->Start()) {
        ShowError(u"Az előnézet nem indítható: nem sikerült helyi hálózati portot nyitni."_s);
        FreeServer();
        return;
    }
    // Built only after Start(), when the bound port is known.
    FPreviewURL = u"http://127.0.0.1:%1%2"_s.arg(FPreviewServer->serverPort()).arg(folder);
    // Without a browser nobody will fetch the page: the user hears why, and the command comes
    // back at once instead of after the 30 seconds.
    if (!FOpener || !FOpener->OpenURL(QUrl(FPreviewURL))) {
        FreeServer();
        ShowError(u"Az előnézet nem jeleníthető meg, mert nem sikerült webböngészőt indítani. "
                  u"Kérjük, telepítsen egy webböngészőt, vagy állítsa be az alapértelmezettet."_s);
    }
}

void TPreviewLauncher::TimerTick()
{
    FreeServer();
}

void TPreviewLauncher::FreeServer()
{
    // Stopped even when there is no server, as the timer repeats until told otherwise.
    FTimer.stop();
    if (!FPreviewServer)
        return;
    FPreviewServer.reset();
    FPreviewURL.clear();
    // Called last, so a handler that asks Available() already gets true. The early return above
    // keeps a repeated call from notifying twice.
    AvailableChanged();
}

} // namespace shell

#include "moc_previewlauncher.cpp"
