#pragma once

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPicture>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class QPrinter;
class TkyStripe;
class TStripeReferenceList;

// Margins of the logical page, in the stripes' pixels.
struct TPageMargins
{
    int Top = 60;
    int Bottom = 90;
    int Left = 60;
    int Right = 60;
};

// ---- the page arithmetic, without painting ------------------------------------------------------

// What the page model needs of a stripe.
struct TStripeGeometry
{
    int Height = 0;
    QList<int> Breakpoints; // ascending
    int TopMargin = 0;      // both 0 unless the stripe aligns with its margins
    int BottomMargin = 0;
    // The rows first..last of each printed control (a text, a box, a line): a page never ends
    // inside one that fits on a page, so no line of text is cut in two.
    QList<std::pair<int, int>> Lines;
};
// The rows first..last of each control the stripe prints that holds no printed control itself,
// and of what the stripe and the blocks in it print of their own or keep together.
QList<std::pair<int, int>> PrintedLines(const TkyStripe *stripe);
// How many widgets PrintedLines has looked at, over all its calls: lets tests see that a stripe of
// thousands of widgets is looked through in steps that grow with them, not with their square.
quint64 PrintedLinesWidgetsLookedAt();
// Fills the stripe's breakpoints and reads its geometry: of the rows a list of it gave back, what
// a measure kept of them (TkyRepeatStripeContainer::MeasureRowsForPrint).
TStripeGeometry GeometryOf(TkyStripe *stripe);
struct TRowPrint;
class TkyRepeatStripe;
// What a row prints, in its own pixels, as its list's geometry reads it.
TRowPrint PrintOfRow(TkyRepeatStripe *row);
// The geometry of a stripe drawn at scale (1 leaves it as it is): its rows scaled, a printed
// control's rows widened to whole rows.
TStripeGeometry ScaledGeometry(TStripeGeometry geometry, double scale);

// One piece of a stripe: its rows from..till-1 at y of logical page Page.
struct TStripePiece
{
    int Page = 0;
    int From = 0;
    int Till = 0;
    int Y = 0;
    bool Output = true; // the page is in the print range
    friend bool operator==(const TStripePiece &, const TStripePiece &) = default;
};

// The flow of stripes down the logical pages of a print job: where each piece of a stripe goes,
// when a page is full, which pages a print range keeps, and the numbers the pages carry. A stripe
// is split at its breakpoints; the row at a breakpoint is never drawn, and a breakpoint inside a
// printed control is not taken. A piece that does not fit even on an empty page is cut at the
// page's foot, or above the control that the foot would cut, and the next piece starts with the
// cut row.
class TPageFlow
{
public:
    QSize PageSize{800, 1122};
    TPageMargins PageMargins;
    int PrintFromPage = 0;
    int PrintToPage = 0;
    int HeaderHeight = 0; // what the header takes on each page

    int UsedHeight = 0;          // below the top margin
    int VirtualPagesCounter = 0; // the current logical page, output or not
    int ActualPageNumber = 0;    // the number drawn on the current page
    bool PageEmpty = true;       // no stripe was printed on the page yet

    // A range holds when 1 <= PrintFromPage <= PrintToPage; otherwise every page is output.
    bool RangeSet() const { return PrintFromPage >= 1 && PrintFromPage <= PrintToPage; }
    bool PageIsOutput() const;
    int AvailableHeight() const;
    // Counts the next logical page and starts it empty.
    void OpenPage();
    void ReserveHeader() { UsedHeight += HeaderHeight; }

    // Lays a stripe out from the current place. newPage must output the current page and open
    // the next one, header included (it calls OpenPage and ReserveHeader); pages outside the
    // range are only counted. piece is told each piece in order.
    void PlaceStripe(const TStripeGeometry &stripe, const std::function<void()> &newPage,
                     const std::function<void(const TStripePiece &)> &piece);

private:
    bool FPieceOnPage = false; // a piece of a stripe was placed on the current page
};

// The number of pages the stripes need (no header, no range); 1 for none.
int CountPages(const QList<TStripeGeometry> &stripes, QSize pageSize = {800, 1122},
               const TPageMargins &margins = {});

// A logical page scaled onto a sheet: to the sheet's height on a sheet wider than high, else to
// its width, keeping the page's proportions.
QSize ScaledPageSize(QSize page, QSize sheet);

// ---- where the pages go -------------------------------------------------------------------------

// Receives the finished logical pages of print jobs.
class IPrintBackend
{
public:
    virtual ~IPrintBackend() = default;
    virtual void BeginDocument(const QString &title) = 0;
    // A form feed: every page after the first of a job starts a new sheet.
    virtual void NewSheet() = 0;
    // One logical page of pageSize units, scaled onto the sheet.
    virtual void DrawPage(const QPicture &page, QSize pageSize) = 0;
    virtual void EndDocument() = 0;
};

