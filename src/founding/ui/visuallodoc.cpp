#include "founding/ui/visuallodoc.h"

#include "founding/model/letesitookirat.h"
#include "founding/ui/lochapters.h"
#include "founding/ui/lokezdete.h"

#include "framework/controls/modalrun.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/paper/oiletpaper.h"
#include "framework/paper/paperscrollhook.h"
#include "framework/paper/sectionlist.h"
#include "framework/usermessages.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSplitter>

using namespace Qt::StringLiterals;

namespace founding {

namespace {

constexpr int kPadding = 60;
constexpr int kListWidth = 450;
constexpr int kSplitterWidth = 10;

// The handler of the chapter element below the type element; a chapter whose element the model
// does not have is a fault of the tables.
TkyNodeHandler *ChapterElement(TLétesítőOkirat *model, const QString &name)
{
    TLOParentedNodeHandler *type = model->TypeElement();
    const xml::Node node = FindChildElement(type->XMLNode(), name);
    TkyNodeHandler *handler = node.isNull() ? nullptr : model->OwnerDocument()->GetHandler(node);
    if (!handler)
        throw Exception(u"Hibás XML elem: <"_s + name + u">"_s);
    return handler;
}

} // namespace

TkyVisualLODoc::TkyVisualLODoc(QWidget *parent)
    : QWidget(parent)
    , FService(std::make_unique<TFoundingDocument>())
    , FSplitter(new QSplitter(Qt::Horizontal, this))
    , FPaper(new TOiletPaper(FSplitter))
    , FListView(new TSectionList(FSplitter))
{
    setObjectName(u"kyVisualLODoc"_s);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FSplitter);
    FSplitter->setObjectName(u"SplitterLO"_s);
    FSplitter->setHandleWidth(kSplitterWidth);
    FSplitter->setOpaqueResize(true);
    FSplitter->setChildrenCollapsible(false);
    FSplitter->setStretchFactor(0, 1);
    FSplitter->setStretchFactor(1, 0);
    FPaper->setObjectName(u"OiletPaperLO"_s);
    FPaper->SetPadding(QMargins(kPadding, kPadding, kPadding, kPadding));
    FListView->setObjectName(u"ListViewLO"_s);
    FListView->SetGroupView(false);
    QFont listFont(u"Arial"_s);
    listFont.setPixelSize(15);
    FListView->setFont(listFont);
    // However the splitter is dragged, the list never grows beyond its width.
    FListView->setMaximumWidth(kListWidth);
    FSplitter->setSizes({1000, kListWidth});

    connect(FListView, &QListWidget::currentRowChanged, this,
            [this] { ScrollToChapter(FListView->IndexOfRow(FListView->currentItem())); });
    connect(FListView, &QListWidget::itemClicked, this, [this](QListWidgetItem *row) {
        // A click on the selected item brings its chapter up again.
        ScrollToChapter(FListView->IndexOfRow(row));
    });

