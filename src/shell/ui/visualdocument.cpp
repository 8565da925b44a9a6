#include "shell/ui/visualdocument.h"

#include "contract/ui/contracttemplateview.h"
#include "framework/check.h"
#include "framework/documentkinds.h"
#include "framework/docutils.h"
#include "framework/usermessages.h"
#include "request/model/clientbaseholder.h"
#include "request/model/sections/rovat_09.h"
#include "request/view/requestview.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// The companion document of the request's dual pickers; null clears it.
void SetCompanionDocument(xml::Document *document)
{
    request::ClientBaseHolder::Instance().SetDualPickerXML(document);
}

QWidget *sheetLayoutTarget(QWidget *sheet)
{
    if (!sheet->layout()) {
        auto *layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    return sheet;
}

bool IsCompanion(TDocumentKind kind)
{
    const TDocumentKindRules *rules = DocumentKindRules(kind);
    return rules && rules->Companion;
}

} // namespace

TkyVisualDocument::TkyVisualDocument(TDocumentViewFactory factory, QWidget *parent)
    : QWidget(parent)
    , FFactory(std::move(factory))
    , FTabs(new QTabBar(this))
    , FStack(new QStackedWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FTabs);
    layout->addWidget(FStack, 1);
    FViews.resize(DocumentKinds().size());
    for (int i = 0; i < SheetCount(); ++i) {
        FSheets.push_back(sheetLayoutTarget(new QWidget(FStack)));
        FStack->addWidget(FSheets[i]);
        FTabs->addTab(DocumentKinds()[i].Caption);
        FTabs->setTabVisible(i, false);
    }
    FTabs->setExpanding(false);
    FTabs->setMinimumHeight(30);
    // The workspace panel's dark background role would give the bar its contrasting light text,
    // drawn on the tabs' own light face: the tabs write in the window's text colour instead.
    FTabs->setForegroundRole(QPalette::WindowText);
    FTabs->hide();
    FStack->setCurrentIndex(0);
    connect(FTabs, &QTabBar::currentChanged, this, [this](int index) {
        if (FSettingTab || index < 0)
            return;
        FStack->setCurrentIndex(index);
        kyPageControl1Change();
    });
    hide();
}

TkyVisualDocument::~TkyVisualDocument()
{
    OnCommandsChanged = nullptr; // the window may be going too
    // The request goes first: its dual pickers may still read the companion globals.
    bool companion = false;
    for (const TDocumentKindRules &rules : DocumentKinds()) {
        if (!rules.Companion)
            FreeView(rules.Kind);
        else
            companion = companion || IsOpen(rules.Kind);
    }
    if (companion)
        SetCompanionDocument(nullptr);
    for (auto &view : FViews)
        view.reset();
}

TkyVisualDocument::TSheet TkyVisualDocument::SheetOf(TDocumentKind kind)
{
    for (int i = 0; i < SheetCount(); ++i)
        if (DocumentKinds()[i].Kind == kind)
            return TSheet(i);
    return NoSheet;
}

TDocumentKind TkyVisualDocument::KindOf(TSheet sheet)
{
    return sheet >= 0 && sheet < SheetCount() ? DocumentKinds()[sheet].Kind : dkUnknown;
}

int TkyVisualDocument::SheetCount()
{
    return int(DocumentKinds().size());
}

IDocumentView *TkyVisualDocument::View(TDocumentKind kind) const
{
    const TSheet sheet = SheetOf(kind);
    return sheet == NoSheet ? nullptr : FViews[sheet].get();
}

IRequestView *TkyVisualDocument::RequestView() const
{
    return dynamic_cast<IRequestView *>(View(dkKérelem));
}

bool TkyVisualDocument::IsDocumentOpen() const
{
    for (const auto &view : FViews)
        if (view)
            return true;
    return false;
}

