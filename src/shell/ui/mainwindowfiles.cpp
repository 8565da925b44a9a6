// The main window's document commands: new, open, import, save, print and close, through the
// workspace.

#include "shell/ui/mainwindow.h"

#include "shell/ui/extractimport.h"

#include "contract/ui/contracttemplateview.h"
#include "framework/check.h"
#include "framework/clock.h"
#include "framework/controls/ky4flasher.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/kydocumentservice.h"
#include "framework/safefile.h"
#include "framework/usermessages.h"
#include "framework/verstring.h"
#include "framework/xmlreading.h"
#include "request/view/requestview.h"
#include "request/view/savetimer.h"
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

#include <QLabel>
#include <QLayout>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace shell {

// Suspends EnableActions while a long document operation runs; always resumes.
class TForm1::TSuspendActions
{
public:
    explicit TSuspendActions(TForm1 &form)
        : FForm(form)
    {
        ++FForm.FActionsSuspended;
    }
    ~TSuspendActions() { --FForm.FActionsSuspended; }
    TSuspendActions(const TSuspendActions &) = delete;
    TSuspendActions &operator=(const TSuspendActions &) = delete;

private:
    TForm1 &FForm;
};

IRequestView *TForm1::RequestView() const
{
    return FkyVisualDocument ? FkyVisualDocument->RequestView() : nullptr;
}

IDocumentView *TForm1::CommandView(TViewCommand command) const
{
    return FkyVisualDocument ? FkyVisualDocument->CommandView(command) : nullptr;
}

bool TForm1::CreateVisualDocument()
{
    if (FkyVisualDocument)
        return false;
    FkyVisualDocument = new TkyVisualDocument(FServices.ViewFactory, FPanel1);
    FkyVisualDocument->setObjectName(u"kyVisualDocument"_s);
    FPanel1->layout()->addWidget(FkyVisualDocument);
    FkyVisualDocument->OnTabChanged = [this] { WorkspaceTabChanged(); };
    FkyVisualDocument->OnCommandsChanged = [this] { EnableActions(); };
    // Every request view imports extracts with the program's conversion; tests may replace it.
    if (!FExtractConversion)
        FExtractConversion =
            std::make_unique<TExtractConversion>([this](QDialog *d) { return ExecModal(d); });
    FkyVisualDocument->OnViewCreated = [this](IDocumentView *view) {
        if (auto *request = dynamic_cast<IRequestView *>(view))
            request->SetExtractConversion(FExtractConversion.get());
        if (FServices.OnViewCreated)
            FServices.OnViewCreated(view);
    };
    return true;
}

void TForm1::WorkspaceTabChanged()
{
    EnableActions();
}

void TForm1::FreeWorkspaceIfEmpty()
{
    if (FkyVisualDocument && !FkyVisualDocument->IsDocumentOpen()) {
        delete FkyVisualDocument;
        FkyVisualDocument = nullptr;
        FStartPage->setVisible(FShown);
    }
}

bool TForm1::PrepareSlot(TDocumentKind kind)
{
    if (!FkyVisualDocument)
        return CreateVisualDocument();
    return FkyVisualDocument->PrepareSlot(kind);
}

void TForm1::AddRecentFile(const QString &fileName)
{
    FMRUFiles->Add(fileName);
    try {
        FMRUFiles->SaveStore(StoredSettings::MRUFileName(), u"MRU"_s);
    } catch (const Exception &error) {
        ShowError(error.Message()); // the list holds for this session
    }
}

void TForm1::ConnectSaveTimer()
{
    if (IRequestView *view = RequestView())
        view->SaveTimer().OnTimer = [this] { SaveTimerTick(); };
}

static void showWorkspace(TkyVisualDocument *workspace, QWidget *startPage)
{
    workspace->show();
    startPage->hide();
}

