/*
 * Shows and edits one registration, change or name-reservation request as pages on a paper beside
 * a list of its sections. Opening or creating a request runs through ReplaceDocument into the
 * request service, which calls back to build the pages on the new model and to drop them before
 * that model goes. While pages are built, the page assembly calls the view's host methods, which
 * mostly pass straight on to the list and the paper. Pages, icons and list references point into
 * the document, so they must be cleared before it is freed. One timer drives the save reminder,
 * and a flag tells whether it is measuring the quiet time or the time the reminder shows.
 */
#include "request/view/visualfirmdoc.h"

#include "request/pages/pagetables.h"

#include "framework/paper/sectionlist.h"
#include "request/view/extractconversion.h"
#include "request/view/frmprintpagechoice.h"
#include "request/view/kypaper.h"

#include "framework/controls/kydate.h"
#include "framework/controls/kymemowithlist.h"
#include "framework/kydocument.h"
#include "framework/kyiconhandler.h"
#include "framework/paper/kyprinter.h"
#include "framework/paper/sectionreference.h"
#include "request/model/altalanosadatok.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/emailcim.h"
#include "request/model/jogikepviseloadatai.h"
#include "request/model/nyomtatvany.h"
#include "request/model/tagoltcim.h"
#include "request/model/valtozasbejegyzesikerelem.h"

#include <QApplication>
#include <QDialog>

using namespace Qt::Literals::StringLiterals;
using request::RequestPageAssembly;
using request::TDocMode;

namespace {

constexpr int kSaveInterval = 900000;  // 15 minutes
constexpr int kWarningInterval = 7000; // how long the reminder shows

// One field of the lawyer command: the text, trimmed, into the field's node and its control.
void writeLawyerField(TkyNodeHandler *handler, const QString &value)
{
    // A field the request does not have is skipped, so WriteLawyer can pass each pointer on
    // unchecked.
    if (!handler)
        return;
    xml::Node node = handler->XMLNode();
    if (node.isNull())
        return;
    // The node comes first because the control is then refreshed from it. ChildNodeChanged is
    // last, so whatever it sets off finds the node and the control in agreement.
    node.setText(value.trimmed());
    handler->SetControlValueFromXML();
    handler->ChildNodeChanged();
}

// Tries the two request classes that carry a company form. Any other request, and a null pointer
// too, gives 0, since dynamic_cast on null yields null.
TFirmTypeID firmTypeOf(const TkyNodeHandler *request)
{
    if (auto *registration = dynamic_cast<const request::TCégbejegyzésiKérelem *>(request))
        return registration->FirmTypeID();
    if (auto *change = dynamic_cast<const request::TVáltozásbejegyzésiKérelem *>(request))
        return change->FirmTypeID();
    return 0;
}

TPaperDocumentView::TLayout requestLayout()
{
    TPaperDocumentView::TLayout layout;
    // The list starts narrower than it may grow, so that on a screen 1280 pixels wide the paper
    // shows its widest pages (the blocks of persons and firms) whole.
    layout.ListWidth = 300;
    // Half the wheel's delta.
    layout.WheelMultiplier = 1;
    // With 1 / 2, a wheel delta of 120 moves the paper by 60.
    layout.WheelDivisor = 2;
    return layout;
}

// The base calls this factory to make its paper. The constructor casts that paper to TkyPaper
// without a check, so this must go on returning a TkyPaper.
IDocumentPaper *makeRequestPaper(QWidget *parent)
{
    return new TkyPaper(parent);
}

} // namespace

// FRequest and FPaper are typed views of objects the base has already made from the arguments
// given here. The casts are static and unchecked: a different service class or paper factory needs
// the casts changed with it.
TkyVisualFirmDoc::TkyVisualFirmDoc(QWidget *parent, std::unique_ptr<TSaveTimer> saveTimer)
    : TPaperDocumentView(std::make_unique<request::TRequestDocument>(), makeRequestPaper, {},
                         requestLayout(), parent)
    , FRequest(static_cast<request::TRequestDocument *>(&DocumentService()))
    , FPaper(static_cast<TkyPaper *>(FDocumentPaper))
    , FSaveTimer(saveTimer ? std::move(saveTimer) : std::make_unique<TQtSaveTimer>())
{
    FPaper->SetPaperWidth(900);
    FPaper->SetPadding(QMargins(106, 96, 0, 96));

    FSaveTimer->SetInterval(kSaveInterval);
    FSaveTimer->Start();

    // The callbacks capture this and sit in a service that outlives this part of the object, so
    // the destructor has to take them out again.
    FRequest->OnModelCreated = [this](TDocMode mode, TkyNodeHandler *request) {
        BuildPages(mode, request);
    };
    FRequest->OnClearing = [this] { ClearChapters(); };
    FRequest->OnSaved = [this] { ResetSaveTimer(); };
    // The caption depends on both the kind of request and the company form, so both are taken from
    // the information handed in, not from the view's state.
    FRequest->OnSectionCaption = [](const TDocumentInformation &request, const xml::Node &section) {
        return request::pagetables::SectionListCaption(request.KYDocumentType, request.FirmTypeID,
                                                       section);
    };
    // May be replaced through SetPageAssembly. BuildPages checks it for null and then leaves the
    // paper and the list empty.
    FPageAssembly = RequestPageAssembly();

    // Paired with HandleEvents(false), the destructor's first step.
    HandleEvents(true);
    FPaper->InitDisplay();
}

