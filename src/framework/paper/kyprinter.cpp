#include "framework/paper/kyprinter.h"

#include "framework/controls/kyshape.h"
#include "framework/controls/printable.h"
#include "framework/exception.h"
#include "framework/paper/kyrepeatstripe.h"
#include "framework/paper/kyrepeatstripecontainer.h"
#include "framework/paper/kystripe.h"
#include "framework/paper/stripereference.h"

#include <QCoreApplication>
#include <QFont>
#include <QPrinter>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

using namespace Qt::Literals::StringLiterals;

// ---- page arithmetic ----------------------------------------------------------------------------

namespace {

quint64 gPrintedLinesLookedAt = 0;

} // namespace

quint64 PrintedLinesWidgetsLookedAt()
{
    return gPrintedLinesLookedAt;
}

// Frames and rules (shapes) may be cut anywhere: they are no lines.
QList<std::pair<int, int>> PrintedLines(const TkyStripe *stripe)
{
    QList<std::pair<int, int>> lines;
    const QList<QWidget *> controls = stripe->findChildren<QWidget *>();
    // The widgets that hold a printed one: each printed widget marks its ancestors up to the
    // stripe, stopping at one marked already (its own ancestors are), so a stripe of a list of
    // thousands of rows is looked through once, not once for each of its widgets.
    QSet<const QWidget *> holders;
    for (const QWidget *other : controls) {
        if (!PrintsWithin(other, stripe))
            continue;
        for (const QWidget *w = other->parentWidget(); w && w != stripe; w = w->parentWidget()) {
            ++gPrintedLinesLookedAt;
            if (holders.contains(w))
                break;
            holders.insert(w);
        }
    }
    for (const QWidget *control : controls) {
        ++gPrintedLinesLookedAt;
        if (qobject_cast<const TkyStripe *>(control) || qobject_cast<const kyShape *>(control) ||
            !PrintsWithin(control, stripe))
            continue;
        if (holders.contains(control) || control->height() <= 0)
            continue;
        const int top = control->mapTo(stripe, QPoint()).y();
        lines.append({top, top + control->height() - 1});
    }
    // What the stripe and the blocks in it print of their own or keep together.
    QList<const TkyStripe *> stripes{stripe};
    for (const QWidget *control : controls)
        if (const auto *block = qobject_cast<const TkyStripe *>(control);
            block && PrintsWithin(block, stripe))
            stripes.append(block);
    for (const TkyStripe *block : std::as_const(stripes)) {
        const int top = block == stripe ? 0 : block->mapTo(stripe, QPoint()).y();
        for (const QRect &area : block->OwnPrintedAreas())
            if (area.height() > 0)
                lines.append({top + area.top(), top + area.bottom()});
        for (const auto &[first, last] : block->KeptTogether())
            if (last >= first)
                lines.append({top + first, top + last});
    }
    return lines;
}

namespace {

// Adds what the lists within the stripe kept of the rows they gave back: each row's breakpoints
// and lines at its place.
void AddRowsGivenBack(TkyStripe *stripe, QList<int> &breakpoints, QList<std::pair<int, int>> &lines)
{
    QList<TkyRepeatStripeContainer *> lists = stripe->findChildren<TkyRepeatStripeContainer *>();
    if (auto *self = qobject_cast<TkyRepeatStripeContainer *>(stripe))
        lists.prepend(self);
    for (const TkyRepeatStripeContainer *list : std::as_const(lists)) {
        if (list != stripe && !PrintsWithin(list, stripe))
            continue;
        const int top = list == stripe ? 0 : list->mapTo(stripe, QPoint()).y();
        list->ForEachRowPrintKept([&](int rowTop, int, const TRowPrint &print) {
            const int at = top + rowTop;
            for (const int b : print.Breakpoints)
                breakpoints.append(at + b);
            for (const auto &[first, last] : print.Lines)
                lines.append({at + first, at + last});
        });
    }
}

// The lines sorted by their first row, and for each the farthest last row of those up to it:
// whether a row is inside one is then a binary search, not a walk of every line.
class TLineIndex
{
public:
    explicit TLineIndex(QList<std::pair<int, int>> lines)
        : FLines(std::move(lines))
    {
        std::sort(FLines.begin(), FLines.end());
        FReach.reserve(FLines.size());
        int reach = std::numeric_limits<int>::min();
        for (const auto &line : std::as_const(FLines))
            FReach.append(reach = std::max(reach, line.second));
    }
    // Whether some line has first < row <= last.
    bool Cuts(int row) const
    {
        // The lines that start above the row; the farthest end among them.
        const auto end =
            std::lower_bound(FLines.begin(), FLines.end(), std::pair{row, 0},
                             [](const auto &a, const auto &b) { return a.first < b.first; });
        const qsizetype count = end - FLines.begin();
        return count > 0 && FReach.at(count - 1) >= row;
    }

private:
    QList<std::pair<int, int>> FLines;
    QList<int> FReach;
};

} // namespace

