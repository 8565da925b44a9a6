#include "contract/ui/visualszmdoc.h"

#include "contract/model/szerzodesminta.h"
#include "contract/ui/sections/alairo.h"
#include "contract/ui/sections/tagok.h"
#include "contract/ui/sections/tevekenyseg.h"
#include "contract/ui/sections/zaro.h"
#include "contract/ui/szerzodesmintakezdete.h"
#include "contract/ui/szmchapters.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/modalrun.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/paper/kyprinter.h"
#include "framework/paper/oiletpaper.h"
#include "framework/paper/printfileproposal.h"
#include "framework/paper/sectionlist.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace contract {

namespace {

constexpr int kHeadingHeight = 50;

// The handler of the element at path below the root ("." the root; empty none).
IkyXMLHandlerComponent *ElementAt(TSzerződésminta *model, const QString &path)
{
    if (path.isEmpty() || !model)
        return nullptr;
    if (path == u"."_s)
        return model;
    xml::Node node = model->XMLNode();
    for (const QString &name : path.split(u'/'))
        node = FindChildElement(node, name);
    if (node.isNull())
        throw Exception(u"Hibás XML elem: <"_s + path + u">"_s);
    return dynamic_cast<IkyXMLHandlerComponent *>(model->OwnerDocument()->GetHandler(node));
}

} // namespace

// ---- the chapter heading ------------------------------------------------------------------------

TkySZM_Fejezet::TkySZM_Fejezet(QWidget *parent)
    : TkyStripe(parent)
    , kyLabel1(new TkyLabel(this))
{
    resize(660, kHeadingHeight);
    kyLabel1->setObjectName(u"kyLabel1"_s);
    kyLabel1->setWordWrap(true);
    kyLabel1->setAlignment(Qt::AlignCenter);
    QFont font = kyLabel1->font();
    font.setBold(true);
    kyLabel1->setFont(font);
    kyLabel1->setGeometry(0, 8, width(), kHeadingHeight - 16);
}

QList<std::pair<int, int>> TkySZM_Fejezet::KeptTogether() const
{
    const auto *frame = findChild<const TkyStripe *>(QString(), Qt::FindDirectChildrenOnly);
    if (!frame)
        return {};
    // The first line: the controls that start highest, down to the lowest end among them.
    const QList<std::pair<int, int>> lines = PrintedLines(frame);
    if (lines.isEmpty())
        return {};
    const int first = std::min_element(lines.begin(), lines.end())->first;
    int last = first;
    for (const auto &[top, bottom] : lines)
        if (top == first)
            last = std::max(last, bottom);
    return {{0, frame->y() + last}};
}

// ---- the view -----------------------------------------------------------------------------------

TkyVisualSZMDoc::TkyVisualSZMDoc(QWidget *parent)
    : TOiletPaperDocumentView(
          std::make_unique<TContractDocument>(),
          {u"kyVisualSZMDoc"_s, u"Splitter1"_s, u"OiletPaper1"_s, u"ListView1"_s}, parent)
    , FService(static_cast<TContractDocument *>(&DocumentService()))
{
    FService->OnModelCreated = [this](TkySZMType form, TSzerződésminta *model) {
        BuildChapters(form, model);
    };
    FService->OnClearing = [this] { ClearChaptersOfClosingDocument(); };
    FService->OnListCaption = [](TkySZMType form, const xml::Node &list, const QString &caption) {
        const TSZMLayout *layout = SZMLayout(form);
        if (!layout)
            return TListName();
        QList<TChapterOfLayout> chapters;
        for (const TSZMChapter &chapter : layout->Chapters)
            chapters.append({chapter.Caption, chapter.Element, chapter.Frame, chapter.Shows});
        return ListCaptionInChapters(chapters, list, caption);
    };
    // A long chapter caption goes on to a second line in the list rather than off its edge.
    FListView->setWordWrap(true);
    FListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HandleEvents(true);
}

TkyVisualSZMDoc::~TkyVisualSZMDoc()
{
    HandleEvents(false);
    // The chapters point into the document: they go first (after the view, a slice at a time).
    ClearChaptersOfClosingDocument();
    FService->OnClearing = nullptr;
    FService->OnModelCreated = nullptr;
    FService->OnListCaption = nullptr;
}

// ---- building the chapters ----------------------------------------------------------------------

