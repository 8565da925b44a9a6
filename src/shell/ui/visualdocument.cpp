#include "shell/ui/visualdocument.h"

#include "framework/docutils.h"
#include "framework/kydocument.h"
#include "framework/usermessages.h"
#include "request/model/clientbaseholder.h"
#include "request/view/kypaper.h"
#include "request/view/visualfirmdoc.h"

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

} // namespace

TkyVisualDocument::TkyVisualDocument(IRequestViewHost *host, TCompanionViewFactory factory,
                                     QWidget *parent)
    : QWidget(parent)
    , FHost(host)
    , FFactory(std::move(factory))
    , FTabs(new QTabBar(this))
    , FStack(new QStackedWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FTabs);
    layout->addWidget(FStack, 1);
    const QString captions[3] = {u"Kérelem"_s, u"Szerződésminta"_s, u"Alapító okirat"_s};
    for (int i = 0; i < 3; ++i) {
        FSheets[i] = sheetLayoutTarget(new QWidget(FStack));
        FStack->addWidget(FSheets[i]);
        FTabs->addTab(captions[i]);
        FTabs->setTabVisible(i, false);
    }
    FTabs->setExpanding(false);
    FTabs->setMinimumHeight(30);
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
    // The request view goes first: its dual pickers may still read the companion globals.
    FreeVisualFirmDoc();
    if (FkyVisualSZMDoc || FkyVisualLODoc)
        SetCompanionDocument(nullptr);
    FkyVisualSZMDoc.reset();
    FkyVisualLODoc.reset();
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
}

bool TkyVisualDocument::TabVisible(TSheet sheet) const
{
    return FTabs->isVisibleTo(const_cast<TkyVisualDocument *>(this)) && FTabs->isTabVisible(sheet);
}

bool TkyVisualDocument::TabStripVisible() const
{
    return FTabs->isVisibleTo(const_cast<TkyVisualDocument *>(this));
}

void TkyVisualDocument::CreateVisualFirmDoc()
{
    if (FkyVisualFirmDoc)
        return;
    FkyVisualFirmDoc = new TkyVisualFirmDoc(FHost, FSheets[TabSheet1]);
    FSheets[TabSheet1]->layout()->addWidget(FkyVisualFirmDoc);
    if (OnRequestViewCreated)
        OnRequestViewCreated(FkyVisualFirmDoc);
    FkyVisualFirmDoc->Paper()->InitDisplay();
}

void TkyVisualDocument::FreeVisualFirmDoc()
{
    delete FkyVisualFirmDoc;
    FkyVisualFirmDoc = nullptr;
}

bool TkyVisualDocument::CreateCompanion(TDocumentKind kind, std::unique_ptr<ICompanionView> &slot,
                                        TSheet sheet)
{
    if (slot)
        return true;
    if (FFactory)
        slot = FFactory(kind, FSheets[sheet]);
    if (!slot)
        return false;
    if (QWidget *widget = slot->Widget()) {
        widget->setParent(FSheets[sheet]);
        FSheets[sheet]->layout()->addWidget(widget);
        widget->show();
    }
    return true;
}

void TkyVisualDocument::FreeCompanion(std::unique_ptr<ICompanionView> &slot)
{
    slot.reset();
}

void TkyVisualDocument::AfterOpen()
{
    FActiveTab = ActiveSheet();
    UpdateTabVisibility();
    CheckDocumentsMatch();
}

void TkyVisualDocument::OpenEmptyKYDocument(TDocumentType type, TFirmTypeID code)
{
    CreateVisualFirmDoc();
    switch (type) {
    case dtRegistration:
        FkyVisualFirmDoc->OpenEmptyRegDocument(code);
        break;
    case dtChange:
        FkyVisualFirmDoc->OpenEmptyChangeDocument(code);
        break;
    case dtReservation:
        FkyVisualFirmDoc->OpenEmptyNameResDocument();
        break;
    case dtNone:
        break;
    }
    FkyVisualFirmDoc->Paper()->AutoAdjustPaperSize();
    SetActiveSheet(TabSheet1);
    AfterOpen();
}