    FService->OnModelCreated = [this](TLOType type, TLétesítőOkirat *model) {
        BuildChapters(type, model);
    };
    FService->OnClearing = [this] { ClearChapters(); };
    FService->OnAskFileName = [this] {
        QWidget *parent = window();
        return AskFileName ? AskFileName(parent) : DefaultAskFileName(parent);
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

TkyVisualLODoc::~TkyVisualLODoc()
{
    HandleEvents(false);
    // The stripes point into the document: they go first.
    ClearChapters();
    FService->OnClearing = nullptr;
    FService->OnModelCreated = nullptr;
    FService.reset();
}

QString TkyVisualLODoc::DefaultAskFileName(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(u"xml"_s);
    dialog.setNameFilter(u"XML file-ok (*.xml)"_s);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// ---- building the chapters ----------------------------------------------------------------------

TkyStripe *TkyVisualLODoc::AddSection(const TkyStripeClass *stripeClass, TkyNodeHandler *handler,
                                      const QString &caption)
{
    TkyStripe *stripe = stripeClass->Create(FPaper->viewport());
    stripe->setObjectName(QString());
    FPaper->AddStripe(stripe);
    stripe->SetOnStripeAlignment([this](TkyStripe *) {
        if (FPaper->AlignmentEnabled())
            FPaper->AlignPaper();
    });
    int index = -1;
    if (!caption.isEmpty()) {
        index = FListView->AddItem(caption, -1);
        FItemStripes.append(stripe);
    }
    if (handler) {
        stripe->SetNodeHandler(handler);
        if (index >= 0)
            FListView->WatchState(index, handler);
        stripe->AssignControls();
    }
    if (OnStripeAdded)
        OnStripeAdded(stripe);
    return stripe;
}

TkyLOFejezetCim *TkyVisualLODoc::AddChapterTitle(TkyNodeHandler *handler, const QString &title)
{
    auto *stripe =
        static_cast<TkyLOFejezetCim *>(AddSection(StripeClass<TkyLOFejezetCim>(), handler, title));
    stripe->SetTitle(title);
    return stripe;
}

void TkyVisualLODoc::BuildChapters(TLOType type, TLétesítőOkirat *model)
{
    const TLOLayout *layout = LOLayout(type);
    if (!layout || !model || !model->TypeElement())
        throw Exception(u"A dokumentum típusát meg kell adni."_s);
    // Each stripe's growth would lay the paper out again: once, at the end, is enough.
    FPaper->DisableAlignment();
    try {
        AddSection(layout->Heading, model->TypeElement(), layout->HeadingCaption);
        for (const TLOChapter &chapter : layout->Chapters) {
            TkyNodeHandler *element = ChapterElement(model, chapter.Element);
            AddChapterTitle(element, chapter.Title);
            AddSection(chapter.Stripe, element, QString());
        }
    } catch (...) {
        // The new document is freed while the error unwinds: nothing may point into it then.
        FPaper->EnableAlignment();
        ClearChapters();
        throw;
    }
    FPaper->EnableAlignment();
    int width = 0;
    for (TkyStripe *stripe : FPaper->Stripes())
        width = std::max(width, stripe->width());
    FPaper->SetPaperWidth(width + FPaper->Padding().left() + FPaper->Padding().right());
    FPaper->AlignPaper();
    FPaper->ForceRepairStripePosition();
}

void TkyVisualLODoc::ClearChapters()
{
    // No control inside keeps the focus while its stripe goes.
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        setFocus();
    const QList<TkyStripe *> stripes = FPaper->Stripes();
    if (!stripes.isEmpty() && isVisible()) {
        hide();
        FHiddenByClear = true;
    }
    FListView->ClearStateIcons();
    FListView->ClearItems();
    FItemStripes.clear();
    // From the last to the first, each unbound before it goes, all before the document.
    for (qsizetype i = stripes.size() - 1; i >= 0; --i) {
        TkyStripe *stripe = stripes.at(i);
        stripe->UnassignControls();
        FPaper->ExtractStripe(stripe);
        delete stripe;
    }
    FPaper->SetVScrollPos(0);
    FPaper->AlignPaper();
}

TkyStripe *TkyVisualLODoc::ItemStripe(int index) const
{
    return index >= 0 && index < FItemStripes.size() ? FItemStripes.at(index).data() : nullptr;
}

// ---- the file commands --------------------------------------------------------------------------

void TkyVisualLODoc::AfterOpen(bool opened)
{
    if (!opened && !kyDocument())
        ClearChapters();
    if (opened && FHiddenByClear) {
        FHiddenByClear = false;
        show();
    }
}

bool TkyVisualLODoc::NewEmptyDocument(TLOType type)
{
    if (kyDocument() && !CloseDocument())
        return false;
    const bool made = FService->NewEmptyDocument(type);
    AfterOpen(made);
    if (!made)
        ShowError(FService->LastError());
    return made;
}

bool TkyVisualLODoc::OpenFile(const QString &fileName)
{
    // The service builds the new stripes before it lets the open document go, so the open
    // document is closed first, as the user answers.
    if (kyDocument() && !CloseDocument())
        return false;
    const bool opened = FService->OpenFile(fileName);
    AfterOpen(opened);
    return opened;
}

bool TkyVisualLODoc::OpenParsedFile(const QString &fileName, std::shared_ptr<xml::Document> dom)
{
    if (kyDocument() && !CloseDocument())
        return false;
    const bool opened = FService->OpenParsedFile(fileName, std::move(dom));
    AfterOpen(opened);
    return opened;
}

bool TkyVisualLODoc::CloseDocument()
{
    return FService->CloseDocument();
}

bool TkyVisualLODoc::SaveFile()
{
    return FService->SaveFile();
}

bool TkyVisualLODoc::SaveFileAs()
{
    if (!kyDocument())
        return false;
    const QString name = FService->OnAskFileName ? FService->OnAskFileName() : QString();
    return !name.isEmpty() && FService->SaveFileAs(name);
}

xml::Document *TkyVisualLODoc::XMLDocument()
{
    return kyDocument() ? kyDocument()->XMLDocument() : nullptr;
}

TDocumentInformation TkyVisualLODoc::DocumentInformation()
{
    TDocumentInformation info;
    ClearDocumentInformation(info);
    FService->DocumentInformation(info);
    return info;
}

// ---- scrolling ----------------------------------------------------------------------------------

void TkyVisualLODoc::ScrollToChapter(int index)
{
    TkyStripe *stripe = ItemStripe(index);
    if (!stripe || !FPaper->Stripes().contains(stripe))
        return;
    // By the logical top: a stripe far from the screen is hidden where it was.
    FPaper->SetVScrollPos(FPaper->StripeTag(stripe) - FPaper->Padding().top());
    FPaper->ForceRepairStripePosition();
}

bool TkyVisualLODoc::HandlingEvents() const
{
    return FHook->Enabled();
}

void TkyVisualLODoc::HandleEvents(bool enabled)
{
    FHook->SetEnabled(enabled);
}

} // namespace founding