bool TkyVisualDocument::CanOpenAnother() const
{
    bool companionOpen = false;
    bool companionKind = false;
    for (const TDocumentKindRules &rules : DocumentKinds()) {
        if (!rules.Companion && !IsOpen(rules.Kind))
            return true;
        companionKind = companionKind || rules.Companion;
        companionOpen = companionOpen || (rules.Companion && IsOpen(rules.Kind));
    }
    return companionKind && !companionOpen;
}

bool TkyVisualDocument::MakesAnOpenKind(const QString &actionName) const
{
    for (const TDocumentKindRules &rules : DocumentKinds())
        if (IsOpen(rules.Kind) && rules.MakingCommands.contains(actionName))
            return true;
    return false;
}

IDocumentView *TkyVisualDocument::CommandView(TViewCommand command) const
{
    const TSheet active = ActiveSheet();
    if (IDocumentView *view = active == NoSheet ? nullptr : FViews[active].get()) {
        const TViewCommands commands = view->EnabledCommands();
        if (commands.WhileActive.contains(command) || commands.WhileOpen.contains(command))
            return view;
    }
    for (const auto &view : FViews)
        if (view && view->EnabledCommands().WhileOpen.contains(command))
            return view.get();
    return nullptr;
}

TkyVisualDocument::TSheet TkyVisualDocument::ActiveSheet() const
{
    return TSheet(FStack->currentIndex());
}

void TkyVisualDocument::SetActiveSheet(TSheet sheet)
{
    if (sheet == NoSheet)
        return;
    // Remembered at once: the stack's switch may resize the frame before the caller stores it.
    FActiveTab = sheet;
    FStack->setCurrentIndex(sheet);
    FSettingTab = true;
    if (FTabs->isTabVisible(sheet))
        FTabs->setCurrentIndex(sheet);
    FSettingTab = false;
    UpdateEventHandling();
}

bool TkyVisualDocument::TabVisible(TSheet sheet) const
{
    return FTabs->isVisibleTo(const_cast<TkyVisualDocument *>(this)) && FTabs->isTabVisible(sheet);
}

bool TkyVisualDocument::TabStripVisible() const
{
    return FTabs->isVisibleTo(const_cast<TkyVisualDocument *>(this));
}

bool TkyVisualDocument::CreateView(TDocumentKind kind)
{
    const TSheet sheet = SheetOf(kind);
    if (sheet == NoSheet)
        return false;
    if (FViews[sheet])
        return true;
    std::unique_ptr<IDocumentView> view = MakeView(kind);
    if (!view)
        return false;
    PlaceView(kind, std::move(view));
    return true;
}

std::unique_ptr<IDocumentView> TkyVisualDocument::MakeView(TDocumentKind kind)
{
    const TSheet sheet = SheetOf(kind);
    std::unique_ptr<IDocumentView> view =
        sheet != NoSheet && FFactory ? FFactory(kind, FSheets[sheet]) : nullptr;
    if (view && OnViewCreated)
        OnViewCreated(view.get());
    return view;
}

void TkyVisualDocument::PlaceView(TDocumentKind kind, std::unique_ptr<IDocumentView> view)
{
    const TSheet sheet = SheetOf(kind);
    if (QWidget *widget = view->Widget()) {
        widget->setParent(FSheets[sheet]);
        FSheets[sheet]->layout()->addWidget(widget);
        widget->show();
    }
    view->SetCommandsChangedHandler([this] {
        if (OnCommandsChanged)
            OnCommandsChanged();
    });
    FViews[sheet] = std::move(view);
}

void TkyVisualDocument::FreeView(TDocumentKind kind)
{
    const TSheet sheet = SheetOf(kind);
    if (sheet == NoSheet)
        return;
    FViews[sheet].reset();
}

void TkyVisualDocument::AfterOpen()
{
    FActiveTab = ActiveSheet();
    UpdateTabVisibility();
    UpdateEventHandling();
    CheckDocumentsMatch();
}