TkyVisualFirmDoc::~TkyVisualFirmDoc()
{
    HandleEvents(false);
    // The pages and icons point into the document: they go first; the base frees the request.
    ClearChapters();
    // The base's destructor still works with the service after this one ends. Emptied callbacks
    // keep it from calling into a view whose own members are already gone.
    FRequest->OnClearing = nullptr;
    FRequest->OnModelCreated = nullptr;
    FRequest->OnSaved = nullptr;
    FRequest->OnSectionCaption = nullptr;
}

// ---- building and clearing the pages ------------------------------------------------------------

void TkyVisualFirmDoc::BuildPages(TDocMode mode, TkyNodeHandler *request)
{
    // The service still holds the previous request here (if any): the kind and form come from
    // the new request element.
    FBuildingType = mode == request::dmRegister ? dtRegistration
                    : mode == request::dmChange ? dtChange
                                                : dtReservation;
    // Stays 0 for a name reservation, whose branch below does not use it.
    const TFirmTypeID firmTypeID = firmTypeOf(request);
    // Updating and sorting are held off while the pages are added one by one. Both the normal path
    // and the catch block must switch them on again, or the paper would stay frozen.
    FPaper->DisableUpdate();
    FPaper->StripeReferenceList().DisableSorting();
    try {
        if (FPageAssembly) {
            // A registration and a change each have their own data sheet and general data but
            // share the builder of the form-dependent part. The calls run in the order in which
            // the builders add their pages.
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
                // The name-reservation builder starts from the handler of the document's root
                // element, where the other builders get the request element.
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
        ClearChapters();
        // Left set, it would make DocumentType go on reporting the kind of a request that was
        // never opened.
        FBuildingType = dtNone;
        throw;
    }
    FPaper->StripeReferenceList().EnableSorting();
    FPaper->EnableUpdate();
    // DocumentType asks the service again from here on.
    FBuildingType = dtNone;
}

// Also run by the service's OnClearing, by the destructor and after a failed build, so it has to
// cope with pages that are only partly built or already gone.
void TkyVisualFirmDoc::ClearChapters()
{
    // Takes the focus off a control inside the view, so that the control handles losing it while
    // it and its node still exist.
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        setFocus();
    FListView->ClearStateIcons();
    // Nothing may stay registered as the founding date's handler once the pages are gone.
    SetFoundingDocumentDateHandler(nullptr);
    FPaper->Clear();
    FListView->ClearItems();
    // Builders can switch grouping off through SetGroupView, so the next request starts from the
    // grouped list again.
    FListView->SetGroupView(true);
}

// ---- requests -----------------------------------------------------------------------------------

void TkyVisualFirmDoc::OpenEmptyRegDocument(TFirmTypeID firmTypeID)
{
    // The service's call has no result of its own, so reaching the end counts as success; a
    // failure leaves as an exception. The two methods below work the same way.
    ReplaceDocument([&] {
        FRequest->OpenEmptyRegDocument(firmTypeID);
        return true;
    });
}

void TkyVisualFirmDoc::OpenEmptyChangeDocument(TFirmTypeID firmTypeID)
{
    ReplaceDocument([&] {
        FRequest->OpenEmptyChangeDocument(firmTypeID);
        return true;
    });
}

void TkyVisualFirmDoc::OpenEmptyNameResDocument()
{
    ReplaceDocument([&] {
        FRequest->OpenEmptyNameResDocument();
        return true;
    });
}

// True says that the kind is one the view can make. For dtNone nothing is touched and the answer
// is false.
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

void TkyVisualFirmDoc::AfterShown()
{
    FPaper->AutoAdjustPaperSize();
}

TViewCommands TkyVisualFirmDoc::EnabledCommands() const
{
    TViewCommands commands;
    // Without an open request both command sets stay empty.
    if (!kyDocument())
        return commands;
    commands.WhileOpen = {TViewCommand::LoadLawyer};
    commands.WhileActive = {TViewCommand::WebPreview};
    // Only a registration has the tax-authority declaration, so a change or a name reservation
    // offers just the preview here.
    if (IsRegRequest())
        commands.WhileActive.append(TViewCommand::PrintTaxDeclaration);
    return commands;
}

bool TkyVisualFirmDoc::OpenAndConvertFile(const QString &fileName,
                                          std::shared_ptr<xml::Document> extract)
{
    request::TRequestDocument::TExtractConverter convert;
    request::TRequestDocument::TConversionPicker pick;
    // Without a conversion set, both functions stay empty and are passed to the service that way.
    if (FConversion) {
        convert = [this](const xml::Document &extract, xml::Document &target) {
            return FConversion->Convert(extract, target);
        };
        pick = [this](xml::Node requestElement) {
            // The choice is a dialog of its own, so the keyboard and wheel hook is off while it
            // runs. Any result but Accepted reaches the service as false.
            return WithoutHook([&] { return FConversion->Pick(window(), requestElement); }) ==
                   QDialog::Accepted;
        };
    }
    // The lambda moves extract out of this method's parameter, so it can be run only once.
    return ReplaceDocument(
        [&] { return FRequest->OpenAndConvertFile(fileName, convert, pick, std::move(extract)); });
}

bool TkyVisualFirmDoc::ImportExtract(const QString &fileName,
                                     std::shared_ptr<xml::Document> extract)
{
    // BuildPages switches updating off and on again inside this pair, so the calls nest. The outer
    // pair covers the whole import, conversion and picking included.
    FPaper->DisableUpdate();
    bool imported = false;
    try {
        imported = OpenAndConvertFile(fileName, std::move(extract));
    } catch (...) {
        // Balances the call above before the error goes on; the caller has no way of knowing that
        // updating was off.
        FPaper->EnableUpdate();
        throw;
    }
    FPaper->EnableUpdate();
    return imported;
}

void TkyVisualFirmDoc::WriteLawyer(const TDocumentLawyer &lawyer)
{
    // Null when the open request has no legal representative to fill; the command then changes
    // nothing.
    request::TJogiKépviselőAdatai *target = FRequest->JogiKépviselőAdatai();
    if (!target)
        return;
    writeLawyerField(target->Név, lawyer.Name);
    writeLawyerField(target->MunkáltatóNeve, lawyer.Employer);
    // The address needs its own check because its parts are reached through it, while the other
    // fields are checked in writeLawyerField.
    if (target->TagoltCím) {
        writeLawyerField(target->TagoltCím->Irsz, lawyer.PostCode);
        writeLawyerField(target->TagoltCím->Hely, lawyer.City);
        writeLawyerField(target->TagoltCím->Terület, lawyer.Street);
        writeLawyerField(target->TagoltCím->Hsz, lawyer.HouseNumber);
    }
    writeLawyerField(target->E_mail, lawyer.Email);
    writeLawyerField(target->Telefon, lawyer.Phone);
    writeLawyerField(target->KamaraiAzonosítóSzám, lawyer.ChamberID);
}

// Null when no request is open, when the open one is not a registration, or when it has no general
// data. The result belongs to the request's model, so it must not be kept past the closing of the
// request.
const request::TRovat_09 *TkyVisualFirmDoc::RegistrationActivities() const
{
    if (!kyDocument())
        return nullptr;
    const request::TCégbejegyzésiKérelem *registration = FRequest->CégbejegyzésiKérelem();
    return registration && registration->ÁltalánosAdatok ? registration->ÁltalánosAdatok->Rovat_09
                                                         : nullptr;
}

std::unique_ptr<xml::Document> TkyVisualFirmDoc::WebPreviewDocument() const
{
    std::unique_ptr<xml::Document> clean;
    // The copy goes into a separate document owned by the caller. An empty pointer means that no
    // request is open or that the copying failed.
    if (!kyDocument() || !request::CloneToCleanDocument(*kyDocument(), clean, u"Stylesheet"_s))
        return {};
    return clean;
}

bool TkyVisualFirmDoc::SaveFileAs()
{
    return FRequest->SaveFileAs();
}

// ---- the section list ---------------------------------------------------------------------------

std::optional<int> TkyVisualFirmDoc::ItemPosition(int index) const
{
    if (index < 0 || index >= FListView->Count())
        return std::nullopt;
    // An item may have no page, for instance after RemoveStripeReference; it then has no position
    // to scroll to.
    if (TStripeReference *reference = FListView->At(index)->Reference)
        return FPaper->PaperTopOf(reference);
    return std::nullopt;
}

TDocumentType TkyVisualFirmDoc::DocumentType() const
{
    // During a build the service still answers for the request before. With a registration open
    // and a change being built, the builders must get dtChange, not dtRegistration.
    if (FBuildingType != dtNone)
        return FBuildingType;
    return kyDocument() ? kyDocument()->DocumentType() : dtNone;
}

void TkyVisualFirmDoc::ClearList()
{
    // Icon watches are set up per item index, so they go before the items they belong to.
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
    // An index outside the list is ignored without a word.
    if (index >= 0 && index < FListView->Count())
        FListView->At(index)->Reference = reference;
}

int TkyVisualFirmDoc::IconHandlerCount() const
{
    return FListView->StateWatchCount();
}

// The item's icon follows the state of this handler, which must therefore stay alive until
// ClearStateIcons.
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
    // List items hold plain pointers, so each one naming this page is emptied before the paper
    // lets the page go. The search does not stop at the first hit, since several items may name
    // the same page. The items themselves stay in the list.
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
    // A click on a row in the dialog brings the matching page into view on the paper.
    dialog->OnItemClicked = [this](TStripeReference *reference) {
        FPaper->ScrollToPosition(FPaper->PaperTopOf(reference));
    };
    if (ExecPrintDialog)
        dialog->ExecPrintDialog = ExecPrintDialog;
    // The dialog works on the view's own page references, not on copies, so it must be gone before
    // the pages are cleared. It is destroyed below, before this method returns.
    dialog->AssignSRList(&FPaper->StripeReferenceList());
    for (int i = 0; i < FListView->Count(); ++i) {
        const TSectionList::Item *item = FListView->At(i);
        // The last argument is true only for items that have a state icon: an image index of 0
        // passes true, -1 passes false.
        dialog->AddItem(item->Caption, item->ImageIndex(), item->GroupId, item->Reference,
                        item->ImageIndex() >= 0);
    }
    // A printing error is carried out of the dialog as a value and thrown only at the end, when
    // the dialog is destroyed and WithoutHook has finished.
    const std::exception_ptr failure = WithoutHook([&] {
        // Must be set before the dialog is shown, because the declaration is printed during
        // show().
        dialog->PrintingApeh = apehOnly;
        if (apehOnly) {
            // The dialog has to be shown to print, but the user has nothing to choose, so it
            // appears without a frame and at no size.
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
        // Read before the reset, which destroys the dialog that holds it.
        std::exception_ptr printed = dialog->Failure();
        dialog.reset();
        return printed;
    });
    if (failure)
        std::rethrow_exception(failure);
}

// ---- the save reminder --------------------------------------------------------------------------

void TkyVisualFirmDoc::StartSaveWarning()
{
    // Stopping first makes the short interval count from now, not from the start of the long one.
    FSaveTimer->Stop();
    FShowingSaveWarning = true;
    FSaveTimer->SetInterval(kWarningInterval);
    FSaveTimer->Start();
}

// Starts a full quiet period. A save, a click on the reminder and the end of the reminder's
// showing time all lead here.
void TkyVisualFirmDoc::ResetSaveTimer()
{
    FSaveTimer->Stop();
    FShowingSaveWarning = false;
    FSaveTimer->SetInterval(kSaveInterval);
    FSaveTimer->Start();
}

// Meant for each time the timer runs out: after 15 quiet minutes the reminder starts, 7 seconds
// later the next quiet period does.
void TkyVisualFirmDoc::StepSaveWarningState()
{
    if (FShowingSaveWarning)
        ResetSaveTimer();
    else
        StartSaveWarning();
}

// The timer keeps alternating even when nothing has changed, so the modified state is checked here
// and an unmodified request shows no reminder.
bool TkyVisualFirmDoc::ShouldShowSaveWarning() const
{
    return FRequest->IsDocumentModified() && FShowingSaveWarning;
}

// Ends the reminder early; the next one is a full 15 minutes away.
void TkyVisualFirmDoc::SaveWarningClicked()
{
    ResetSaveTimer();
}

#include "moc_visualfirmdoc.cpp"