void TForm1::NewRequest(TDocumentType type, TFirmTypeID code)
{
    bool lawyer = false;
    {
        TSuspendActions suspend(*this);
        if (!PrepareSlot(dkKérelem)) {
            FreeWorkspaceIfEmpty();
            return;
        }
        TNewDocument what;
        what.RequestType = type;
        what.FirmTypeID = code;
        FkyVisualDocument->NewDocument(dkKérelem, what);
        showWorkspace(FkyVisualDocument, FStartPage);
        lawyer = !LawyerNode().isNull();
    }
    EnableActions();
    if (lawyer)
        ActLawyerLoadExecute();
    if (IDocumentView *view = FkyVisualDocument ? FkyVisualDocument->View(dkKérelem) : nullptr)
        view->StoreCurrentXML();
    ConnectSaveTimer();
}

void TForm1::ÚjBejegyzés(TFirmTypeID code)
{
    NewRequest(dtRegistration, code);
}

void TForm1::ÚjVáltozás(TFirmTypeID code)
{
    NewRequest(dtChange, code);
}

void TForm1::ÚjCégnévfoglalás()
{
    NewRequest(dtReservation, 0);
}

void TForm1::ÚjLétesítőOkirat(TLOType type)
{
    {
        TSuspendActions suspend(*this);
        if (!PrepareSlot(dkLétesítőOkirat)) {
            FreeWorkspaceIfEmpty();
            EnableActions();
            return;
        }
        // A document that could not be made leaves nothing: its view is gone (it told the user
        // why), no saved state is stored, and an empty workspace goes too.
        TNewDocument what;
        what.FoundingType = type;
        if (!FkyVisualDocument->NewDocument(dkLétesítőOkirat, what)) {
            FreeWorkspaceIfEmpty();
        } else {
            showWorkspace(FkyVisualDocument, FStartPage);
            if (IDocumentView *view = FkyVisualDocument->View(dkLétesítőOkirat))
                view->StoreCurrentXML();
        }
    }
    EnableActions();
}

bool TForm1::OpenDocumentFile(TDocumentKind kind, const QString &fileName,
                              std::shared_ptr<xml::Document> dom)
{
    try {
        // The workspace closes what the file replaces only once the file has opened.
        if (!FkyVisualDocument)
            CreateVisualDocument();
        if (!FkyVisualDocument->OpenFile(kind, fileName, std::move(dom)))
            return false;
        // A contract template takes the chosen lawyer into its empty countersignature fields and
        // stays modified; the other views have no countersignature.
        if (!LawyerNode().isNull())
            if (auto *contract =
                    dynamic_cast<contract::IContractTemplateView *>(FkyVisualDocument->View(kind)))
                contract->FillCounterSigner(CounterSigner());
        showWorkspace(FkyVisualDocument, FStartPage);
        FkyVisualDocument->SetPrintTEAOR(FPrintTEAOR->isChecked());
        return true;
    } catch (...) {
        ShowFileDamaged();
        return false;
    }
}

TCounterSigner TForm1::CounterSigner() const
{
    TCounterSigner signer;
    signer.LawyerName = FLawyerDialog->LawyerName();
    signer.LawyerLocation = FLawyerDialog->Address();
    signer.CountersignLocation = FLawyerDialog->City().trimmed();
    // The date as the system's settings write it, from the program's clock.
    if (!signer.CountersignLocation.isEmpty())
        signer.CountersignDate =
            QLocale::system().toString(CurrentDateTime(), QLocale::ShortFormat);
    signer.LawyerID = FLawyerDialog->KASZ();
    return signer;
}

bool TForm1::ImportExtractFile(const QString &fileName, std::shared_ptr<xml::Document> extract)
{
    ShowExtractOpenedAsImport();
    return ActFileDoImport(fileName, std::move(extract));
}