TkyStripe *TkyVisualSZMDoc::AddChapterHeading(const TkyStripeClass *frameClass,
                                              const QString &caption)
{
    auto *heading = new TkySZM_Fejezet(FPaper->viewport());
    heading->kyLabel1->setText(caption);
    TkyStripe *frame = frameClass->Create(heading);
    frame->setObjectName(QString());
    const int width = std::max(heading->width(), frame->width());
    // A caption of two lines makes the band taller; the frame stands below it.
    const int captionHeight =
        std::max(kHeadingHeight - 16, heading->kyLabel1->heightForWidth(width));
    const int top = captionHeight + 16;
    heading->resize(width, top + frame->height());
    heading->kyLabel1->setGeometry(0, 8, width, captionHeight);
    frame->move(0, top);
    frame->show();
    FPaper->AddStripe(heading);
    return frame;
}

int TkyVisualSZMDoc::AddListItem(const QString &caption, TkyStripe *stripe)
{
    const int index = FListView->AddItem(caption, -1);
    FItemStripes.append(stripe);
    return index;
}

TkyStripe *TkyVisualSZMDoc::AddSection(const TkyStripeClass *frameClass, const QString &caption,
                                       IkyXMLHandlerComponent *element,
                                       void (*setup)(TkyStripe *frame))
{
    TkyStripe *frame = AddChapterHeading(frameClass, caption);
    frame->SetOnStripeAlignment([this](TkyStripe *) { StripeResized(); });
    const int index = AddListItem(caption, frame);
    if (setup)
        setup(frame);
    // A chapter without an element is fixed text.
    if (element) {
        frame->SetNodeHandler(element);
        FListView->WatchState(index, element);
        frame->AssignControls();
    }
    return frame;
}

void TkyVisualSZMDoc::BuildChapters(TkySZMType form, TSzerződésminta *model)
{
    const TSZMLayout *layout = SZMLayout(form);
    if (!layout)
        return; // no company form: nothing to show
    FBuildingModel = model;
    FPaper->DisableAlignment();
    try {
        TkyStripe *heading = layout->Heading->Create(FPaper->viewport());
        if (auto *common = qobject_cast<TkySSzerzodesmintaKezdete *>(heading))
            common->SetMode(form);
        FPaper->AddStripe(heading);
        AddListItem(layout->HeadingCaption, heading);
        for (const TSZMChapter &chapter : layout->Chapters)
            AddSection(chapter.Frame, chapter.Caption, ElementAt(model, chapter.Element),
                       chapter.Setup);
        WireSignatures(layout->SignatureMinimum);
    } catch (...) {
        // The new template is freed while the error unwinds: nothing may point into it then.
        FPaper->EnableAlignment();
        ClearChapters();
        FBuildingModel = nullptr;
        throw;
    }
    FBuildingModel = nullptr;
    FinishBuilding();
}

void TkyVisualSZMDoc::WireSignatures(int signatureMinimum)
{
    TSzerződésminta *model = FBuildingModel;
    QList<TkySZM_tagok_adatai *> members;
    TkySZM_tag_adatai_ec *soleTrader = nullptr;
    TkySZMSignatureLines *lines = nullptr;
    TkySZM_egyeb_rendelkezesek_egysz_ec *soleClosing = nullptr;
    for (const QPointer<TkyStripe> &stripe : std::as_const(FItemStripes)) {
        if (auto *m = qobject_cast<TkySZM_tagok_adatai *>(stripe.data()))
            members << m;
        else if (auto *ec = qobject_cast<TkySZM_tag_adatai_ec *>(stripe.data()))
            soleTrader = ec;
        else if (auto *kft = qobject_cast<TkySZM_egyeb_rendelkezesek_kft_base *>(stripe.data()))
            lines = kft->kySZM_alairo_kft1;
        else if (auto *closing = qobject_cast<TkySZM_zaro_rendelkezesek *>(stripe.data()))
            lines = closing->kySZM_Alairo1;
        else if (auto *ecClosing =
                     qobject_cast<TkySZM_egyeb_rendelkezesek_egysz_ec *>(stripe.data()))
            soleClosing = ecClosing;
    }
    if (lines) {
        if (signatureMinimum > 0)
            lines->SetMinimumCount(signatureMinimum);
        lines->SetNodeHandler(model->CégformátólFüggőAdatok);
        lines->AssignControls();
        for (TkySZM_tagok_adatai *m : std::as_const(members)) {
            m->SetTagChange([lines](QObject *sender) { lines->UpdateChildren(sender); });
            m->TagChange()(m);
        }
    }
    if (soleClosing) {
        soleClosing->EcTagAdatai = model->CégformátólFüggőAdatok->EcTagAdatai;
        if (soleTrader) {
            soleTrader->SetTagChange(
                [soleClosing](QObject *sender) { soleClosing->UpdateName(sender); });
            soleTrader->TagChange()(soleTrader);
        }
    }
}

