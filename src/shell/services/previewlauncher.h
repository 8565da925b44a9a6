#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTimer>

#include <functional>
#include <memory>

namespace xml {
class Document;
}

namespace shell {

class IShellOpener;

// What the main window holds to show a request in the browser. It enables its preview command
// only while Available.
class IPreviewLauncher
{
public:
    virtual ~IPreviewLauncher() = default;
    // Shows the document, whose stylesheet reference is the relative "Stylesheet", with the
    // program resource resourceName as its stylesheet. Does nothing while a preview runs.
    virtual void PreviewDocument(const xml::Document &document, const QString &resourceName) = 0;
    virtual bool Available() const = 0;
    // Called whenever a preview starts or its server is freed.
    virtual void SetOnAvailableChanged(std::function<void()> handler) = 0;
};

// One servable document. An optional one is served while the server runs but is not waited for.
struct TContentObject
{
    QString FContentType;
    QString FCharSet;
    QByteArray FContent;
    bool FOptional = false;
};

// A tiny HTTP server on 127.0.0.1, on the GUI thread, that serves each of its documents once,
// to the first GET of its path, and answers 404 to everything else. Finished (queued) follows
// the last of its documents that are not optional.
class TPreviewServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit TPreviewServer(QObject *parent = nullptr);
    ~TPreviewServer() override;

    // false (nothing added) when the path is already present.
    bool AddContent(const QString &path, const TContentObject &content);
    // Listens on 127.0.0.1 at the first of up to 10 ports offered by the chooser that binds.
    // With no documents, finished at once and nothing listens. false when no port could be bound.
    bool Start();
    std::function<quint16()> PortChooser; // default: random, 1025 to 65534
    bool FFinished = false;

signals:
    void Finished();

private:
    void Serve(QTcpSocket *socket, QByteArray &buffer);
    void MarkFinished();
    bool WaitsForContent() const;
    QHash<QString, TContentObject> FContentDictionary;
};

// The main window's preview launcher: turns the document into an HTML page with its stylesheet
// (PreviewTransform) and serves the page under a random path, the stylesheet beside it for a
// browser that asks, and opens the browser there. The server lives until the page was fetched or
// 30 seconds passed; it goes at once, with a message, when no browser could be started.
class TPreviewLauncher : public QObject, public IPreviewLauncher
{
    Q_OBJECT
public:
    explicit TPreviewLauncher(IShellOpener *opener, QObject *parent = nullptr);
    ~TPreviewLauncher() override;

    void PreviewDocument(const xml::Document &document, const QString &resourceName) override;
    bool Available() const override { return !FPreviewServer; }
    void SetOnAvailableChanged(std::function<void()> handler) override
    {
        FOnAvailableChanged = std::move(handler);
    }

    // Seams for tests: the ports offered to new servers, the one timer and its tick, and the
    // transform (default TransformToHtml).
    std::function<quint16()> PortChooser;
    std::function<QByteArray(const QByteArray &document, const QByteArray &stylesheet)>
        PreviewTransform;
    QTimer &Timer() { return FTimer; }
    void TimerTick();
    TPreviewServer *PreviewServer() const { return FPreviewServer.get(); }
    QString PreviewURL() const { return FPreviewURL; }

private:
    void FreeServer();
    void AvailableChanged();

    IShellOpener *FOpener; // Not owned
    std::unique_ptr<TPreviewServer> FPreviewServer;
    QTimer FTimer;
    QString FPreviewURL;
    std::function<void()> FOnAvailableChanged;
};

} // namespace shell
