#include "framework/paper/paperdocumentview.h"

#include "framework/controls/modalrun.h"
#include "framework/docutils.h"
#include "framework/kydocument.h"
#include "framework/kydocumentservice.h"
#include "framework/paper/kystripe.h"
#include "framework/paper/oiletpaper.h"
#include "framework/paper/paperscrollhook.h"
#include "framework/paper/sectionlist.h"
#include "framework/paper/xmlsavedialog.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QSplitter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPadding = 60;
constexpr int kListWidth = 450;
constexpr int kSplitterWidth = 10;

} // namespace

TPaperDocumentView::TPaperDocumentView(std::unique_ptr<TkyDocumentService> service,
                                       const TNames &names, QWidget *parent)
    : QWidget(parent)
    , FSplitter(new QSplitter(Qt::Horizontal, this))
    , FPaper(new TOiletPaper(FSplitter))
    , FListView(new TSectionList(FSplitter))
    , FDocumentService(std::move(service))
{
    setObjectName(names.View);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FSplitter);
    FSplitter->setObjectName(names.Splitter);
    FSplitter->setHandleWidth(kSplitterWidth);
    FSplitter->setOpaqueResize(true);
    FSplitter->setChildrenCollapsible(false);
    FSplitter->setStretchFactor(0, 1);
    FSplitter->setStretchFactor(1, 0);
    FPaper->setObjectName(names.Paper);
    FPaper->SetPadding(QMargins(kPadding, kPadding, kPadding, kPadding));
    FListView->setObjectName(names.List);
    FListView->SetGroupView(false);
    // However the splitter is dragged, the list never grows beyond its width.
    FListView->setMaximumWidth(kListWidth);
    FSplitter->setSizes({1000, kListWidth});

    connect(FListView, &QListWidget::currentRowChanged, this,
            [this] { ScrollToChapter(FListView->IndexOfRow(FListView->currentItem())); });
    connect(FListView, &QListWidget::itemClicked, this, [this](QListWidgetItem *row) {
        // A click on the selected item brings its chapter up again.
        ScrollToChapter(FListView->IndexOfRow(row));
    });

    FDocumentService->OnAskFileName = [this] {
        QWidget *owner = window();
        if (AskFileName)
            return AskFileName(owner);
        // The open document's kind: the dialog opens where one of its kind was last saved.
        const xml::Document *dom = XMLDocument();
        return AskXMLSaveFileName(owner, dom ? GetDocumentKindFromRoot(*dom) : dkUnknown);
    };

    TPaperScrollHook::TTarget target;
    target.View = this;
    target.Paper = FPaper;
    target.List = FListView;
    target.MainForm = [this] { return window(); };
    target.VertScrollBy = [this](int delta) {
        FPaper->SetVScrollPos(FPaper->verticalScrollBar()->value() + delta);
    };
    target.HorzScrollBy = [this](int delta) {
        FPaper->horizontalScrollBar()->setValue(FPaper->horizontalScrollBar()->value() + delta);
    };
    target.VertScrollPosition = [this] { return FPaper->verticalScrollBar()->value(); };
    target.VertScrollRange = [this] { return FPaper->verticalScrollBar()->maximum(); };
    target.ScrollInView = [this](QWidget *control) { FPaper->ScrollControlInView(control); };
    FHook = new TPaperScrollHook(std::move(target), this);
    FHook->SetWheelStep(2, 1); // twice the wheel's delta
}

TPaperDocumentView::~TPaperDocumentView()
{
    // The subclass has freed its stripes: the document goes before the widgets.
    FDocumentService->OnAskFileName = nullptr;
    FDocumentService.reset();
}

// ---- the file commands --------------------------------------------------------------------------

void TPaperDocumentView::AfterOpen(bool opened)
{
    if (!opened && !kyDocument())
        ClearChapters();
}

bool TPaperDocumentView::ReplaceDocument(const std::function<bool()> &make)
{
    // The service builds the new stripes before it lets the open document go, so the open
    // document is closed first, as the user answers.
    if (kyDocument() && !CloseDocument())
        return false;
    const bool opened = make();
    AfterOpen(opened);
    return opened;
}

bool TPaperDocumentView::OpenFile(const QString &fileName)
{
    return ReplaceDocument([&] { return FDocumentService->OpenFile(fileName); });
}

bool TPaperDocumentView::OpenParsedFile(const QString &fileName, std::shared_ptr<xml::Document> dom)
{
    return ReplaceDocument(
        [&] { return FDocumentService->OpenParsedFile(fileName, std::move(dom)); });
}

bool TPaperDocumentView::CloseDocument()
{
    return FDocumentService->CloseDocument();
}

bool TPaperDocumentView::SaveFile()
{
    return FDocumentService->SaveFile();
}

bool TPaperDocumentView::SaveFileAs()
{
    if (!kyDocument())
        return false;
    const QString name =
        FDocumentService->OnAskFileName ? FDocumentService->OnAskFileName() : QString();
    return !name.isEmpty() && FDocumentService->SaveFileAs(name);
}

void TPaperDocumentView::StoreCurrentXML()
{
    FDocumentService->StoreCurrentXML();
}

xml::Document *TPaperDocumentView::XMLDocument()
{
    return kyDocument() ? kyDocument()->XMLDocument() : nullptr;
}

QString TPaperDocumentView::Filename() const
{
    return FDocumentService->Filename();
}

bool TPaperDocumentView::IsModified() const
{
    return FDocumentService->IsDocumentModified();
}

TkyDocument *TPaperDocumentView::kyDocument() const
{
    return FDocumentService->kyDocument();
}

QString TPaperDocumentView::Title() const
{
    return FDocumentService->Title();
}

// ---- building -----------------------------------------------------------------------------------

void TPaperDocumentView::FinishBuilding()
{
    FPaper->EnableAlignment();
    int width = 0;
    for (TkyStripe *stripe : FPaper->Stripes())
        width = std::max(width, stripe->width());
    FPaper->SetPaperWidth(width + FPaper->Padding().left() + FPaper->Padding().right());
    FPaper->AlignPaper();
    FPaper->ForceRepairStripePosition();
}

// ---- scrolling ----------------------------------------------------------------------------------

TkyStripe *TPaperDocumentView::ItemStripe(int index) const
{
    return index >= 0 && index < FItemStripes.size() ? FItemStripes.at(index).data() : nullptr;
}

void TPaperDocumentView::ScrollToChapter(int index)
{
    TkyStripe *stripe = ItemStripe(index);
    if (!stripe)
        return;
    // By logical tops: a stripe far from the screen is hidden where it was.
    int top = 0;
    if (FPaper->Stripes().contains(stripe)) {
        top = FPaper->StripeTag(stripe);
    } else if (auto *band = qobject_cast<TkyStripe *>(stripe->parentWidget());
               band && FPaper->Stripes().contains(band)) {
        top = FPaper->StripeTag(band) + stripe->y();
    } else {
        return;
    }
    FPaper->SetVScrollPos(top - FPaper->Padding().top());
    FPaper->ForceRepairStripePosition();
}

bool TPaperDocumentView::HandlingEvents() const
{
    return FHook->Enabled();
}

void TPaperDocumentView::HandleEvents(bool enabled)
{
    FHook->SetEnabled(enabled);
}