void TkyVisualSZMDoc::StripeResized()
{
    FPaper->AlignPaper();
}

void TkyVisualSZMDoc::ClearChapters()
{
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        setFocus();
    FListView->ClearStateIcons();
    FListView->ClearItems();
    FItemStripes.clear();
    // The stripes go from the last to the first, before the document.
    FreeStripes(false);
    FPaper->SetVScrollPos(0);
    FPaper->AlignPaper();
}

// ---- the file commands --------------------------------------------------------------------------

void TkyVisualSZMDoc::NewEmptyDocument(TkySZMType form)
{
    ReplaceDocument([&] {
        FService->NewEmptyDocument(form);
        return kyDocument() != nullptr;
    });
}

void TkyVisualSZMDoc::FillCounterSigner(const TCounterSigner &signer)
{
    if (TSzerződésminta *model = Szerződésminta())
        model->FillCounterSigner(signer);
}

void TkyVisualSZMDoc::SetPrintTEAOR(bool value)
{
    // The first plain (or sole trader's) activity chapter takes the option; the Kft's numbered
    // chapter never prints its codes and is not asked.
    for (const QPointer<TkyStripe> &stripe : std::as_const(FItemStripes))
        if (auto *activities = qobject_cast<TkySZM_tevekenysegi_kor *>(stripe.data())) {
            activities->SetPrintTEAOR(value);
            return;
        }
}

// ---- printing -----------------------------------------------------------------------------------

bool TkyVisualSZMDoc::DefaultPrintDialog(TSZMPrintRange &range)
{
    QPrinter *printer = DocumentPrinter().SystemPrinter();
    QPrintDialog dialog(printer, window());
    ProposePrintFile(dialog, Filename());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(range.MinPage, range.MaxPage);
    printer->setFromTo(range.FromPage, range.ToPage);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    range.PageRange = printer->printRange() == QPrinter::PageRange;
    if (range.PageRange) {
        range.FromPage = printer->fromPage();
        range.ToPage = printer->toPage();
    }
    return true;
}

void TkyVisualSZMDoc::Print()
{
    if (!kyDocument())
        return;
    // The rows of long lists not made yet print too, and count into the pages: each is read for
    // what it prints and given back, and made again for the page that shows it.
    FPaper->MeasureRowsForPrint();
    // The rows the print keeps to bind anew go once it is done or given up.
    const auto freeKept = qScopeGuard([this] { FPaper->FreeRowsKeptForPrint(); });
    TkyPrinter &printer = DocumentPrinter();
    printer.SetPageNumbering(true);
    const int pages = printer.GetNumberOfPages(FPaper->Stripes());
    TSZMPrintRange range;
    range.MinPage = range.FromPage = 1;
    range.MaxPage = range.ToPage = pages;
    const bool confirmed = WithoutHook(
        [&] { return ExecPrintDialog ? ExecPrintDialog(range) : DefaultPrintDialog(range); });
    if (!confirmed)
        return;
    printer.StartPrinting();
    try {
        if (range.PageRange) {
            printer.SetPrintFromPage(range.FromPage);
            printer.SetPrintToPage(range.ToPage);
        }
        // Every chapter prints, the fixed ones too; a stripe hidden for being far from the
        // screen shows while it prints.
        for (TkyStripe *stripe : FPaper->Stripes()) {
            const bool visible = stripe->isVisible();
            stripe->setVisible(true);
            try {
                printer.PrintStripe(stripe);
            } catch (...) {
                stripe->setVisible(visible);
                throw;
            }
            stripe->setVisible(visible);
        }
    } catch (...) {
        printer.FinishPrinting();
        throw;
    }
    printer.FinishPrinting();
}

} // namespace contract

#include "moc_visualszmdoc.cpp"
