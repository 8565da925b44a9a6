/*
 * Listens on a local port, parses each request out of the bytes received, records it and sends
 * back what the test's handler decides, including stalled, cut and trickled answers. The server
 * and its sockets live on FThread, and the constructor and destructor reach them through blocking
 * calls run on FContext. The request list is shared between the two threads under FLock, while the
 * port is fixed before the constructor returns. The separate deadline guard changes the client's
 * limits for a scope and puts the former ones back.
 */
#pragma once

// A scripted HTTP(S) server on 127.0.0.1 for the online-service tests. It runs on a thread of its
// own, so a test may block in a request on its own thread, and records every request it read.

#include "shell/services/httptransport.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

class FakeHttpServer
{
public:
    struct Request
    {
        QByteArray method, path, query;       // the query without its "?"
        QMap<QByteArray, QByteArray> headers; // names lower-cased
        QByteArray body;
    };
    struct Reply
    {
        int status = 200;
        QByteArray reason = "OK";
        QByteArray body;
        QByteArray contentType = "text/plain";
        bool stall = false; // read the request, never answer
        // Misbehaving transfers, each announcing the whole body's length: the connection closed
        // after the first cutAfter bytes of the body; the body sent a byte every trickleMs.
        qsizetype cutAfter = -1;
        int trickleMs = 0;
    };
    using Handler = std::function<Reply(const Request &)>;

    // The TLS configuration is read only inside the blocking call below, so the caller's object
    // need not outlive the constructor.
    explicit FakeHttpServer(Handler handler, const QSslConfiguration *tls = nullptr)
        : FHandler(std::move(handler))
    {
        // Moved first, so that the call below runs in FThread's event loop and the server, created
        // there as a child of FContext, belongs to that thread.
        FContext->moveToThread(&FThread);
        FThread.start();
        QMetaObject::invokeMethod(
            FContext.get(),
            [this, tls] {
                if (tls) {
                    auto *server = new QSslServer(FContext.get());
                    server->setSslConfiguration(*tls);
                    server->setHandshakeTimeout(5000);
                    FServer = server;
                } else {
                    FServer = new QTcpServer(FContext.get());
                }
                // Port 0 lets the system pick a free port, so several servers can run side by
                // side; serverPort tells which one it was.
                FServer->listen(QHostAddress::LocalHost, 0);
                FPort = FServer->serverPort();
                // For a QSslServer this signal comes after the handshake, when the socket is ready
                // to carry decrypted data.
                QObject::connect(FServer, &QTcpServer::pendingConnectionAvailable, FServer,
                                 [this] { acceptAll(); });
            },
            Qt::BlockingQueuedConnection);
    }

    ~FakeHttpServer()
    {
        // The server must die on its own thread, and its sockets go with it as children. This has
        // to precede quit, since a blocking call to a thread without a running loop would never
        // return. FContext is freed last, once the thread has ended.
        QMetaObject::invokeMethod(
            FContext.get(), [this] { delete FServer; }, Qt::BlockingQueuedConnection);
        FThread.quit();
        FThread.wait();
        FContext.reset();
    }

    quint16 port() const { return FPort; }
    QString base(const char *scheme = "http") const
    {
        return QStringLiteral("%1://127.0.0.1:%2").arg(QLatin1String(scheme)).arg(FPort);
    }
    QString authority() const { return QStringLiteral("127.0.0.1:%1").arg(FPort); }
    QList<Request> requests() const
    {
        // The list is copied under the lock, so the caller's copy stays still while the server
        // goes on appending.
        QMutexLocker locker(&FLock);
        return FRequests;
    }

    // A port on 127.0.0.1 where nothing listens.
    static quint16 closedPort()
    {
        // Binds to a port the system reports as free and releases it at once, so that a connection
        // there is refused.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        return port;
    }

private:
    void acceptAll()
    {
        while (QTcpSocket *socket = FServer->nextPendingConnection()) {
            // Holds a request that arrives in pieces between reads. The lambda shares ownership,
            // so the buffer lasts as long as the socket's connection to it.
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                serve(socket, *buffer);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // Data that came before readyRead was connected would raise no new signal by itself,
            // and the request would wait for bytes that may never follow.
            if (socket->bytesAvailable() > 0) {
                buffer->append(socket->readAll());
                serve(socket, *buffer);
            }
        }
    }

