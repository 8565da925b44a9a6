#include "request/view/visualfirmdoc.h"

#include "framework/paper/sectionlist.h"
#include "request/view/extractconversion.h"
#include "request/view/frmprintpagechoice.h"
#include "request/view/kypaper.h"

#include "framework/controls/kydate.h"
#include "framework/controls/kymemowithlist.h"
#include "framework/kydocument.h"
#include "framework/kyiconhandler.h"
#include "framework/paper/kyprinter.h"
#include "framework/paper/paperscrollhook.h"
#include "framework/paper/sectionreference.h"
#include "framework/paper/xmlsavedialog.h"
#include "request/model/altalanosadatok.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/nyomtatvany.h"
#include "request/model/valtozasbejegyzesikerelem.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QWheelEvent>

using namespace Qt::Literals::StringLiterals;
using request::RequestPageAssembly;
using request::TDocMode;

namespace {

constexpr int kSaveInterval = 900000;  // 15 minutes
constexpr int kWarningInterval = 7000; // how long the reminder shows

TFirmTypeID firmTypeOf(const TkyNodeHandler *request)
{
    if (auto *registration = dynamic_cast<const request::TCégbejegyzésiKérelem *>(request))
        return registration->FirmTypeID();
    if (auto *change = dynamic_cast<const request::TVáltozásbejegyzésiKérelem *>(request))
        return change->FirmTypeID();
    return 0;
}

} // namespace

TkyVisualFirmDoc::TkyVisualFirmDoc(QWidget *parent, std::unique_ptr<TSaveTimer> saveTimer)
    : QWidget(parent)
    , FRequest(std::make_unique<request::TRequestDocument>())
    , FSaveTimer(saveTimer ? std::move(saveTimer) : std::make_unique<TQtSaveTimer>())
    , FSplitter(new QSplitter(Qt::Horizontal, this))
    , FPaper(new TkyPaper(FSplitter))
    , FListView(new TSectionList(FSplitter))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FSplitter);
    FSplitter->setHandleWidth(10);
    FSplitter->setChildrenCollapsible(false);
    FSplitter->setStretchFactor(0, 1);
    FSplitter->setStretchFactor(1, 0);
    // The list never grows beyond 450; it starts narrower, so that on a screen 1280 pixels wide
    // the paper shows its widest pages (the blocks of persons and firms) whole.
    FListView->setMaximumWidth(450);
    FSplitter->setSizes({1000, 300});

    FPaper->SetPaperWidth(900);
    FPaper->SetPadding(QMargins(106, 96, 0, 96));

    FSaveTimer->SetInterval(kSaveInterval);
    FSaveTimer->Start();

    connect(FListView, &QListWidget::currentRowChanged, this,
            [this] { ScrollToItem(FListView->IndexOfRow(FListView->currentItem())); });
    connect(FListView, &QListWidget::itemClicked, this, [this](QListWidgetItem *row) {
        // A click on the item that is already selected brings its page up too.
        ScrollToItem(FListView->IndexOfRow(row));
    });

    request::TRequestDocument &service = *FRequest;
    service.OnModelCreated = [this](TDocMode mode, TkyNodeHandler *request) {
        BuildPages(mode, request);
    };
    service.OnClearing = [this] { ClearPages(); };
    service.OnSaved = [this] { ResetSaveTimer(); };
    service.OnAskFileName = [this] {
        return AskFileName ? AskFileName(window()) : AskXMLSaveFileName(window(), dkKérelem);
    };
    FPageAssembly = RequestPageAssembly();

    TPaperScrollHook::TTarget target;
    target.View = this;
    target.Paper = FPaper;
    target.List = FListView;
    target.MainForm = [this] { return window(); };
    target.VertScrollBy = [this](int delta) { FPaper->VertScrollBy(delta); };
    target.HorzScrollBy = [this](int delta) { FPaper->HorzScrollBy(delta); };
    target.VertScrollPosition = [this] { return FPaper->VertScrollPosition(); };
    target.VertScrollRange = [this] { return FPaper->VertScrollRange(); };
    target.ScrollInView = [this](QWidget *control) { FPaper->ScrollInView(control); };
    FHook = new TPaperScrollHook(std::move(target), this);
    FHook->SetWheelStep(1, 2); // half the wheel's delta
    HandleEvents(true);
    FPaper->InitDisplay();
}

TkyVisualFirmDoc::~TkyVisualFirmDoc()
{
    HandleEvents(false);
    // The pages and icons point into the document: they go first.
    ClearPages();
    FRequest->OnClearing = nullptr;
    FRequest.reset();
}

