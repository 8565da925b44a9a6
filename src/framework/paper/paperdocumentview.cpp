#include "framework/paper/paperdocumentview.h"

#include "framework/docutils.h"
#include "framework/kydocument.h"
#include "framework/kydocumentservice.h"
#include "framework/paper/documentpaper.h"
#include "framework/paper/kystripe.h"
#include "framework/paper/paperscrollhook.h"
#include "framework/paper/retiringstripes.h"
#include "framework/paper/sectionlist.h"
#include "framework/paper/xmlsavedialog.h"

#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSplitter>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int kListMaximumWidth = 450;
constexpr int kSplitterWidth = 10;

} // namespace

TPaperDocumentView::TPaperDocumentView(std::unique_ptr<TkyDocumentService> service,
                                       TMakePaper makePaper, const TNames &names,
                                       const TLayout &layout, QWidget *parent)
    : QWidget(parent)
    , FSplitter(new QSplitter(Qt::Horizontal, this))
    , FDocumentPaper(makePaper(FSplitter))
    , FListView(new TSectionList(FSplitter))
    , FDocumentService(std::move(service))
{
    if (!names.View.isEmpty())
        setObjectName(names.View);
    auto *frameLayout = new QHBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(FSplitter);
    if (!names.Splitter.isEmpty())
        FSplitter->setObjectName(names.Splitter);
    FSplitter->setHandleWidth(kSplitterWidth);
    FSplitter->setChildrenCollapsible(false);
    FSplitter->setStretchFactor(0, 1);
    FSplitter->setStretchFactor(1, 0);
    if (!names.Paper.isEmpty())
        FDocumentPaper->PaperWidget()->setObjectName(names.Paper);
    if (!names.List.isEmpty())
        FListView->setObjectName(names.List);
    // However the splitter is dragged, the list never grows beyond its width.
    FListView->setMaximumWidth(kListMaximumWidth);
    FSplitter->setSizes({1000, layout.ListWidth});

    connect(FListView, &QListWidget::currentRowChanged, this,
            [this] { ScrollToItem(FListView->IndexOfRow(FListView->currentItem())); });
    connect(FListView, &QListWidget::itemClicked, this, [this](QListWidgetItem *row) {
        // A click on the selected item brings what it stands for up again.
        ScrollToItem(FListView->IndexOfRow(row));
    });

    // A closing document whose stripes are retiring goes after them; one whose controls are gone
    // already is freed in slices while a shown window waits for the user.
    FDocumentService->OnDocumentLetGo = [this](std::unique_ptr<TkyDocument> document) {
        if (TRetiringStripes *retiring = std::exchange(FRetiring, nullptr))
            retiring->Start(std::move(document));
        else if (window()->isVisible())
            ReleaseDocumentInSlices(std::move(document));
    };
    FDocumentService->OnAskFileName = [this] {
        QWidget *owner = window();
        if (AskFileName)
            return AskFileName(owner);
        // The open document's kind: the dialog opens where one of its kind was last saved.
        const xml::Document *dom = XMLDocument();
        // An opened file's name is offered, for a copy beside it or under a new name.
        return AskXMLSaveFileName(owner, dom ? GetDocumentKindFromRoot(*dom) : dkUnknown,
                                  Filename());
    };

    IDocumentPaper *paper = FDocumentPaper;
    TPaperScrollHook::TTarget target;
    target.View = this;
    target.Paper = paper->PaperWidget();
    target.List = FListView;
    target.MainForm = [this] { return window(); };
    target.VertScrollBy = [paper](int delta) { paper->VertScrollBy(delta); };
    target.HorzScrollBy = [paper](int delta) { paper->HorzScrollBy(delta); };
    target.VertScrollPosition = [paper] { return paper->VertScrollPosition(); };
    target.VertScrollRange = [paper] { return paper->VertScrollRange(); };
    target.ScrollInView = [paper](QWidget *control) { paper->ScrollInView(control); };
    FHook = new TPaperScrollHook(std::move(target), this);
    FHook->SetWheelStep(layout.WheelMultiplier, layout.WheelDivisor);
}

TPaperDocumentView::~TPaperDocumentView()
{
    // The subclass has freed its stripes, or handed them to a retirement that the document now
    // follows: the document never goes before the widgets.
    FDocumentService->OnAskFileName = nullptr;
    FDocumentService.reset();
    if (TRetiringStripes *retiring = std::exchange(FRetiring, nullptr))
        retiring->Start(nullptr);
    // Stripes still retiring on the paper leave it before it goes with the view.
    TRetiringStripes::MoveOutOf(this);
}

void TPaperDocumentView::ClearChaptersOfClosingDocument()
{
    const QScopedValueRollback<bool> closing(FDocumentClosing, kyDocument() != nullptr);
    ClearChapters();
}

void TPaperDocumentView::RetireStripes(const QList<TkyStripe *> &stripes, bool unbindFirst)
{
    // Only a shown window waits for the user: one that is hidden, or going with its widgets,
    // frees them at once.
    if (FDocumentClosing && !stripes.isEmpty() && window()->isVisible()) {
        if (!FRetiring)
            FRetiring = new TRetiringStripes(unbindFirst);
        FRetiring->Take(stripes);
        return;
    }
    for (qsizetype i = stripes.size() - 1; i >= 0; --i) {
        if (unbindFirst)
            stripes.at(i)->UnassignControls();
        delete stripes.at(i);
    }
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
    AnnounceCommandsChanged();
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
    const bool closed = FDocumentService->CloseDocument();
    if (closed)
        AnnounceCommandsChanged();
    return closed;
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

// ---- scrolling ----------------------------------------------------------------------------------

void TPaperDocumentView::ScrollToItem(int index)
{
    // The place is counted with the heights the rows not made yet are thought to have; the rows
    // the scroll makes near the screen may stand taller (or lower), and what stands below them
    // moves. The paper goes again to the place counted anew until it stays: each scroll makes
    // only the rows near the screen, and the rows above the place made by one scroll are those
    // the next one finds there, so it stays after a few.
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        const std::optional<int> position = ItemPosition(index);
        if (!position)
            return;
        if (round > 0 && std::clamp(*position, 0, std::max(0, FDocumentPaper->VertScrollRange())) ==
                             FDocumentPaper->VertScrollPosition())
            return;
        FDocumentPaper->ScrollToPosition(*position);
    }
}

// ---- the keyboard and wheel hook ----------------------------------------------------------------

bool TPaperDocumentView::HandlingEvents() const
{
    return FHook->Enabled();
}

void TPaperDocumentView::HandleEvents(bool enabled)
{
    FHook->SetEnabled(enabled);
}

TPaperDocumentView::THookPause::THookPause(TPaperDocumentView &view)
    : FView(view)
    , FHooked(view.HandlingEvents())
{
    FView.HandleEvents(false);
}

TPaperDocumentView::THookPause::~THookPause()
{
    FView.HandleEvents(FHooked);
}

#include "moc_paperdocumentview.cpp"