void TForm1::ActFileOpenAccept(const QString &fileName)
{
    // The file is read and parsed once: its kind is told from the DOM that its view then loads, or
    // that the request's view imports when it is an extract.
    bool told = false;
    // An extract nested deeper than any file is read is no file the import can convert: it is
    // told so, as the import tells it, rather than as a damaged file.
    bool deepExtract = false;
    std::shared_ptr<xml::Document> dom = ReadFileToOpen(
        [&] {
            const QByteArray bytes =
                FServices.ReadFile ? FServices.ReadFile(fileName) : ReadRegularFile(fileName);
            try {
                return xml::Document::parse(bytes, DocumentReadOptions());
            } catch (const xml::ParseError &error) {
                deepExtract = error.Fault() == xml::ParseFault::TooDeep &&
                              GetDocumentKindOfFirstElement(bytes) == dkKiadmány;
                throw;
            }
        },
        told);
    if (told) {
        EnableActions();
        return;
    }
    TDocumentInformation info;
    try {
        if (dom)
            info = GetDocumentInformationFromXML(*dom);
    } catch (const std::exception &) {
        dom.reset();
        ClearDocumentInformation(info);
    }
    bool opened = false;
    const bool extract = info.DocumentKind == dkKiadmány;
    {
        TSuspendActions suspend(*this);
        if (TkyVisualDocument::SheetOf(info.DocumentKind) != TkyVisualDocument::NoSheet)
            opened = OpenDocumentFile(info.DocumentKind, fileName, std::move(dom));
        else if (deepExtract)
            ShowFileNotImportable();
        else if (!extract)
            ShowFileDamaged();
    }
    if (extract)
        opened = ImportExtractFile(fileName, std::move(dom));
    FreeWorkspaceIfEmpty();
    // Only a file that opened enters the recent files: a failed or cancelled open adds nothing.
    if (FkyVisualDocument) {
        if (opened)
            AddRecentFile(fileName);
        ConnectSaveTimer();
    }
    EnableActions();
}

bool TForm1::ActFileDoImport(const QString &fileName, std::shared_ptr<xml::Document> extract)
{
    bool lawyer = false;
    bool imported = false;
    FStatus0->setText(u"Dokumentum konvertálása..."_s);
    try {
        // The workspace closes the open request only once the extract has imported.
        if (!FkyVisualDocument)
            CreateVisualDocument();
        TSuspendActions suspend(*this);
        if (FkyVisualDocument->ImportFile(fileName, std::move(extract))) {
            imported = true;
            showWorkspace(FkyVisualDocument, FStartPage);
            lawyer = !LawyerNode().isNull();
            ConnectSaveTimer();
        }
    } catch (...) {
        FStatus0->clear();
        FreeWorkspaceIfEmpty();
        EnableActions();
        throw;
    }
    FStatus0->clear();
    FreeWorkspaceIfEmpty();
    EnableActions();
    if (lawyer)
        ActLawyerLoadExecute();
    return imported;
}

void TForm1::ActFileSaveExecute()
{
    EnableActions();
    if (FkyVisualDocument && FkyVisualDocument->SaveFile())
        AfterSave();
}

void TForm1::ActFileSaveAsExecute()
{
    RefreshSaveWarningBanner();
    EnableActions();
    if (FkyVisualDocument && FkyVisualDocument->SaveFileAs())
        AfterSave();
}

void TForm1::AfterSave()
{
    KY_CHECK(FkyVisualDocument, return );
    if (IDocumentView *view = FkyVisualDocument->ActiveView()) {
        AddRecentFile(view->Filename());
        RefreshSaveWarningBanner();
    }
}

void TForm1::ActFileBeforePrintExecute()
{
    EnableActions();
    if (!FkyVisualDocument)
        return;
    FkyVisualDocument->SetPrintTEAOR(FPrintTEAOR->isChecked());
    FkyVisualDocument->PrintActiveDocument();
}

void TForm1::ActFilePrintAPEHExecute()
{
    EnableActions();
    if (IDocumentView *view = CommandView(TViewCommand::PrintTaxDeclaration))
        view->PrintTaxDeclaration();
}

void TForm1::ActFileCloseExecute()
{
    if (FkyVisualDocument) {
        TSuspendActions suspend(*this);
        if (FkyVisualDocument->CloseActiveDocument() && !FkyVisualDocument->IsDocumentOpen())
            FreeWorkspaceIfEmpty();
    }
    EnableActions();
    FStatus0->clear();
}

} // namespace shell