void TkyVisualDocument::UpdateEventHandling()
{
    const TSheet active = ActiveSheet();
    for (int i = 0; i < SheetCount(); ++i)
        if (FViews[i])
            FViews[i]->HandleEvents(active == i);
}

bool TkyVisualDocument::PrepareSlot(TDocumentKind kind)
{
    if (!IsCompanion(kind))
        return !IsOpen(kind) || CloseDocument(kind);
    // A contract template and a founding document are never open together.
    for (const TDocumentKindRules &other : DocumentKinds())
        if (other.Companion && other.Kind != kind && !CloseDocument(other.Kind))
            return false;
    return CloseDocument(kind);
}

bool TkyVisualDocument::NewDocument(TDocumentKind kind, const TNewDocument &what)
{
    if (!CreateView(kind)) {
        ShowFileOpenFailed(QString());
        return false;
    }
    IDocumentView *view = View(kind);
    if (!view->NewDocument(what)) {
        FreeView(kind);
        AfterOpen();
        return false;
    }
    if (IsCompanion(kind))
        SetCompanionDocument(view->XMLDocument());
    view->AfterShown();
    SetActiveSheet(SheetOf(kind));
    AfterOpen();
    return true;
}

bool TkyVisualDocument::OpenFile(TDocumentKind kind, const QString &fileName,
                                 std::shared_ptr<xml::Document> dom)
{
    // The file opens in a view of its own, made hidden beside the open documents: it is read,
    // checked and built before anything open is let go, so a file that does not open leaves
    // them as they were, and the save question comes only for a file that has opened.
    std::unique_ptr<IDocumentView> view = MakeView(kind);
    if (!view) {
        ShowFileOpenFailed(fileName);
        return false;
    }
    const bool opened =
        dom ? view->OpenParsedFile(fileName, std::move(dom)) : view->OpenFile(fileName);
    if (!opened || !PrepareSlot(kind)) {
        view.reset();
        UpdateEventHandling();
        return false;
    }
    IDocumentView *placed = view.get();
    PlaceView(kind, std::move(view));
    SetActiveSheet(SheetOf(kind));
    if (IsCompanion(kind))
        SetCompanionDocument(placed->XMLDocument());
    placed->AfterShown();
    AfterOpen();
    return true;
}

bool TkyVisualDocument::ImportFile(const QString &fileName, std::shared_ptr<xml::Document> extract)
{
    // As a file opens: the extract is imported into a view of its own, made hidden beside the
    // open documents, and only an import that succeeded closes the open request (its save
    // question). A refused or cancelled import leaves every open document as it was.
    std::unique_ptr<IDocumentView> view = MakeView(dkKérelem);
    auto *request = dynamic_cast<IRequestView *>(view.get());
    KY_CHECK(request, return false);
    bool imported = false;
    try {
        imported = request->ImportExtract(fileName, std::move(extract));
    } catch (...) {
        view.reset();
        UpdateEventHandling();
        throw;
    }
    if (!imported || !PrepareSlot(dkKérelem)) {
        view.reset();
        UpdateEventHandling();
        return false;
    }
    IDocumentView *placed = view.get();
    PlaceView(dkKérelem, std::move(view));
    SetActiveSheet(SheetOf(dkKérelem));
    placed->AfterShown();
    AfterOpen();
    return true;
}

bool TkyVisualDocument::CloseDocument(TDocumentKind kind)
{
    bool result = true;
    if (IDocumentView *view = View(kind)) {
        result = view->CloseDocument();
        if (result) {
            if (IsCompanion(kind))
                SetCompanionDocument(nullptr);
            FreeView(kind);
            UpdateTabVisibility();
        }
    }
    // Whatever the outcome, the view of the active sheet handles the keyboard and the wheel.
    UpdateEventHandling();
    return result;
}