// Sends the pages to a QPrinter (a system printer or a PDF file).
class TPrinterBackend : public IPrintBackend
{
public:
    explicit TPrinterBackend(QPrinter *printer); // not owned
    void BeginDocument(const QString &title) override;
    void NewSheet() override;
    void DrawPage(const QPicture &page, QSize pageSize) override;
    void EndDocument() override;

private:
    QPrinter *FPrinter;
    QPainter FPainter;
};

// Keeps the pages: one picture per page and the calls in order ("begin <title>", "newSheet",
// "page", "end"). A print preview, and the tests' window on printing.
class TRecordingPrintBackend : public IPrintBackend
{
public:
    void BeginDocument(const QString &title) override;
    void NewSheet() override;
    void DrawPage(const QPicture &page, QSize pageSize) override;
    void EndDocument() override;

    // A page drawn in its logical size on white.
    QImage RenderPage(int index) const;

    QList<QPicture> Pages;
    QSize PageSize;
    QStringList Calls;
};

// ---- the printer --------------------------------------------------------------------------------

// Lays stripes out on logical pages of PageSize (800 by 1122 by default, in the stripes' pixels),
// splits a stripe that does not fit at its breakpoints, repeats the header stripe (Fejléc) at the
// top of every page, numbers the pages at their foot ("– N –") when asked, can keep only a range
// of pages, and sends each finished page scaled to the sheet. The callers own the stripes.
//
// A job: StartPrinting; set the range (StartPrinting clears it), the header and the numbering;
// PrintStripe / PrintStripeOnNewPage / NewPage / PrintHeader; FinishPrinting, also after a
// failure.
class TkyPrinter
{
public:
    TkyPrinter();
    ~TkyPrinter();
    TkyPrinter(const TkyPrinter &) = delete;
    TkyPrinter &operator=(const TkyPrinter &) = delete;

    // Not owned; null for none.
    TkyStripe *Fejléc() const { return FFejléc; }
    void SetFejléc(TkyStripe *value) { FFejléc = value; }
    QSize PageSize() const { return FFlow.PageSize; }
    void SetPageSize(QSize value) { FFlow.PageSize = value; }
    const TPageMargins &PageMargins() const { return FFlow.PageMargins; }
    void SetPageMargins(const TPageMargins &value) { FFlow.PageMargins = value; }
    int PrintFromPage() const { return FFlow.PrintFromPage; }
    void SetPrintFromPage(int value) { FFlow.PrintFromPage = value; }
    int PrintToPage() const { return FFlow.PrintToPage; }
    void SetPrintToPage(int value) { FFlow.PrintToPage = value; }
    bool PageNumbering() const { return FPageNumbering; }
    void SetPageNumbering(bool value) { FPageNumbering = value; }

    // Where the pages go: not owned; null sends them to SystemPrinter().
    IPrintBackend *Backend() const { return FBackend; }
    void SetBackend(IPrintBackend *value) { FBackend = value; }
    // The printer the print dialogs configure; made on first use.
    QPrinter *SystemPrinter();

    void StartPrinting();
    // A stripe wider than the page between its margins (the header's width) prints scaled down to
    // that width, so that nothing of it is cut at the paper's edge.
    void PrintStripe(TkyStripe *stripe);
    double PrintScale(const TkyStripe *stripe) const;
    // On a new page unless the current one holds no stripe yet. Not for use with a range.
    void PrintStripeOnNewPage(TkyStripe *stripe);
    // Outputs the current page and opens the next one with the header on it.
    void NewPage();
    // Draws the header at the top margin and reserves its height on the page.
    void PrintHeader();
    int GetAvailableHSpace() const { return FFlow.AvailableHeight(); }
    int GetNumberOfPages(const QList<TkyStripe *> &stripes) const;
    // Counts the references' attached frames.
    int GetNumberOfPages(const TStripeReferenceList &stripes) const;
    // Outputs the last page and ends the job; the job ends also when the output fails.
    void FinishPrinting();

    const TPageFlow &Flow() const { return FFlow; }

private:
    void OpenPage();
    void OutputPage();
    int HeaderReserve() const;
    TStripeGeometry PrintedGeometryOf(TkyStripe *stripe) const;

    TPageFlow FFlow;
    QPointer<TkyStripe> FFejléc;
    bool FPageNumbering = false;
    bool FFirstPage = true;
    std::unique_ptr<QPicture> FCurrentPage;
    std::unique_ptr<QPainter> FCurrentCanvas;
    IPrintBackend *FBackend = nullptr;    // not owned
    IPrintBackend *FJobBackend = nullptr; // the one the running job uses
    std::unique_ptr<QPrinter> FSystemPrinter;
    std::unique_ptr<TPrinterBackend> FSystemBackend;
};

// The one printer of the program.
TkyPrinter &DocumentPrinter();
// A fresh printer with the initial settings, for tests.
void ResetDocumentPrinter();
