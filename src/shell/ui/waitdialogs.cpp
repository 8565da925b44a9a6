/*
 * Runs one HTTP request on a worker thread behind a modal waiting window and turns the outcome
 * into a return value or an error message. A derived dialog fills in the thread's fields and calls
 * RunRequest, which blocks in exec(); showing the window queues the thread's start, and the
 * thread's HTTPSDone signal closes the window again. Only then are the reply and its errors read
 * from the thread. FStarted and FDone are never reset, so one dialog object serves one request.
 */
#include "shell/ui/waitdialogs.h"

#include "framework/usermessages.h"
#include "shell/services/companyextract.h"
#include "shell/services/creationdocument.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace shell {

TfrmHTTPWait::TfrmHTTPWait(const QString &labelText, QWidget *parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , FThread(std::make_unique<THTTPSThread>())
{
    setWindowTitle(ApplicationTitle());
    setModal(true);
    setFixedSize(207, 49);
    setCursor(Qt::WaitCursor);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(labelText, this);
    label->setAlignment(Qt::AlignCenter);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    layout->addWidget(label);
    FThread->SetParamsType(hptPost);
    // The queued connection runs the handler in the dialog's thread, from the event loop of
    // exec(), so FDone and the window are not touched from the worker.
    connect(
        FThread.get(), &THTTPSThread::HTTPSDone, this,
        [this](int, THTTPSThread *thread) {
            if (thread != FThread.get())
                return;
            // Set before done(), so that a close event from here on is accepted and RunRequest
            // sees a finished request.
            FDone = true;
            done(QDialog::Accepted);
        },
        Qt::QueuedConnection);
}

TfrmHTTPWait::~TfrmHTTPWait() = default;

bool TfrmHTTPWait::RunRequest()
{
    // The fixed size set in the constructor makes rect() final before the window is shown, so it
    // can be centred here.
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    exec();
    // Result() counts only if the thread has reported; an exec() that ended otherwise gives false.
    return FDone && FThread->Result();
}

void TfrmHTTPWait::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The start is queued, so the window is on the screen before the request may end.
    if (!FStarted) {
        // A window can be shown more than once; the flag keeps a later show event from starting
        // the thread again.
        FStarted = true;
        QMetaObject::invokeMethod(
            this, [this] { FThread->start(); }, Qt::QueuedConnection);
    }
}

void TfrmHTTPWait::closeEvent(QCloseEvent *event)
{
    if (!FDone)
        event->ignore();
}

// --- TfrmDownloadWait ----------------------------------------------------------------------

TfrmDownloadWait::TfrmDownloadWait(QWidget *parent)
    : TfrmHTTPWait(u"Letöltés folyamatban..."_s, parent)
{}

bool TfrmDownloadWait::Post(const char *path, const QString &postData, TRequestKind kind,
                            qint64 maxBytes, QString (*check)(const QByteArray &))
{
    Thread().URL = ProductServerURL(path);
    Thread().ParamsString = postData.toLatin1(); // already percent-encoded
    Thread().Kind = kind;
    Thread().MaxResponseBytes = maxBytes;
    Thread().CheckReply = check;
    if (!RunRequest()) {
        ShowDatabaseConnectionFailed();
        return false;
    }
    // The request itself succeeded, but CheckReply can still refuse its content; an empty text
    // means accepted.
    if (!Thread().ReplyError().isEmpty()) {
        ShowError(Thread().ReplyError());
        return false;
    }
    return true;
}

bool TfrmDownloadWait::DownloadSectionList(QByteArray &sectionsStream, const QString &postData)
{
    if (!Post(SectionListPath, postData, TRequestKind::Query, MaxSectionListBytes,
              CheckSectionListReply))
        return false;
    sectionsStream = Thread().ResultStream();
    return true;
}

bool TfrmDownloadWait::DownloadPriceOffer(QString &commID, QString &balanceInfo,
                                          const QString &postData)
{
    // Post takes a plain function pointer, so this lambda can capture nothing: it parses into
    // locals, returns only the error text, and leaves commID and balanceInfo untouched when Post
    // fails.
    if (!Post(PriceOfferPath, postData, TRequestKind::Query, MaxSectionListBytes,
              [](const QByteArray &reply) {
                  QString id, text;
                  return CheckPriceOfferReply(reply, id, text);
              }))
        return false;
    // A small answer, read again for its fields.
    CheckPriceOfferReply(Thread().ResultStream(), commID, balanceInfo);
    return true;
}

bool TfrmDownloadWait::DownloadFirmDataToStream(QByteArray &stream, const QString &postData)
{
    if (!Post(ExtractPath, postData, TRequestKind::Download, MaxExtractBytes, CheckExtractReply))
        return false;
    stream = Thread().ResultStream();
    return true;
}

// --- TfrmUploadWait ------------------------------------------------------------------------

TfrmUploadWait::TfrmUploadWait(QWidget *parent)
    : TfrmHTTPWait(u"Feltöltés folyamatban..."_s, parent)
{}

bool TfrmUploadWait::UploadLODocument(const QString &documentText)
{
    Thread().URL = CreationDocumentURL();
    Thread().ContentType = u"application/xml"_s;
    Thread().ParamsString = documentText.toUtf8();
    Thread().Kind = TRequestKind::Upload;
    Thread().MaxResponseBytes = MaxPDFBytes;
    if (!RunRequest()) {
        ShowUploadFailed(UploadFailureReason(Thread().DetailedResult(), Thread().ResultStream()));
        return false;
    }
    // A successful status is not enough: a reply that does not look like a PDF also counts as a
    // failed upload.
    if (!LooksLikePDF(Thread().ResultStream())) {
        ShowUploadFailed(NotAPDFReason());
        return false;
    }
    return true;
}

} // namespace shell

#include "moc_waitdialogs.cpp"