bool TkyVisualDocument::CloseActiveDocument()
{
    const TSheet active = ActiveSheet();
    if (active == NoSheet) {
        FActiveTab = ActiveSheet();
        return false;
    }
    const bool result = CloseDocument(KindOf(active));
    if (result) {
        // The last open document in the order of the sheets becomes the active one.
        for (int i = 0; i < SheetCount(); ++i)
            if (FViews[i])
                SetActiveSheet(TSheet(i));
    }
    FActiveTab = ActiveSheet();
    UpdateEventHandling();
    return result;
}

bool TkyVisualDocument::CloseAllDocuments()
{
    // The active document first, then the others, the last in the order of the sheets first,
    // until none is left or the user keeps one.
    while (IsDocumentOpen()) {
        if (!IsOpen(KindOf(ActiveSheet())))
            for (int i = 0; i < SheetCount(); ++i)
                if (FViews[i])
                    SetActiveSheet(TSheet(i));
        if (!CloseActiveDocument())
            return false;
    }
    return true;
}

bool TkyVisualDocument::SaveFile()
{
    IDocumentView *view = ActiveView();
    return view && view->SaveFile();
}

bool TkyVisualDocument::SaveFileAs()
{
    IDocumentView *view = ActiveView();
    return view && view->SaveFileAs();
}

void TkyVisualDocument::PrintActiveDocument()
{
    const TDocumentKindRules *rules = DocumentKindRules(KindOf(ActiveSheet()));
    IDocumentView *view = ActiveView();
    if (view && rules && rules->PrintedHere)
        view->Print();
}

void TkyVisualDocument::SetPrintTEAOR(bool value)
{
    for (const auto &view : FViews)
        if (auto *contract = dynamic_cast<contract::IContractTemplateView *>(view.get()))
            contract->SetPrintTEAOR(value);
}

const request::TRovat_09 *TkyVisualDocument::RequestActivities() const
{
    const IRequestView *request = RequestView();
    return request ? request->RegistrationActivities() : nullptr;
}

TDocumentType TkyVisualDocument::ActivityRequestType() const
{
    // Only a registration request models its activity section.
    return RequestActivities() ? dtRegistration : dtNone;
}

void TkyVisualDocument::AddRequestActivities(TTevékenységiKörList &list) const
{
    if (const request::TRovat_09 *activities = RequestActivities())
        activities->AddToTevékenységiKörList(list);
}

void TkyVisualDocument::kyPageControl1Change()
{
    FActiveTab = ActiveSheet();
    UpdateEventHandling();
    if (OnTabChanged)
        OnTabChanged();
}

void TkyVisualDocument::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (FActiveTab != NoSheet)
        SetActiveSheet(FActiveTab);
}

void TkyVisualDocument::UpdateTabVisibility()
{
    // Tabs show only while documents stand together (a request and a companion), each open one's.
    int open = 0;
    for (const auto &view : FViews)
        open += view ? 1 : 0;
    const bool together = open > 1;
    const TSheet active = ActiveSheet();
    FSettingTab = true;
    for (int i = 0; i < SheetCount(); ++i)
        FTabs->setTabVisible(i, together && FViews[i]);
    FTabs->setVisible(together);
    FSettingTab = false;
    // Hiding a tab moves the bar's current tab; the sheet the operation activated stays active.
    SetActiveSheet(active);
}

void TkyVisualDocument::CheckDocumentsMatch()
{
    IDocumentView *requestView = View(dkKérelem);
    xml::Document *request = requestView ? requestView->XMLDocument() : nullptr;
    if (!request)
        return;
    for (const TDocumentKindRules &rules : DocumentKinds()) {
        IDocumentView *view = rules.Companion ? View(rules.Kind) : nullptr;
        if (view && view->XMLDocument() && !CompanyFormsMatch(*request, *view->XMLDocument())) {
            ShowCompanyFormMismatch();
            return;
        }
    }
}

} // namespace shell

#include "moc_visualdocument.cpp"
