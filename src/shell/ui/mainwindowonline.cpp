// The main window's update check, save reminder, browser preview, PDF export and online commands.

#include "shell/ui/mainwindow.h"

#include "framework/controls/ky4flasher.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/safefile.h"
#include "framework/usermessages.h"
#include "framework/verstring.h"
#include "request/view/requestview.h"
#include "shell/services/clientbase.h"
#include "shell/services/mrufiles.h"
#include "shell/services/previewlauncher.h"
#include "shell/services/shellopener.h"
#include "shell/services/storedsettings.h"
#include "shell/ui/clientbasedialogs.h"
#include "shell/ui/downloadcompanyextract.h"
#include "shell/ui/frmclientbasewarning.h"
#include "shell/ui/frmlawyerhandling.h"
#include "shell/ui/generatepdf.h"
#include "shell/ui/mrumenu.h"
#include "shell/ui/visualdocument.h"

using namespace Qt::StringLiterals;

namespace shell {

void TForm1::CreateOnlineServices()
{
    TUpdateCheckCycle::TContext context;
    context.Settings = &GlobalSettings();
    context.Poster = &FDelayedPoster;
    context.NoticeReceiver = this;
    // Read from the action at each call, so switching the option takes effect without building the
    // cycle again.
    context.AutoUpdate = [this] { return FAutoUpdate->isChecked(); };
    context.RefreshBanner = [this] { RefreshSaveWarningBanner(); };
    // Runs after the defaults are filled in, so it can replace any of them, and before the context
    // is moved into the cycle.
    if (FServices.UpdateCheckSetup)
        FServices.UpdateCheckSetup(context);
    FUpdateCheck = std::make_unique<TUpdateCheckCycle>(std::move(context));

    FPreviewLauncher = std::make_unique<TPreviewLauncher>(FShellOpener.get());
    FPreviewLauncher->SetOnAvailableChanged([this] { UpdateWebPreviewAction(); });
    // The callback reports later changes only; this call sets the action's first state.
    UpdateWebPreviewAction();
}

void TForm1::WMCheckForUpdate()
{
    // The check is skipped when the cycle has not been created yet or the window is already
    // closing.
    if (FUpdateCheck && !FExiting)
        FUpdateCheck->CheckForUpdate();
}

void TForm1::SaveTimerTick()
{
    FTopInfoPanel->SaveTimerTick();
}

void TForm1::RefreshSaveWarningBanner()
{
    FTopInfoPanel->RefreshSaveWarningBanner();
}

void TForm1::ActFileWebPreviewExecute()
{
    IDocumentView *view = CommandView(TViewCommand::WebPreview);
    // Availability is tested again here, so the command does nothing if the launcher cannot show a
    // preview, whatever state the action is in.
    if (!view || !FPreviewLauncher->Available())
        return;
    try {
        const std::unique_ptr<xml::Document> clean = view->WebPreviewDocument();
        // The view may return no document; the command then ends without a message.
        if (!clean)
            return;
        FPreviewLauncher->PreviewDocument(*clean, u"Stylesheet"_s);
    } catch (const Exception &error) {
        ShowError(error.Message());
    }
}

void TForm1::ActExportGeneratePDFExecute()
{
    IDocumentView *founding =
        FkyVisualDocument ? FkyVisualDocument->View(dkLétesítőOkirat) : nullptr;
    // The PDF is made from the file name, not from the document in memory, so an unsaved document,
    // or none at all, stops here.
    if (!founding || !founding->DocumentSaved()) {
        ShowSaveBeforePDF();
        return;
    }
    // Warnings and errors each need their own confirmation, and refusing ends the command; any
    // other state goes straight to the export.
    switch (founding->StoredState()) {
    case kysWarning:
        if (!ConfirmGenerateWithWarnings())
            return;
        break;
    case kysError:
        if (!ConfirmGenerateWithErrors())
            return;
        break;
    default:
        break;
    }
    GeneratePDFFromFoundingDocument(founding->Filename(), this,
                                    PDFSaveDialog(*FServices.FileChooser));
}

bool TForm1::ActOnlineSaveAsExecute()
{
    // Cancelling stores an empty name, so FOnlineSaveName serves both as the target and as the
    // sign that there is one.
    FOnlineSaveName = FServices.FileChooser->SaveFileName(this, u"XML dokumentumok (*.xml)"_s,
                                                          u".xml"_s, fdkCégkivonat, {});
    return !FOnlineSaveName.isEmpty();
}

void TForm1::ActOnlineDownloadExecute()
{
    QByteArray stream;
    // Cleared before the download, so that a failed or cancelled one cannot leave the name of an
    // earlier extract for ActOnlineNewExecute to import.
    FOnlineSaveName.clear();
    if (!DownloadCompanyExtract(stream, FLawyerDialog->LawyerName(), FLawyerDialog->KASZ(), this))
        return;
    // The download is never lost to a failed write: the save dialog comes back until the user
    // cancels it.
    for (;;) {
        // A folder the extract could not be written into is not the extracts' folder.
        TFileDialogChoiceScope choice(fdkCégkivonat);
        if (!ActOnlineSaveAsExecute())
            return;
        try {
            WriteFileAtomically(FOnlineSaveName, stream);
            // Reached only after a successful write. If the first folder fails and the second
            // works, the first round's scope ends without Keep and only the second choice is kept.
            choice.Keep();
            return;
        } catch (const EDiskFull &) {
            ShowDiskFull();
        } catch (const std::exception &) {
            ShowFileNotSaved();
        }
    }
}

void TForm1::ActOnlineNewExecute()
{
    {
        // The guarded pointer turns null if closing the notice deletes it, and deleting null does
        // nothing, so the notice is freed exactly once either way.
        QPointer<TfrmDownloadSaveWarning> notice =
            new TfrmDownloadSaveWarning(FShellOpener.get(), this);
        notice->setObjectName(u"frmDownloadSaveWarning"_s);
        ExecModal(notice);
        delete notice.data(); // when closing did not free it already
    }
    ActOnlineDownloadExecute();
    // An empty name means that the download did not succeed or the save dialog was cancelled, so
    // there is nothing to import.
    if (FOnlineSaveName.isEmpty())
        return;
    try {
        ActFileDoImport(FOnlineSaveName);
    } catch (const Exception &error) {
        // Only the import has failed at this point; the extract stays on disk under the chosen
        // name.
        ShowError(error.Message());
    }
}

} // namespace shell