// ---- building and clearing the pages ------------------------------------------------------------

void TkyVisualFirmDoc::BuildPages(TDocMode mode, TkyNodeHandler *request)
{
    // The service still holds the previous request here (if any): the kind and form come from
    // the new request element.
    FBuildingType = mode == request::dmRegister ? dtRegistration
                    : mode == request::dmChange ? dtChange
                                                : dtReservation;
    const TFirmTypeID firmTypeID = firmTypeOf(request);
    FPaper->DisableUpdate();
    FPaper->StripeReferenceList().DisableSorting();
    try {
        if (FPageAssembly) {
            switch (mode) {
            case request::dmRegister:
                FPageAssembly->BuildRegistrationDataSheet(*this, request);
                FPageAssembly->BuildRegistrationGeneralData(*this, request, firmTypeID);
                FPageAssembly->BuildFormDependentData(*this, request, firmTypeID);
                break;
            case request::dmChange:
                FPageAssembly->BuildChangeDataSheet(*this, request);
                FPageAssembly->BuildChangeGeneralData(*this, request, firmTypeID);
                FPageAssembly->BuildFormDependentData(*this, request, firmTypeID);
                break;
            case request::dmReserve:
                FPageAssembly->BuildNameReservationPages(
                    *this, request->OwnerDocument()->DocumentElementHandler());
                break;
            default:
                break;
            }
        }
    } catch (...) {
        // The new document is freed while the error unwinds: nothing may point into it then.
        FPaper->StripeReferenceList().EnableSorting();
        FPaper->EnableUpdate();
        ClearPages();
        FBuildingType = dtNone;
        throw;
    }
    FPaper->StripeReferenceList().EnableSorting();
    FPaper->EnableUpdate();
    FBuildingType = dtNone;
}

void TkyVisualFirmDoc::ClearPages()
{
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        setFocus();
    FListView->ClearStateIcons();
    SetFoundingDocumentDateHandler(nullptr);
    FPaper->Clear();
    FListView->ClearItems();
    FListView->SetGroupView(true);
}

// ---- requests -----------------------------------------------------------------------------------

void TkyVisualFirmDoc::OpenEmptyRegDocument(TFirmTypeID firmTypeID)
{
    if (kyDocument() && !CloseDocument())
        return;
    FRequest->OpenEmptyRegDocument(firmTypeID);
}

void TkyVisualFirmDoc::OpenEmptyChangeDocument(TFirmTypeID firmTypeID)
{
    if (kyDocument() && !CloseDocument())
        return;
    FRequest->OpenEmptyChangeDocument(firmTypeID);
}

void TkyVisualFirmDoc::OpenEmptyNameResDocument()
{
    if (kyDocument() && !CloseDocument())
        return;
    FRequest->OpenEmptyNameResDocument();
}

bool TkyVisualFirmDoc::OpenFile(const QString &fileName)
{
    // The service builds the new pages before it lets the open request go, so the open request
    // is closed first, as the user answers.
    if (kyDocument() && !CloseDocument())
        return false;
    const bool opened = FRequest->OpenFile(fileName);
    if (!opened && !kyDocument())
        ClearPages();
    return opened;
}

bool TkyVisualFirmDoc::OpenParsedFile(const QString &fileName, std::shared_ptr<xml::Document> dom)
{
    if (kyDocument() && !CloseDocument())
        return false;
    const bool opened = FRequest->OpenParsedFile(fileName, std::move(dom));
    if (!opened && !kyDocument())
        ClearPages();
    return opened;
}

bool TkyVisualFirmDoc::NewDocument(const TNewDocument &what)
{
    switch (what.RequestType) {
    case dtRegistration:
        OpenEmptyRegDocument(what.FirmTypeID);
        return true;
    case dtChange:
        OpenEmptyChangeDocument(what.FirmTypeID);
        return true;
    case dtReservation:
        OpenEmptyNameResDocument();
        return true;
    case dtNone:
        break;
    }
    return false;
}

xml::Document *TkyVisualFirmDoc::XMLDocument()
{
    return kyDocument() ? kyDocument()->XMLDocument() : nullptr;
}

void TkyVisualFirmDoc::AfterShown()
{
    FPaper->AutoAdjustPaperSize();
}

