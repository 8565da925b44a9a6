#include "founding/ui/visuallodoc.h"

#include "founding/model/letesitookirat.h"
#include "founding/ui/lochapters.h"
#include "founding/ui/lokezdete.h"

#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/paper/oiletpaper.h"
#include "framework/paper/sectionlist.h"
#include "framework/usermessages.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace founding {

namespace {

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
    : TOiletPaperDocumentView(
          std::make_unique<TFoundingDocument>(),
          {u"kyVisualLODoc"_s, u"SplitterLO"_s, u"OiletPaperLO"_s, u"ListViewLO"_s}, parent)
    , FService(static_cast<TFoundingDocument *>(&DocumentService()))
{
    QFont listFont(u"Arial"_s);
    listFont.setPixelSize(15);
    FListView->setFont(listFont);
    FService->OnModelCreated = [this](TLOType type, TLétesítőOkirat *model) {
        BuildChapters(type, model);
    };
    FService->OnClearing = [this] { ClearChaptersOfClosingDocument(); };
    FService->OnListCaption = [](TLOType type, const xml::Node &list, const QString &caption) {
        const TLOLayout *layout = LOLayout(type);
        if (!layout)
            return TListName();
        QList<TChapterOfLayout> chapters;
        for (const TLOChapter &chapter : layout->Chapters)
            chapters.append({chapter.Title, chapter.Element, chapter.Stripe});
        return ListCaptionInChapters(chapters, list, caption);
    };
}

TkyVisualLODoc::~TkyVisualLODoc()
{
    HandleEvents(false);
    // The stripes point into the document: they go first (after the view, a slice at a time).
    ClearChaptersOfClosingDocument();
    FService->OnClearing = nullptr;
    FService->OnModelCreated = nullptr;
    FService->OnListCaption = nullptr;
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
    FinishBuilding();
}

void TkyVisualLODoc::ClearChapters()
{
    // No control inside keeps the focus while its stripe goes.
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        setFocus();
    FListView->ClearStateIcons();
    FListView->ClearItems();
    FItemStripes.clear();
    // From the last to the first, each unbound before it goes, all before the document. The
    // view stays shown: hiding it would visit every control of the retiring stripes once more.
    FreeStripes(true);
    FPaper->SetVScrollPos(0);
    FPaper->AlignPaper();
}

// ---- the file commands --------------------------------------------------------------------------

bool TkyVisualLODoc::NewEmptyDocument(TLOType type)
{
    bool tried = false;
    const bool made = ReplaceDocument([&] {
        tried = true;
        return FService->NewEmptyDocument(type);
    });
    if (tried && !made)
        ShowError(FService->LastError());
    return made;
}

bool TkyVisualLODoc::NewDocument(const TNewDocument &what)
{
    return what.FoundingType != tlotUnknown && NewEmptyDocument(what.FoundingType);
}

TDocumentInformation TkyVisualLODoc::DocumentInformation()
{
    TDocumentInformation info;
    ClearDocumentInformation(info);
    FService->DocumentInformation(info);
    return info;
}

} // namespace founding

#include "moc_visuallodoc.cpp"