void TkyVisualDocument::OpenEmptyLODocument(TLOType type)
{
    if (!CreateCompanion(dkLétesítőOkirat, FkyVisualLODoc, TabSheet3)) {
        ShowFileOpenFailed(QString());
        return;
    }
    FkyVisualLODoc->NewEmptyDocument(type);
    SetCompanionDocument(FkyVisualLODoc->XMLDocument());
    SetActiveSheet(TabSheet3);
    AfterOpen();
}

bool TkyVisualDocument::OpenKérelem(const QString &fileName)
{
    CreateVisualFirmDoc();
    const bool result = FkyVisualFirmDoc->OpenFile(fileName);
    if (result) {
        SetActiveSheet(TabSheet1);
        FkyVisualFirmDoc->Paper()->AutoAdjustPaperSize();
    } else {
        FreeVisualFirmDoc();
    }
    AfterOpen();
    return result;
}

bool TkyVisualDocument::OpenSZM(const QString &fileName)
{
    bool result = false;
    if (!CreateCompanion(dkSzerződésminta, FkyVisualSZMDoc, TabSheet2)) {
        ShowFileOpenFailed(fileName);
    } else {
        result = FkyVisualSZMDoc->OpenFile(fileName);
        if (result) {
            SetActiveSheet(TabSheet2);
            SetCompanionDocument(FkyVisualSZMDoc->XMLDocument());
        } else {
            FreeCompanion(FkyVisualSZMDoc);
        }
    }
    AfterOpen();
    return result;
}

bool TkyVisualDocument::OpenLO(const QString &fileName)
{
    bool result = false;
    if (!CreateCompanion(dkLétesítőOkirat, FkyVisualLODoc, TabSheet3)) {
        ShowFileOpenFailed(fileName);
    } else {
        result = FkyVisualLODoc->OpenFile(fileName);
        if (result) {
            SetActiveSheet(TabSheet3);
            SetCompanionDocument(FkyVisualLODoc->XMLDocument());
        } else {
            FreeCompanion(FkyVisualLODoc);
        }
    }
    AfterOpen();
    return result;
}

bool TkyVisualDocument::ImportFile(const QString &fileName)
{
    CreateVisualFirmDoc();
    bool result = false;
    TkyPaper *paper = FkyVisualFirmDoc->Paper();
    paper->DisableUpdate();
    try {
        result = FkyVisualFirmDoc->OpenAndConvertFile(fileName);
    } catch (...) {
        paper->EnableUpdate();
        FreeVisualFirmDoc();
        UpdateTabVisibility();
        throw;
    }
    paper->EnableUpdate();
    if (result)
        paper->AutoAdjustPaperSize();
    else
        FreeVisualFirmDoc();
    UpdateTabVisibility();
    if (result)
        SetActiveSheet(TabSheet1);
    FActiveTab = ActiveSheet();
    CheckDocumentsMatch();
    return result;
}

bool TkyVisualDocument::CloseKYDocument()
{
    bool result = true;
    if (FkyVisualFirmDoc) {
        result = FkyVisualFirmDoc->CloseDocument();
        if (result) {
            FreeVisualFirmDoc();
            UpdateTabVisibility();
        }
    }
    if (FkyVisualSZMDoc)
        FkyVisualSZMDoc->HandleEvents(true);
    if (FkyVisualLODoc)
        FkyVisualLODoc->HandleEvents(true);
    return result;
}

bool TkyVisualDocument::CloseSZMDocument()
{
    bool result = true;
    if (FkyVisualSZMDoc) {
        result = FkyVisualSZMDoc->CloseDocument();
        if (result) {
            SetCompanionDocument(nullptr);
            FreeCompanion(FkyVisualSZMDoc);
            UpdateTabVisibility();
        }
    }
    if (FkyVisualFirmDoc)
        FkyVisualFirmDoc->HandleEvents(true);
    return result;
}

bool TkyVisualDocument::CloseLODocument()
{
    bool result = true;
    if (FkyVisualLODoc) {
        result = FkyVisualLODoc->CloseDocument();
        if (result) {
            SetCompanionDocument(nullptr);
            FreeCompanion(FkyVisualLODoc);
            UpdateTabVisibility();
        }
    }
    if (FkyVisualFirmDoc)
        FkyVisualFirmDoc->HandleEvents(true);
    return result;
}

