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

// One servable document.
struct TContentObject
{
    QString FContentType;
    QString FCharSet;
    QByteArray FContent;
};

// A tiny HTTP server on 127.0.0.1, on the GUI thread, that serves each of its documents once,
// to the first GET of its path, and answers 404 to everything else. Finished (queued) follows
// the last document served.
class TPreviewServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit TPreviewServer(QObject *parent = nullptr);
    ~TPreviewServer() override;

    // false (nothing added) when the path is already present.
    bool AddContent(const QString &path, const TContentObject &content);
    // The resource is read through the program's resource loader (a ".z" one inflated); false
    // when it is missing or damaged.
    bool AddContentFromZResource(const QString &path, const QString &contentType,
                                 const QString &resourceName, const QString &charSet);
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
    QHash<QString, TContentObject> FContentDictionary;
};

// The main window's preview launcher: serves the document and its stylesheet under a random path
// and opens the browser there. The server lives until both were fetched or 30 seconds passed.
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

    // Seams for tests: the ports offered to new servers, the one timer and its tick.
    std::function<quint16()> PortChooser;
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