TStripeGeometry GeometryOf(TkyStripe *stripe)
{
    stripe->FillBreakpointsList();
    TStripeGeometry geometry;
    geometry.Height = stripe->height();
    geometry.Lines = PrintedLines(stripe);
    QList<int> breakpoints = stripe->BreakpointsList();
    AddRowsGivenBack(stripe, breakpoints, geometry.Lines);
    std::sort(breakpoints.begin(), breakpoints.end());
    breakpoints.erase(std::unique(breakpoints.begin(), breakpoints.end()), breakpoints.end());
    // A breakpoint inside a printed control would cut it in two.
    const TLineIndex lines(geometry.Lines);
    for (const int breakpoint : std::as_const(breakpoints))
        if (!lines.Cuts(breakpoint))
            geometry.Breakpoints.append(breakpoint);
    if (stripe->AlignWithMargins()) {
        geometry.TopMargin = stripe->Margins().top();
        geometry.BottomMargin = stripe->Margins().bottom();
    }
    return geometry;
}

TRowPrint PrintOfRow(TkyRepeatStripe *row)
{
    TRowPrint print;
    if (!IsVisibleForPrinting(row))
        return print;
    const TStripeGeometry geometry = GeometryOf(row);
    print.Breakpoints = geometry.Breakpoints;
    // The row's ends, as its list's breakpoints take them.
    if (row->PrintSettings()->MightBreakAfter())
        print.Breakpoints.append(row->height());
    if (row->PrintSettings()->MightBreakBefore())
        print.Breakpoints.append(-1);
    std::sort(print.Breakpoints.begin(), print.Breakpoints.end());
    print.Breakpoints.erase(std::unique(print.Breakpoints.begin(), print.Breakpoints.end()),
                            print.Breakpoints.end());
    print.Lines = geometry.Lines;
    return print;
}

TStripeGeometry ScaledGeometry(TStripeGeometry geometry, double scale)
{
    if (scale == 1.0)
        return geometry;
    const auto down = [scale](int row) { return int(std::floor(row * scale)); };
    const auto up = [scale](int row) { return int(std::ceil(row * scale)); };
    // A breakpoint at the stripe's end stays at its end: rounded down there, it would leave an
    // empty last row that takes a page of its own.
    const int height = geometry.Height;
    geometry.Height = up(height);
    for (int &breakpoint : geometry.Breakpoints)
        breakpoint = breakpoint >= height ? geometry.Height : down(breakpoint);
    geometry.Breakpoints.erase(
        std::unique(geometry.Breakpoints.begin(), geometry.Breakpoints.end()),
        geometry.Breakpoints.end());
    for (auto &[first, last] : geometry.Lines) {
        first = down(first);
        last = up(last);
    }
    geometry.TopMargin = up(geometry.TopMargin);
    geometry.BottomMargin = up(geometry.BottomMargin);
    return geometry;
}

bool TPageFlow::PageIsOutput() const
{
    return !RangeSet() ||
           (PrintFromPage <= VirtualPagesCounter && VirtualPagesCounter <= PrintToPage);
}

int TPageFlow::AvailableHeight() const
{
    return PageSize.height() - PageMargins.Top - PageMargins.Bottom - UsedHeight;
}

void TPageFlow::OpenPage()
{
    ++VirtualPagesCounter;
    // Past the range the last output page keeps its number: it is the page left open.
    if (!RangeSet() || VirtualPagesCounter <= PrintToPage)
        ++ActualPageNumber;
    UsedHeight = 0;
    PageEmpty = true;
}