bool TkyVisualFirmDoc::OpenAndConvertFile(const QString &fileName,
                                          std::shared_ptr<xml::Document> extract)
{
    if (kyDocument() && !CloseDocument())
        return false;
    request::TRequestDocument::TExtractConverter convert;
    request::TRequestDocument::TConversionPicker pick;
    if (FConversion) {
        convert = [this](const xml::Document &extract, xml::Document &target) {
            return FConversion->Convert(extract, target);
        };
        pick = [this](xml::Node requestElement) {
            const bool hooked = HandlingEvents();
            HandleEvents(false);
            int result = QDialog::Rejected;
            try {
                result = FConversion->Pick(window(), requestElement);
            } catch (...) {
                HandleEvents(hooked);
                throw;
            }
            HandleEvents(hooked);
            return result == QDialog::Accepted;
        };
    }
    const bool opened = FRequest->OpenAndConvertFile(fileName, convert, pick, std::move(extract));
    if (!opened && !kyDocument())
        ClearPages();
    return opened;
}

bool TkyVisualFirmDoc::ImportExtract(const QString &fileName,
                                     std::shared_ptr<xml::Document> extract)
{
    FPaper->DisableUpdate();
    bool imported = false;
    try {
        imported = OpenAndConvertFile(fileName, std::move(extract));
    } catch (...) {
        FPaper->EnableUpdate();
        throw;
    }
    FPaper->EnableUpdate();
    return imported;
}

request::TJogiKépviselőAdatai *TkyVisualFirmDoc::JogiKépviselőAdatai() const
{
    return FRequest->JogiKépviselőAdatai();
}

const request::TRovat_09 *TkyVisualFirmDoc::RegistrationActivities() const
{
    if (!kyDocument())
        return nullptr;
    const request::TCégbejegyzésiKérelem *registration = FRequest->CégbejegyzésiKérelem();
    return registration && registration->ÁltalánosAdatok ? registration->ÁltalánosAdatok->Rovat_09
                                                         : nullptr;
}

std::unique_ptr<xml::Document> TkyVisualFirmDoc::PreviewDocument() const
{
    std::unique_ptr<xml::Document> clean;
    if (!kyDocument() || !request::CloneToCleanDocument(*kyDocument(), clean, u"Stylesheet"_s))
        return {};
    return clean;
}

bool TkyVisualFirmDoc::CloseDocument()
{
    return FRequest->CloseDocument();
}

bool TkyVisualFirmDoc::SaveFile()
{
    return FRequest->SaveFile();
}

bool TkyVisualFirmDoc::SaveFileAs()
{
    return FRequest->SaveFileAs();
}

// ---- the section list ---------------------------------------------------------------------------

void TkyVisualFirmDoc::ScrollToItem(int index)
{
    if (index < 0 || index >= FListView->Count())
        return;
    if (TStripeReference *reference = FListView->At(index)->Reference)
        FPaper->VertScrollBy(FPaper->PaperTopOf(reference) - FPaper->VertScrollPosition());
}

TDocumentType TkyVisualFirmDoc::DocumentType() const
{
    if (FBuildingType != dtNone)
        return FBuildingType;
    return kyDocument() ? kyDocument()->DocumentType() : dtNone;
}

void TkyVisualFirmDoc::ClearList()
{
    FListView->ClearStateIcons();
    FListView->ClearItems();
}

void TkyVisualFirmDoc::SetGroupView(bool value)
{
    FListView->SetGroupView(value);
}

int TkyVisualFirmDoc::AddListGroup(const QString &header)
{
    return FListView->AddGroup(header);
}

int TkyVisualFirmDoc::InsertListItemInGroup(const QString &caption, int groupId)
{
    return FListView->InsertItemInGroup(caption, groupId);
}

void TkyVisualFirmDoc::InsertListItemAt(const QString &caption, int index, int groupId)
{
    FListView->InsertItemAt(caption, index, groupId);
}

int TkyVisualFirmDoc::AddListItem(const QString &caption, int groupId)
{
    return FListView->AddItem(caption, groupId);
}

int TkyVisualFirmDoc::ListItemCount() const
{
    return FListView->Count();
}

void TkyVisualFirmDoc::SetListItemReference(int index, TStripeReference *reference)
{
    if (index >= 0 && index < FListView->Count())
        FListView->At(index)->Reference = reference;
}

int TkyVisualFirmDoc::IconHandlerCount() const
{
    return FListView->StateWatchCount();
}

void TkyVisualFirmDoc::CreateListIconHandler(int index, IkyXMLHandlerComponent *sectionNodeHandler)
{
    FListView->WatchState(index, sectionNodeHandler);
}

// ---- the paper ----------------------------------------------------------------------------------

TStripeReference *
TkyVisualFirmDoc::AppendStripeReferenceOfClass(const TkyStripeClass *stripeClass,
                                               IkyXMLHandlerComponent *nodeHandler,
                                               bool consolidateAfterAppend)
{
    return FPaper->AppendStripeReferenceOfClass(stripeClass, nodeHandler, consolidateAfterAppend);
}