    // Answers every complete request in the buffer (a keep-alive connection may carry several).
    void serve(QTcpSocket *socket, QByteArray &buffer)
    {
        for (;;) {
            // No blank line yet means the headers are incomplete; the bytes stay buffered for the
            // next read.
            const qsizetype end = buffer.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            Request request;
            // Splitting at the line feed leaves a carriage return, which trimmed removes. "GET
            // /c?q=a+b HTTP/1.1" gives the method GET, the path /c and the query q=a+b, none of
            // them percent-decoded.
            const QList<QByteArray> lines = buffer.left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            const QByteArray target = first.value(1);
            const qsizetype mark = target.indexOf('?');
            request.path = mark < 0 ? target : target.left(mark);
            request.query = mark < 0 ? QByteArray() : target.mid(mark + 1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                           lines[i].mid(colon + 1).trimmed());
            }
            // A missing length counts as 0. With the headers ending at 100 and a length of 8, the
            // request needs 100 + 4 + 8 = 112 bytes; until then nothing is removed, and the next
            // read parses it from the start again.
            const qsizetype length = request.headers.value("content-length", "0").toLongLong();
            if (buffer.size() < end + 4 + length)
                return;
            request.body = buffer.mid(end + 4, length);
            buffer.remove(0, end + 4 + length);
            {
                // Recorded before the handler runs, so that a test can see a stalled request too.
                // The lock is released first, so a slow handler does not hold up requests().
                QMutexLocker locker(&FLock);
                FRequests.append(request);
            }
            // Runs on FThread, not on the test's thread, which matters for whatever the handler
            // captures.
            const Reply reply = FHandler(request);
            if (reply.stall)
                return;
            const QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' +
                                    reply.reason + "\r\nContent-Type: " + reply.contentType +
                                    "\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
                                    "\r\n\r\n";
            if (reply.cutAfter >= 0) {
                // The head still announces the full length, which lets the client notice the
                // shortfall. disconnectFromHost closes only after the pending bytes are written.
                socket->write(head + reply.body.left(reply.cutAfter));
                socket->disconnectFromHost();
                return;
            }
            if (reply.trickleMs > 0) {
                socket->write(head);
                // A child of the socket, so it stops when the connection goes. The first byte
                // comes after one interval, not at once: with 5000 ms the client sees only the
                // head for five seconds.
                auto *timer = new QTimer(socket);
                QObject::connect(timer, &QTimer::timeout, socket,
                                 [socket, rest = reply.body]() mutable {
                                     if (!rest.isEmpty())
                                         socket->write(rest.first(1));
                                     rest.remove(0, 1);
                                 });
                timer->start(reply.trickleMs);
                return;
            }
            socket->write(head + reply.body);
        }
    }

    Handler FHandler;
    QThread FThread;
    std::unique_ptr<QObject> FContext = std::make_unique<QObject>();
    QTcpServer *FServer = nullptr; // owned by FContext, lives on FThread
    quint16 FPort = 0;
    mutable QMutex FLock;
    QList<Request> FRequests;
};

// Every request's deadline shortened for a test's scope, so that a trickling server is given up
// in about a second.
class ShortRequestDeadlines
{
public:
    // Each kind's former value is saved before it is overwritten. Nested guards unwind properly,
    // as the inner one is destroyed first.
    explicit ShortRequestDeadlines(int ms)
    {
        for (int i = 0; i < kinds; ++i) {
            FOld[i] = shell::RequestDeadlineMs(shell::TRequestKind(i));
            shell::SetRequestDeadlineMs(shell::TRequestKind(i), ms);
        }
    }
    ~ShortRequestDeadlines()
    {
        for (int i = 0; i < kinds; ++i)
            shell::SetRequestDeadlineMs(shell::TRequestKind(i), FOld[i]);
    }
    ShortRequestDeadlines(const ShortRequestDeadlines &) = delete;
    ShortRequestDeadlines &operator=(const ShortRequestDeadlines &) = delete;

private:
    // Relies on the kinds running from 0 up to Installer; one added after it would keep its normal
    // deadline.
    static constexpr int kinds = int(shell::TRequestKind::Installer) + 1;
    int FOld[kinds] = {};
};