void TPageFlow::PlaceStripe(const TStripeGeometry &stripe, const std::function<void()> &newPage,
                            const std::function<void(const TStripePiece &)> &piece)
{
    const QList<int> &breakpoints = stripe.Breakpoints;
    // The rows from..till-1 when no breakpoint comes soon enough: nothing is lost, the next piece
    // starts with the cut row. The cut goes up above each printed control it would split, as
    // long as something stays on the page; a control taller than the page is cut where it must.
    auto cutAt = [&stripe](int from, int space) {
        const int foot = from + std::max(1, space);
        int till = foot;
        for (bool moved = true; moved;) {
            moved = false;
            for (const auto &[first, last] : stripe.Lines)
                if (first < till && till <= last && first > from) {
                    till = first;
                    moved = true;
                }
        }
        return till;
    };
    int from = 0;
    int till = 0;
    do {
        bool cut = false;
        till = NextBreakpoint(breakpoints, from, AvailableHeight());
        if (till == 0) {
            if (PageEmpty && stripe.Height - from > AvailableHeight()) {
                // Another page would hold no more than this empty one.
                till = cutAt(from, AvailableHeight());
                cut = true;
            } else {
                if (!RangeSet() ||
                    (PrintFromPage <= VirtualPagesCounter && VirtualPagesCounter < PrintToPage)) {
                    newPage();
                } else {
                    // Outside the range the page is only counted; before it, the page opened at
                    // the start of the job becomes the first page of the range.
                    OpenPage();
                    ReserveHeader();
                }
                till = NextBreakpoint(breakpoints, from, AvailableHeight());
                if (till == 0) {
                    if (stripe.Height - from <= AvailableHeight()) {
                        till = stripe.Height; // the rest, which has no breakpoint at its end
                    } else {
                        till = cutAt(from, AvailableHeight());
                        cut = true;
                    }
                }
            }
        }
        if (piece)
            piece({VirtualPagesCounter, from, till, PageMargins.Top + UsedHeight + stripe.TopMargin,
                   PageIsOutput()});
        UsedHeight += till - from;
        PageEmpty = false;
        from = cut ? till : till + 1; // the row at a breakpoint is never drawn
    } while (till < stripe.Height);
    UsedHeight += stripe.TopMargin + stripe.BottomMargin;
}

int CountPages(const QList<TStripeGeometry> &stripes, QSize pageSize, const TPageMargins &margins)
{
    TPageFlow flow;
    flow.PageSize = pageSize;
    flow.PageMargins = margins;
    flow.OpenPage();
    for (const TStripeGeometry &stripe : stripes)
        flow.PlaceStripe(
            stripe, [&flow] { flow.OpenPage(); }, nullptr);
    return flow.VirtualPagesCounter;
}

namespace {

// a * b / c rounded to the nearest integer.
int MulDiv(int a, int b, int c)
{
    const qint64 product = qint64(a) * b;
    const qint64 rounded = product >= 0 ? product + c / 2 : product - c / 2;
    return int(rounded / c);
}

} // namespace

QSize ScaledPageSize(QSize page, QSize sheet)
{
    if (page.width() <= 0 || page.height() <= 0)
        return sheet;
    if (sheet.width() > sheet.height())
        return {MulDiv(page.width(), sheet.height(), page.height()), sheet.height()};
    return {sheet.width(), MulDiv(page.height(), sheet.width(), page.width())};
}

// ---- back ends ----------------------------------------------------------------------------------

TPrinterBackend::TPrinterBackend(QPrinter *printer)
    : FPrinter(printer)
{}

void TPrinterBackend::BeginDocument(const QString &title)
{
    FPrinter->setDocName(title);
    if (!FPainter.begin(FPrinter))
        throw Exception(u"A nyomtatás nem indítható el."_s);
}

void TPrinterBackend::NewSheet()
{
    FPrinter->newPage();
}

void TPrinterBackend::DrawPage(const QPicture &page, QSize pageSize)
{
    const QSize target = ScaledPageSize(pageSize, QSize(FPrinter->width(), FPrinter->height()));
    // A picture plays in its own resolution: on a finer device it grows by the ratio of the two,
    // which the scale to the sheet already includes.
    const double growX = double(FPrinter->logicalDpiX()) / page.logicalDpiX();
    const double growY = double(FPrinter->logicalDpiY()) / page.logicalDpiY();
    FPainter.save();
    FPainter.scale(double(target.width()) / pageSize.width() / growX,
                   double(target.height()) / pageSize.height() / growY);
    FPainter.drawPicture(0, 0, page);
    FPainter.restore();
}