TkyStripe *TkyVisualFirmDoc::AppendStripeOfClass(const TkyStripeClass *stripeClass,
                                                 IkyXMLHandlerComponent *nodeHandler,
                                                 bool consolidateAfterAppend)
{
    return FPaper->AppendStripeOfClass(stripeClass, nodeHandler, consolidateAfterAppend);
}

TStripeReference *TkyVisualFirmDoc::InsertStripeReferenceOfClassAfter(
    const TkyStripeClass *stripeClass, TStripeReference *afterReference,
    bool consolidateAfterInsert, IkyXMLHandlerComponent *nodeHandler)
{
    return FPaper->InsertStripeReferenceOfClassAfter(stripeClass, afterReference,
                                                     consolidateAfterInsert, nodeHandler);
}

void TkyVisualFirmDoc::RemoveStripeReference(TStripeReference *reference)
{
    for (int i = 0; i < FListView->Count(); ++i)
        if (FListView->At(i)->Reference == reference)
            FListView->At(i)->Reference = nullptr;
    FPaper->RemoveStripeReference(reference);
}

TStripeReferenceList &TkyVisualFirmDoc::StripeReferenceList()
{
    return FPaper->StripeReferenceList();
}

TStripePool &TkyVisualFirmDoc::StripePool()
{
    return FPaper->StripePool();
}

void TkyVisualFirmDoc::AutoAdjustPaperSize()
{
    FPaper->AutoAdjustPaperSize();
}

// ---- printing -----------------------------------------------------------------------------------

void TkyVisualFirmDoc::PrintSections(bool apehOnly)
{
    if (!kyDocument())
        return;
    DocumentPrinter().SetPageNumbering(false);
    auto dialog = std::make_unique<TfrmPrintPageChoice>(window());
    dialog->kyDocument = kyDocument();
    dialog->FirmTypeID = FRequest->DocumentInformation().FirmTypeID;
    dialog->OnItemClicked = [this](TStripeReference *reference) {
        FPaper->VertScrollBy(FPaper->PaperTopOf(reference) - FPaper->VertScrollPosition());
    };
    if (ExecPrintDialog)
        dialog->ExecPrintDialog = ExecPrintDialog;
    dialog->AssignSRList(&FPaper->StripeReferenceList());
    for (int i = 0; i < FListView->Count(); ++i) {
        const TSectionList::Item *item = FListView->At(i);
        dialog->AddItem(item->Caption, item->ImageIndex(), item->GroupId, item->Reference,
                        item->ImageIndex() >= 0);
    }
    const bool hooked = HandlingEvents();
    HandleEvents(false);
    dialog->PrintingApeh = apehOnly;
    if (apehOnly) {
        dialog->setWindowFlag(Qt::FramelessWindowHint);
        dialog->setMinimumSize(0, 0);
        dialog->resize(0, 0);
        dialog->show(); // prints while it shows
    } else if (OnPrintDialogShown) {
        dialog->show();
        OnPrintDialogShown(dialog.get());
    } else {
        dialog->exec();
    }
    const std::exception_ptr failure = dialog->Failure();
    dialog.reset();
    HandleEvents(hooked);
    if (failure)
        std::rethrow_exception(failure);
}

// ---- the keyboard and wheel hook ----------------------------------------------------------------

bool TkyVisualFirmDoc::HandlingEvents() const
{
    return FHook->Enabled();
}

void TkyVisualFirmDoc::HandleEvents(bool enabled)
{
    FHook->SetEnabled(enabled);
}

// ---- the save reminder --------------------------------------------------------------------------

void TkyVisualFirmDoc::StartSaveWarning()
{
    FSaveTimer->Stop();
    FShowingSaveWarning = true;
    FSaveTimer->SetInterval(kWarningInterval);
    FSaveTimer->Start();
}

void TkyVisualFirmDoc::ResetSaveTimer()
{
    FSaveTimer->Stop();
    FShowingSaveWarning = false;
    FSaveTimer->SetInterval(kSaveInterval);
    FSaveTimer->Start();
}

void TkyVisualFirmDoc::StepSaveWarningState()
{
    if (FShowingSaveWarning)
        ResetSaveTimer();
    else
        StartSaveWarning();
}

bool TkyVisualFirmDoc::ShouldShowSaveWarning() const
{
    return FRequest->IsDocumentModified() && FShowingSaveWarning;
}

void TkyVisualFirmDoc::SaveWarningClicked()
{
    ResetSaveTimer();
}