bool TkyVisualDocument::CloseActiveDocument()
{
    bool result = false;
    switch (ActiveSheet()) {
    case TabSheet1:
        result = CloseKYDocument();
        break;
    case TabSheet2:
        result = CloseSZMDocument();
        break;
    case TabSheet3:
        result = CloseLODocument();
        break;
    case NoSheet:
        break;
    }
    if (result) {
        if (IsKYDocumentOpen())
            SetActiveSheet(TabSheet1);
        if (IsSZMDocumentOpen())
            SetActiveSheet(TabSheet2);
        if (IsLODocumentOpen())
            SetActiveSheet(TabSheet3);
    }
    FActiveTab = ActiveSheet();
    return result;
}

bool TkyVisualDocument::CloseAllDocuments()
{
    bool result = CloseActiveDocument();
    if (result && IsDocumentOpen())
        result = CloseActiveDocument();
    return result;
}

bool TkyVisualDocument::SaveFile()
{
    switch (ActiveSheet()) {
    case TabSheet1:
        return FkyVisualFirmDoc && FkyVisualFirmDoc->SaveFile();
    case TabSheet2:
        return FkyVisualSZMDoc && FkyVisualSZMDoc->SaveFile();
    case TabSheet3:
        return FkyVisualLODoc && FkyVisualLODoc->SaveFile();
    case NoSheet:
        break;
    }
    return false;
}

bool TkyVisualDocument::SaveFileAs()
{
    switch (ActiveSheet()) {
    case TabSheet1:
        return FkyVisualFirmDoc && FkyVisualFirmDoc->SaveFileAs();
    case TabSheet2:
        return FkyVisualSZMDoc && FkyVisualSZMDoc->SaveFileAs();
    case TabSheet3:
        return FkyVisualLODoc && FkyVisualLODoc->SaveFileAs();
    case NoSheet:
        break;
    }
    return false;
}

void TkyVisualDocument::PrintActiveDocument()
{
    if (FkyVisualFirmDoc && ActiveSheet() == TabSheet1)
        FkyVisualFirmDoc->Print(false);
    else if (FkyVisualSZMDoc && ActiveSheet() == TabSheet2)
        FkyVisualSZMDoc->Print();
}

void TkyVisualDocument::SZMSetPrintTEAOR(bool value)
{
    if (FkyVisualSZMDoc)
        FkyVisualSZMDoc->SetPrintTEAOR(value);
}

void TkyVisualDocument::kyPageControl1Change()
{
    FActiveTab = ActiveSheet();
    if (FkyVisualFirmDoc)
        FkyVisualFirmDoc->HandleEvents(FActiveTab == TabSheet1);
    if (FkyVisualSZMDoc)
        FkyVisualSZMDoc->HandleEvents(FActiveTab == TabSheet2);
    if (FkyVisualLODoc)
        FkyVisualLODoc->HandleEvents(FActiveTab == TabSheet3);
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
    const bool together = IsKYDocumentOpen() && (IsSZMDocumentOpen() || IsLODocumentOpen());
    const TSheet active = ActiveSheet();
    FSettingTab = true;
    FTabs->setTabVisible(TabSheet1, together);
    FTabs->setTabVisible(TabSheet2, together && IsSZMDocumentOpen());
    FTabs->setTabVisible(TabSheet3, together && IsLODocumentOpen());
    FTabs->setVisible(together);
    FSettingTab = false;
    // Hiding a tab moves the bar's current tab; the sheet the operation activated stays active.
    SetActiveSheet(active);
}

void TkyVisualDocument::CheckDocumentsMatch()
{
    if (!FkyVisualFirmDoc || !FkyVisualFirmDoc->kyDocument() ||
        !FkyVisualFirmDoc->kyDocument()->XMLDocument())
        return;
    xml::Document &request = *FkyVisualFirmDoc->kyDocument()->XMLDocument();
    if (FkyVisualSZMDoc && FkyVisualSZMDoc->XMLDocument()) {
        if (!CompanyFormsMatch(request, *FkyVisualSZMDoc->XMLDocument())) {
            ShowCompanyFormMismatch();
            return;
        }
    }
    if (FkyVisualLODoc && FkyVisualLODoc->XMLDocument()) {
        if (!CompanyFormsMatch(request, *FkyVisualLODoc->XMLDocument()))
            ShowCompanyFormMismatch();
    }
}

} // namespace shell