void TPrinterBackend::EndDocument()
{
    if (FPainter.isActive())
        FPainter.end();
}

void TRecordingPrintBackend::BeginDocument(const QString &title)
{
    Pages.clear();
    Calls = QStringList{u"begin "_s + title};
}

void TRecordingPrintBackend::NewSheet()
{
    Calls << u"newSheet"_s;
}

void TRecordingPrintBackend::DrawPage(const QPicture &page, QSize pageSize)
{
    Pages << page;
    PageSize = pageSize;
    Calls << u"page"_s;
}

void TRecordingPrintBackend::EndDocument()
{
    Calls << u"end"_s;
}

QImage TRecordingPrintBackend::RenderPage(int index) const
{
    QImage image(PageSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, Pages.at(index));
    return image;
}

// ---- TkyPrinter ---------------------------------------------------------------------------------

TkyPrinter::TkyPrinter() = default;

TkyPrinter::~TkyPrinter()
{
    FCurrentCanvas.reset(); // before the picture it paints on
}

QPrinter *TkyPrinter::SystemPrinter()
{
    if (!FSystemPrinter) {
        FSystemPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        FSystemBackend = std::make_unique<TPrinterBackend>(FSystemPrinter.get());
    }
    return FSystemPrinter.get();
}

int TkyPrinter::HeaderReserve() const
{
    if (!FFejléc)
        return 0;
    // Only the space below the header is kept: the top margin is the page's.
    return FFejléc->height() + (FFejléc->AlignWithMargins() ? FFejléc->Margins().bottom() : 0);
}

void TkyPrinter::StartPrinting()
{
    FFlow.PrintFromPage = 0;
    FFlow.PrintToPage = 0;
    FFlow.VirtualPagesCounter = 0;
    FFlow.ActualPageNumber = 0;
    FCurrentCanvas.reset();
    FCurrentPage.reset();
    if (!FBackend)
        SystemPrinter();
    FJobBackend = FBackend ? FBackend : FSystemBackend.get();
    FJobBackend->BeginDocument(u"Quintaro - Dokumentum"_s);
    FFirstPage = true;
    OpenPage();
    PrintHeader();
}

void TkyPrinter::OpenPage()
{
    FFlow.OpenPage();
    FCurrentCanvas.reset();
    FCurrentPage = std::make_unique<QPicture>();
    FCurrentCanvas = std::make_unique<QPainter>(FCurrentPage.get());
    QFont font(u"Times New Roman"_s);
    font.setPixelSize(16);
    FCurrentCanvas->setFont(font);
}

void TkyPrinter::OutputPage()
{
    if (!FCurrentPage)
        return;
    if (FPageNumbering && FCurrentCanvas) {
        const QSize page = FFlow.PageSize;
        const int bottom = FFlow.PageMargins.Bottom;
        FCurrentCanvas->setPen(Qt::black);
        FCurrentCanvas->drawText(QRect(0, page.height() - bottom, page.width(), bottom),
                                 Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                                 u"– %1 –"_s.arg(FFlow.ActualPageNumber));
    }
    FCurrentCanvas.reset(); // ends the recording
    const std::unique_ptr<QPicture> page = std::move(FCurrentPage);
    if (FFirstPage)
        FFirstPage = false;
    else if (FJobBackend)
        FJobBackend->NewSheet();
    if (FJobBackend)
        FJobBackend->DrawPage(*page, FFlow.PageSize);
}

void TkyPrinter::NewPage()
{
    OutputPage();
    OpenPage();
    PrintHeader();
}

void TkyPrinter::PrintHeader()
{
    if (!FFejléc)
        return;
    if (FCurrentCanvas)
        FFejléc->DrawFromTo(FCurrentCanvas.get(), FFlow.PageMargins.Left, FFlow.PageMargins.Top, 0,
                            FFejléc->height());
    FFlow.HeaderHeight = HeaderReserve();
    FFlow.ReserveHeader();
}

