#pragma once

#include "shell/services/httptransport.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <memory>

class QLabel;

namespace shell {

// A small modal window that runs one request: the request starts once the window shows and the
// window closes itself when the request's thread reports, whatever the outcome. The user cannot
// close it (no close button, Esc ignored).
class TfrmHTTPWait : public QDialog
{
    Q_OBJECT
public:
    TfrmHTTPWait(const QString &labelText, QWidget *parent);
    ~TfrmHTTPWait() override; // frees the thread, waiting for it

    THTTPSThread &Thread() { return *FThread; }
    // Shows the window modally until the request ended; true when it ended with a 2xx status.
    bool RunRequest();

    void reject() override {} // Esc and the window manager's close do nothing

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<THTTPSThread> FThread;
    bool FStarted = false;
    bool FDone = false;
};

// The product-server requests of the company-extract download. Each shows its own error and
// returns false on failure.
class TfrmDownloadWait : public TfrmHTTPWait
{
    Q_OBJECT
public:
    explicit TfrmDownloadWait(QWidget *parent);
    bool DownloadSectionList(QByteArray &sectionsStream, const QString &postData);
    bool DownloadPriceOffer(QString &commID, QString &balanceInfo, const QString &postData);
    bool DownloadFirmDataToStream(QByteArray &stream, const QString &postData);

private:
    // The reply is checked on the request's thread. false: ShowDatabaseConnectionFailed, or the
    // check's error shown.
    bool Post(const char *path, const QString &postData, TRequestKind kind, qint64 maxBytes,
              QString (*check)(const QByteArray &));
};

// The founding-document upload to the creation-document service.
class TfrmUploadWait : public TfrmHTTPWait
{
    Q_OBJECT
public:
    explicit TfrmUploadWait(QWidget *parent);
    // true with a PDF in ResponseBody; otherwise the failure was shown.
    bool UploadLODocument(const QString &documentText);
    const QByteArray &ResponseBody() { return Thread().ResultStream(); }
};

} // namespace shell