double TkyPrinter::PrintScale(const TkyStripe *stripe) const
{
    const int room = FFlow.PageSize.width() - FFlow.PageMargins.Left - FFlow.PageMargins.Right;
    return room > 0 && stripe->width() > room ? double(room) / stripe->width() : 1.0;
}

TStripeGeometry TkyPrinter::PrintedGeometryOf(TkyStripe *stripe) const
{
    return ScaledGeometry(GeometryOf(stripe), PrintScale(stripe));
}

void TkyPrinter::PrintStripe(TkyStripe *stripe)
{
    if (!stripe)
        return;
    FFlow.HeaderHeight = HeaderReserve();
    const double scale = PrintScale(stripe);
    FFlow.PlaceStripe(
        PrintedGeometryOf(stripe), [this] { NewPage(); },
        [this, stripe, scale](const TStripePiece &piece) {
            if (!piece.Output || !FCurrentCanvas)
                return;
            // The rows of long lists that the piece shows are made for it and given back once
            // it is painted.
            const int from = scale == 1.0 ? piece.From : qRound(piece.From / scale);
            const int till = scale == 1.0 ? piece.Till : qRound(piece.Till / scale);
            const QList<QPointer<TkyRepeatStripe>> made = MakeRowsToPrint(stripe, from, till);
            const auto giveBack = qScopeGuard([&made] { GiveRowsBack(made); });
            if (scale == 1.0) {
                stripe->DrawFromTo(FCurrentCanvas.get(), FFlow.PageMargins.Left, piece.Y,
                                   piece.From, piece.Till);
                return;
            }
            // The piece's rows of the page, drawn from the stripe's rows they were scaled from.
            QPainter *canvas = FCurrentCanvas.get();
            canvas->save();
            canvas->translate(FFlow.PageMargins.Left, piece.Y);
            canvas->scale(scale, scale);
            stripe->DrawFromTo(canvas, 0, 0, qRound(piece.From / scale),
                               qRound(piece.Till / scale));
            canvas->restore();
        });
}

void TkyPrinter::PrintStripeOnNewPage(TkyStripe *stripe)
{
    if (!FFlow.PageEmpty)
        NewPage();
    PrintStripe(stripe);
}

int TkyPrinter::GetNumberOfPages(const QList<TkyStripe *> &stripes) const
{
    QList<TStripeGeometry> geometries;
    geometries.reserve(stripes.size());
    for (TkyStripe *stripe : stripes) {
        if (stripe)
            geometries << PrintedGeometryOf(stripe);
    }
    return CountPages(geometries, FFlow.PageSize, FFlow.PageMargins);
}

int TkyPrinter::GetNumberOfPages(const TStripeReferenceList &stripes) const
{
    QList<TkyStripe *> frames;
    frames.reserve(stripes.Count());
    for (const TStripeReference *reference : stripes) {
        Q_ASSERT(reference->Stripe()); // only references with a frame can be counted
        frames << reference->Stripe();
    }
    return GetNumberOfPages(frames);
}

void TkyPrinter::FinishPrinting()
{
    std::exception_ptr failure;
    try {
        OutputPage();
    } catch (...) {
        failure = std::current_exception();
    }
    FCurrentCanvas.reset();
    FCurrentPage.reset();
    FFejléc = nullptr;
    if (IPrintBackend *backend = std::exchange(FJobBackend, nullptr))
        backend->EndDocument();
    if (failure)
        std::rethrow_exception(failure);
}

// ---- the program's printer ----------------------------------------------------------------------

namespace {

std::unique_ptr<TkyPrinter> &PrinterHolder()
{
    static std::unique_ptr<TkyPrinter> printer;
    return printer;
}

void FreeDocumentPrinter()
{
    PrinterHolder().reset();
}

void MakeDocumentPrinter()
{
    PrinterHolder() = std::make_unique<TkyPrinter>();
    // The system printer must go before the application object does.
    static bool routineAdded = false;
    if (!routineAdded && QCoreApplication::instance()) {
        qAddPostRoutine(&FreeDocumentPrinter);
        routineAdded = true;
    }
}

} // namespace

TkyPrinter &DocumentPrinter()
{
    if (!PrinterHolder())
        MakeDocumentPrinter();
    return *PrinterHolder();
}

void ResetDocumentPrinter()
{
    MakeDocumentPrinter();
}
