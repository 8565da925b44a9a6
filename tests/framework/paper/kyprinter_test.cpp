/*
 * Checks how stripes are laid out on pages and printed, from bare page arithmetic to a finished
 * PDF. Most tests print coloured stripes into a recorder, render its pages to images and read back
 * which stripe rows landed where. The expected numbers share one layout: a page of 800 × 1122 with
 * 972 usable rows from y 60 and 680 usable columns from x 60. A job runs from StartPrinting
 * through the stripes to FinishPrinting, with the backend set beforehand. The PDF tests print
 * through QPrinter instead and examine the file with command-line tools.
 */
#include "framework/paper/kyprinter.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyzipnohandler.h"
#include "framework/controls/printable.h"
#include "framework/exception.h"
#include "framework/kynodehandler.h"
#include "framework/paper/kystripe.h"
#include "framework/paper/stripereference.h"

#include "support/documents.h"
#include "support/gui/printing.h"

#include <QDir>
#include <QFile>
#include <QPaintEngine>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace {
namespace framework_paper_kyprinter_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// ---- stripes whose every printed row says which stripe and which row it is ----

QRgb rowColour(int id, int row)
{
    // Red stays within 1 to 250, so no row is white, the colour runsOf takes for bare paper. Row
    // 501 of stripe 3 becomes red 2, green 2, blue 3. An id must fit in 0..255 and a row must stay
    // below 64000, or the colour components overflow.
    return qRgb(1 + row % 250, row / 250, id);
}

// A printable block of a ruler stripe; a page may end below it when breakAfter is set.
QWidget *addRulerBlock(TkyStripe *stripe, int id, int top, int height, bool breakAfter)
{
    auto *block = new QWidget(stripe);
    block->setGeometry(0, top, 200, height);
    // The painter gets the block's place on the page as x and y, but the colour counts rows from
    // the top of the stripe: a block standing at 500 starts with the colour of row 500. That lets
    // a test tell lost or repeated rows across block borders.
    auto *settings = new TPrintable(block, [block, id](QPainter *painter, int x, int y) {
        for (int r = 0; r < block->height(); ++r)
            painter->fillRect(x, y + r, block->width(), 1, QColor(rowColour(id, block->y() + r)));
    });
    settings->SetMightBreakAfter(breakAfter);
    return block;
}

// A stripe of blocks ending at the given breakpoints, the rest (if any) in one block that offers
// none; breaksAfter is the stripe's own break at its foot.
std::unique_ptr<TkyStripe> rulerStripe(int id, int height, const QList<int> &blockEnds,
                                       bool breaksAfter = true)
{
    auto stripe = std::make_unique<TkyStripe>();
    stripe->resize(600, height);
    stripe->PrintSettings()->SetMightBreakAfter(breaksAfter);
    int top = 0;
    // The ends must ascend, since each block starts where the one before it stopped. Height 1000
    // with {500} gives a block of rows 0..499 that may break after itself and, below it, one of
    // rows 500..999 that may not.
    for (int end : blockEnds) {
        addRulerBlock(stripe.get(), id, top, end - top, true);
        top = end;
    }
    // When the last end equals the height there is no rest, and no block of zero height is made.
    // With an empty list this is the one block of the stripe.
    if (top < height)
        addRulerBlock(stripe.get(), id, top, height - top, false);
    return stripe;
}

// Consecutive rows of one stripe down a page.
struct RowRun
{
    // Both from and to are inclusive, unlike the Till of a TStripePiece: the piece 0..972 is seen
    // here as rows 0..971.
    int id, from, to, y;
    // Google Test compares the runs with this operator and prints them with the one below when an
    // expectation fails.
    friend bool operator==(const RowRun &, const RowRun &) = default;
    friend std::ostream &operator<<(std::ostream &out, const RowRun &r)
    {
        return out << "{stripe " << r.id << " rows " << r.from << ".." << r.to << " at " << r.y
                   << "}";
    }
};

// What the page shows just right of the left margin, from top to bottom.
std::vector<RowRun> runsOf(const QImage &page)
{
    std::vector<RowRun> runs;
    for (int y = 0; y < page.height(); ++y) {
        // Blocks are printed from x 60 and are 200 wide, so column 65 runs through them and keeps
        // clear of the page number in the middle of the foot.
        const QRgb pixel = page.pixel(65, y);
        if (pixel == qRgb(255, 255, 255))
            continue;
        const int id = qBlue(pixel);
        // Undoes rowColour: red 2 and green 2 give 2 - 1 + 250 × 2 = row 501.
        const int row = qRed(pixel) - 1 + 250 * qGreen(pixel);
        // A run goes on only if both the row and the y advance by one. A skipped row (499 followed
        // by 501), a white gap or a row drawn twice starts a new run, so each of these shows up in
        // the comparison.
        if (!runs.empty() && runs.back().id == id && runs.back().to + 1 == row &&
            runs.back().y + (row - runs.back().from) == y)
            runs.back().to = row;
        else
            runs.push_back({id, row, row, y});
    }
    return runs;
}

// A printer writing into a recorder.
struct RecordingPrinter
{
    // The printer is given the address of the recorder, which is why the recorder is declared
    // first: it is constructed before the printer and destroyed after it.
    RecordingPrinter() { printer.SetBackend(&backend); }
    TRecordingPrintBackend backend;
    TkyPrinter printer;
};

} // namespace

// Works on geometry alone, without widgets or a painter, so each rule of the page breaking can be
// stated in plain row numbers.
TEST(TPageFlow, SplitsStripesOverPages)
{
    using Pieces = QList<TStripePiece>;
    struct Case
    {
        const char *name;
        // The last field of a geometry lists printed lines as row ranges that a forced cut must
        // not split. With {960, 980} and {940, 965} the cut at 972 moves up to 960, which lies in
        // the other line, and so on to 940. A line that begins at the top of the page leaves no
        // row to move up to, so the cut stays at the foot.
        QList<TStripeGeometry> stripes;
        // Till is exclusive. After a breakpoint the next piece starts one row further (500, then
        // 501), after a forced cut on the very same row (972, then 972). In the case with the gap,
        // row 101 finds no breakpoint within reach before 1500, so the flow first turns to an
        // empty page and only there cuts, at 101 + 972 = 1073.
        Pieces pieces; // page, rows from..till, y, output
    };
    // For 973 rows the skipped breakpoint row leaves 500 + 472 = 972, which just fits. The margins
    // add up to 60 + 5 = 65 for the first stripe and 65 + 100 + 7 + 5 = 177 for the second.
    const Case cases[] = {
        {"fits exactly", {{972, {972}, 0, 0, {}}}, {{1, 0, 972, 60}}},
        {"split at a breakpoint, whose row is not drawn",
         {{1000, {500, 1000}, 0, 0, {}}},
         {{1, 0, 500, 60}, {2, 501, 1000, 60}}},
        {"the skipped row lets it fit",
         {{973, {500, 973}, 0, 0, {}}},
         {{1, 0, 500, 60}, {1, 501, 973, 560}}},
        {"margins: the top one before each stripe, both after",
         {{100, {100}, 5, 7, {}}, {100, {100}, 5, 7, {}}},
         {{1, 0, 100, 65}, {1, 0, 100, 177}}},
        {"no break at its foot: the last piece starts a new page",
         {{100, {100}, 0, 0, {}}, {50, {}, 0, 0, {}}},
         {{1, 0, 100, 60}, {2, 0, 50, 60}}},
        {"taller than a page without a breakpoint: cut, no row lost",
         {{2500, {}, 0, 0, {}}},
         {{1, 0, 972, 60}, {2, 972, 1944, 60}, {3, 1944, 2500, 60}}},
        {"a gap between breakpoints taller than a page: cut on an empty page only",
         {{200, {200}, 0, 0, {}}, {2000, {100, 1500, 2000}, 0, 0, {}}},
         {{1, 0, 200, 60}, {1, 0, 100, 260}, {2, 101, 1073, 60}, {3, 1073, 2000, 60}}},
        {"a cut never splits a printed line: the line goes to the next page",
         {{2500, {}, 0, 0, {{950, 990}, {1930, 1950}}}},
         {{1, 0, 950, 60}, {2, 950, 1922, 60}, {3, 1922, 2500, 60}}},
        {"lines next to each other move the cut above both",
         {{1500, {}, 0, 0, {{960, 980}, {940, 965}}}},
         {{1, 0, 940, 60}, {2, 940, 1500, 60}}},
        {"a line taller than a page is cut at the foot",
         {{2500, {}, 0, 0, {{0, 2499}}}},
         {{1, 0, 972, 60}, {2, 972, 1944, 60}, {3, 1944, 2500, 60}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TPageFlow flow;
        flow.OpenPage();
        Pieces pieces;
        // The flow asks for a new page through the first callback, which has to call OpenPage
        // itself; the first page is opened by hand above. The second callback receives the pieces
        // in printing order.
        for (const TStripeGeometry &stripe : c.stripes)
            flow.PlaceStripe(
                stripe, [&flow] { flow.OpenPage(); },
                [&pieces](const TStripePiece &piece) { pieces << piece; });
        // Stops here on a mismatch, because the loop indexes both lists by the same i.
        ASSERT_EQ(pieces.size(), c.pieces.size());
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(pieces[i].Page, c.pieces[i].Page);
            EXPECT_EQ(pieces[i].From, c.pieces[i].From);
            EXPECT_EQ(pieces[i].Till, c.pieces[i].Till);
            EXPECT_EQ(pieces[i].Y, c.pieces[i].Y);
            // The expected pieces leave this flag out, so it is checked on its own: no page range
            // is set, and every piece is meant for output.
            EXPECT_TRUE(pieces[i].Output);
        }
        // The count comes from a separate pass over the same stripes and must agree with the page
        // on which the last piece was placed.
        EXPECT_EQ(CountPages(c.stripes), c.pieces.constLast().Page);
    }
    // Nothing to print still counts as one page, matching the single blank page of an empty job.
    EXPECT_EQ(CountPages({}), 1);
}

TEST(TkyPrinter, ScalesThePageToTheSheet)
{
    struct Case
    {
        QSize sheet, expected;
    };
    // The orientation of the sheet alone picks the side that is fitted. The square sheet shows it:
    // fitted to the width, the page becomes 1403 high, more than the sheet's 1000.
    const Case cases[] = {
        {{4960, 7016}, {4960, 6956}}, // portrait: to the width (1122 × 4960 / 800 = 6956.4)
        {{7016, 4960}, {3537, 4960}}, // landscape: to the height (800 × 4960 / 1122 = 3536.5)
        {{1000, 1000}, {1000, 1403}}, // square counts as portrait (1402.5 rounds up)
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sheet.width() << "x" << c.sheet.height());
        EXPECT_EQ(ScaledPageSize({800, 1122}, c.sheet), c.expected);
    }
}

TEST(TkyPrinter, PrintsStripesPageByPage)
{
    struct Case
    {
        const char *name;
        int height;
        QList<int> breakpoints;
        bool breaksAfter;
        std::vector<std::vector<RowRun>> pages;
    };
    const Case cases[] = {
        {"fits", 972, {}, true, {{{1, 0, 971, 60}}}},
        {"split at its breakpoints", 1000, {500}, true, {{{1, 0, 499, 60}}, {{1, 501, 999, 60}}}},
        {"taller than a page with no breakpoint: nothing lost",
         2500,
         {},
         false,
         {{{1, 0, 971, 60}}, {{1, 972, 1943, 60}}, {{1, 1944, 2499, 60}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPrinter p;
        auto stripe = rulerStripe(1, c.height, c.breakpoints, c.breaksAfter);
        // The count is asked for before the job starts and must foretell the number of pages
        // recorded below.
        EXPECT_EQ(p.printer.GetNumberOfPages({stripe.get()}), int(c.pages.size()));

        p.printer.StartPrinting();
        p.printer.PrintStripe(stripe.get());
        p.printer.FinishPrinting();

        ASSERT_EQ(p.backend.Pages.size(), qsizetype(c.pages.size()));
        // Builds the exact order of backend calls: each page reports itself, and from the second
        // one on a sheet feed comes before it. Three pages give begin, page, newSheet, page,
        // newSheet, page, end.
        QStringList calls{u"begin Quintaro - Dokumentum"_s, u"page"_s};
        for (size_t i = 1; i < c.pages.size(); ++i)
            calls << u"newSheet"_s << u"page"_s;
        calls << u"end"_s;
        EXPECT_EQ(p.backend.Calls, calls); // no form feed before the first sheet
        EXPECT_EQ(p.backend.PageSize, QSize(800, 1122));
        for (size_t i = 0; i < c.pages.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(runsOf(p.backend.RenderPage(int(i))), c.pages[i]);
        }
    }
}

TEST(TkyPrinter, HeaderOnEveryPageNumbersAndRange)
{
    auto header = rulerStripe(9, 100, {});
    std::vector<std::unique_ptr<TkyStripe>> stripes;
    for (int id : {1, 2, 3})
        stripes.push_back(rulerStripe(id, 600, {}));
    const std::vector<RowRun> headerRun{{9, 0, 99, 60}};
    // The header takes rows 60..159 of the page, so the stripe below it starts at 160.
    auto pageWith = [&](int id) {
        std::vector<RowRun> runs = headerRun;
        runs.push_back({id, 0, 599, 160});
        return runs;
    };

    RecordingPrinter p;
    p.printer.SetFejléc(header.get());
    p.printer.SetPageNumbering(true);
    p.printer.StartPrinting();
    for (const auto &stripe : stripes)
        p.printer.PrintStripe(stripe.get());
    p.printer.FinishPrinting();
    ASSERT_EQ(p.backend.Pages.size(), 3); // 872 rows below the header hold one stripe each
    TStripeReferenceList references;
    for (const auto &stripe : stripes) {
        auto reference = MakeStripeReference<TStripeReference>(&references);
        reference->SetStripe(stripe.get());
        references.Append(std::move(reference));
    }
    // The finished job has already dropped the header, so this count has all 972 rows to use. Two
    // stripes of 600 do not fit on those either, and the result is still three.
    EXPECT_EQ(p.printer.GetNumberOfPages(references), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runsOf(p.backend.RenderPage(i)), pageWith(i + 1));
        EXPECT_EQ(printedTexts(p.backend.Pages[i]), QStringList{u"– %1 –"_s.arg(i + 1)});
    }
    EXPECT_EQ(p.printer.Fejléc(), nullptr); // the job lets go of its header

    struct Range
    {
        int from, to;
        QList<int> pages;
    };
    // A range counts only if it starts at 1 or later and does not end before it starts. With 0..2
    // and 3..2 the whole job is printed.
    const Range ranges[] = {
        {2, 2, {2}}, {2, 3, {2, 3}}, {1, 1, {1}}, {0, 2, {1, 2, 3}}, {3, 2, {1, 2, 3}}};
    for (const Range &range : ranges) {
        SCOPED_TRACE(testing::Message() << range.from << ".." << range.to);
        // The header has to be set again for each job, while the page numbering switched on once
        // above holds for all of them.
        p.printer.SetFejléc(header.get());
        p.printer.StartPrinting();
        EXPECT_EQ(p.printer.PrintFromPage(), 0); // cleared by the start: set after it
        p.printer.SetPrintFromPage(range.from);
        p.printer.SetPrintToPage(range.to);
        for (const auto &stripe : stripes)
            p.printer.PrintStripe(stripe.get());
        p.printer.FinishPrinting();

        ASSERT_EQ(p.backend.Pages.size(), range.pages.size());
        // Pages outside the range are laid out and counted but feed no sheet. The range 2..2
        // therefore gives one sheet without any feed, and it still carries the number 2.
        EXPECT_EQ(p.backend.Calls.count(u"newSheet"_s), range.pages.size() - 1);
        for (qsizetype i = 0; i < range.pages.size(); ++i) {
            const int page = range.pages[i];
            EXPECT_EQ(runsOf(p.backend.RenderPage(int(i))), pageWith(page));
            EXPECT_EQ(printedTexts(p.backend.Pages[i]), QStringList{u"– %1 –"_s.arg(page)});
        }
    }
}

TEST(TkyPrinter, EmptyJobsNewPagesAndFailures)
{
    RecordingPrinter p;
    // A job without a single stripe still yields one blank page.
    p.printer.StartPrinting();
    p.printer.FinishPrinting();
    ASSERT_EQ(p.backend.Pages.size(), 1);
    EXPECT_TRUE(runsOf(p.backend.RenderPage(0)).empty());
    EXPECT_TRUE(printedTexts(p.backend.Pages[0]).isEmpty()); // no numbering unless asked

    auto first = rulerStripe(1, 100, {});
    auto second = rulerStripe(2, 100, {});
    // The same recorder serves job after job; its pages are expected to start afresh with each
    // one.
    p.printer.StartPrinting();
    p.printer.PrintStripeOnNewPage(first.get()); // the page is still empty: no blank sheet
    p.printer.PrintStripeOnNewPage(second.get());
    p.printer.FinishPrinting();
    ASSERT_EQ(p.backend.Pages.size(), 2);
    EXPECT_EQ(runsOf(p.backend.RenderPage(0)), (std::vector<RowRun>{{1, 0, 99, 60}}));
    EXPECT_EQ(runsOf(p.backend.RenderPage(1)), (std::vector<RowRun>{{2, 0, 99, 60}}));

    // The tail of a split stripe is on the page: the next one still starts a new page.
    auto split = rulerStripe(3, 1000, {500});
    // Rows 501..999 take up 499 of the second page's 972 rows, so the next stripe of 100 would fit
    // below them. It must go to page three all the same.
    p.printer.StartPrinting();
    p.printer.PrintStripe(split.get());
    p.printer.PrintStripeOnNewPage(first.get());
    p.printer.FinishPrinting();
    ASSERT_EQ(p.backend.Pages.size(), 3);
    EXPECT_EQ(runsOf(p.backend.RenderPage(1)), (std::vector<RowRun>{{3, 501, 999, 60}}));
    EXPECT_EQ(runsOf(p.backend.RenderPage(2)), (std::vector<RowRun>{{1, 0, 99, 60}}));

    // A stripe that fails to print: the job still ends, without its header.
    auto failing = std::make_unique<TkyStripe>();
    new TPrintable(new QWidget(failing.get()),
                   [](QPainter *, int, int) { throw Exception(u"hiba"_s); });
    p.printer.SetFejléc(first.get());
    p.printer.StartPrinting();
    // The exception reaches the caller of PrintStripe, who still has to call FinishPrinting to end
    // the job at the backend and release the header.
    EXPECT_THROW(p.printer.PrintStripe(failing.get()), Exception);
    p.printer.FinishPrinting();
    EXPECT_EQ(p.backend.Calls.constLast(), u"end"_s);
    EXPECT_EQ(p.printer.Fejléc(), nullptr);
}

TEST(TkyPrinter, PrintsAPdfWhoseTextReadsBack)
{
    // The text is read back by an external tool; where it is missing the test is skipped rather
    // than failed.
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(u"nyomtatas.pdf"_s);
    QPrinter qprinter(QPrinter::HighResolution);
    qprinter.setOutputFormat(QPrinter::PdfFormat);
    qprinter.setOutputFileName(file);
    TPrinterBackend backend(&qprinter);
    TkyPrinter printer;
    printer.SetBackend(&backend);
    printer.SetPageNumbering(true);

    std::vector<std::unique_ptr<TkyStripe>> stripes;
    for (const QString &text : {u"Győr, Fő utca 1."_s, u"Pécs, Király utca 2."_s}) {
        auto stripe = std::make_unique<TkyStripe>();
        stripe->resize(600, 700); // two do not fit on one page
        auto *edit = new TkyEdit(stripe.get());
        edit->setGeometry(20, 650, 400, 26);
        edit->SetText(text);
        stripes.push_back(std::move(stripe));
    }
    printer.StartPrinting();
    for (const auto &stripe : stripes)
        printer.PrintStripe(stripe.get());
    printer.FinishPrinting();

    // The words of each page with their boxes, in points.
    QProcess process;
    // The PDF is complete only after FinishPrinting, so the tool starts afterwards. The "-" sends
    // its result to standard output, and the wait is limited to 30 seconds.
    process.start(pdftotext, {u"-bbox"_s, file, u"-"_s});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    struct Word
    {
        QString text;
        QRectF box;
    };
    QList<QList<Word>> pages;
    QSizeF pageSize;
    // One pattern with two alternatives keeps pages and words in document order. Groups 1 and 2
    // hold a page's size, 3 to 6 a word's box and 7 its text.
    static const QRegularExpression item(
        uR"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    for (const QRegularExpressionMatch &m : item.globalMatch(html)) {
        // Group 1 is filled only when the page alternative matched. Each word then belongs to the
        // page opened last.
        if (!m.captured(1).isEmpty()) {
            pageSize = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
            pages.append(QList<Word>());
        } else if (!pages.isEmpty()) {
            pages.last().append(
                Word{m.captured(7),
                     QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                            QPointF(m.captured(5).toDouble(), m.captured(6).toDouble()))});
        }
    }
    ASSERT_EQ(pages.size(), 2);
    const QStringList expected[] = {
        {u"Győr,"_s, u"Fő"_s, u"utca"_s, u"1."_s, u"–"_s, u"1"_s, u"–"_s},
        {u"Pécs,"_s, u"Király"_s, u"utca"_s, u"2."_s, u"–"_s, u"2"_s, u"–"_s}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        QStringList texts;
        for (const Word &word : std::as_const(pages[i]))
            texts << word.text;
        EXPECT_EQ(texts, expected[i]);
        // Four words of the address and three of the page number make seven; the number itself is
        // at index 5, which is read next.
        ASSERT_EQ(pages[i].size(), 7);
        // The page fills the sheet: its number sits in the middle of the sheet, at its foot.
        const QRectF number = pages[i][5].box;
        // The box is measured in points from the top left corner of the sheet, so a larger top
        // means further down. Two points of tolerance allow for the widths of the glyphs.
        EXPECT_NEAR(number.center().x(), pageSize.width() / 2, 2.0);
        EXPECT_GT(number.top(), pageSize.height() * 0.9);
        EXPECT_LT(pages[i][0].box.bottom(), number.top());
    }
}

TEST(TkyPrinter, APrintedStripeOfBoundControlsEmbedsTheMetricCompatibleFonts)
{
    const QString pdffonts = QStandardPaths::findExecutable(u"pdffonts"_s);
    if (pdffonts.isEmpty())
        GTEST_SKIP() << "pdffonts is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(u"vezerlok.pdf"_s);
    // The document is declared before the stripe, so the controls are destroyed before the nodes
    // they are bound to.
    auto doc = loadDocument(
        u"<A><Név>Példa Éva</Név><Kelt>2024-05-31</Kelt><Irsz>1011</Irsz><Megjegyzés>Első sor\n"
        u"második sor</Megjegyzés><Igen>true</Igen><Név2>Minta Kft.</Név2></A>"_s);
    TkyNodeHandler *root = doc->DocumentElementHandler();
    int position = 0;
    auto child = [&](const QString &name) {
        return root->AutoChild(name, position, false, {}, {}, false);
    };
    auto stripe = std::make_unique<TkyStripe>();
    stripe->resize(600, 1300); // taller than a page: printed on two
    auto *name = new TkyEdit(stripe.get());
    name->setGeometry(20, 20, 400, 26);
    auto *date = new TkyDate(stripe.get());
    date->move(20, 70);
    auto *zip = new TkyZipNoHandler(stripe.get());
    zip->move(20, 130);
    auto *memo = new TkyMemo(stripe.get());
    memo->setGeometry(20, 180, 400, 60);
    auto *box = new TkyCheckBox(stripe.get());
    box->setGeometry(20, 260, 300, 26);
    box->SetCaption(u"Nem rendelkezik adóazonosító jellel"_s);
    // At 1200 this field lies beyond the first 972 rows, which puts bound text on the second page
    // too.
    auto *firm = new TkyEdit(stripe.get());
    firm->setGeometry(20, 1200, 400, 26);
    child(u"Név"_s)->SetXMLInputControl(name);
    child(u"Kelt"_s)->SetXMLInputControl(date);
    child(u"Irsz"_s)->SetXMLInputControl(zip);
    child(u"Megjegyzés"_s)->SetXMLInputControl(memo);
    child(u"Igen"_s)->SetXMLInputControl(box);
    child(u"Név2"_s)->SetXMLInputControl(firm);
    {
        // The inner scope destroys the printer, its backend and the QPrinter before the file is
        // copied and examined.
        QPrinter qprinter(QPrinter::HighResolution);
        qprinter.setOutputFormat(QPrinter::PdfFormat);
        qprinter.setOutputFileName(file);
        TPrinterBackend backend(&qprinter);
        TkyPrinter printer;
        printer.SetBackend(&backend);
        printer.StartPrinting();
        printer.PrintStripe(stripe.get());
        printer.FinishPrinting();
    }
    // The temporary directory vanishes with the test, so a copy is kept only when the variable
    // names a directory. QFile::copy does not overwrite a file that is already there.
    if (const QString shots = qEnvironmentVariable("QUINTARO_SHOTS"); !shots.isEmpty())
        QFile::copy(file, QDir(shots).filePath(u"stripe-of-bound-controls.pdf"_s));

    QProcess process;
    process.start(pdffonts, {file});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString fonts = QString::fromUtf8(process.readAllStandardOutput());
    // Embedded subsets are listed with a prefix before the font name, hence the search for a part
    // of the text. The whole list is printed when the check fails.
    EXPECT_TRUE(fonts.contains(u"LiberationSans"_s)) << fonts.toStdString();
    EXPECT_FALSE(fonts.contains(u"DejaVu"_s)) << fonts.toStdString();
}

// A stripe wider than the page between its margins, which is the header's width, prints scaled
// down to that width: nothing of it reaches the paper's edge, and a stripe that fits prints as it
// is.
TEST(TkyPrinter, AWideStripePrintsWithinTheMargins)
{
    const auto inkExtent = [](const QImage &page) {
        // Starts as a null rectangle, which a union ignores, so the first dark pixel sets the
        // extent. A page without ink returns it null.
        QRect extent;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128)
                    extent |= QRect(x, y, 1, 1);
        return extent;
    };
    const auto blackStripe = [](int width, int height) {
        auto stripe = std::make_unique<TkyStripe>();
        stripe->resize(width, height);
        auto *block = new QWidget(stripe.get());
        block->setGeometry(0, 0, width, height);
        new TPrintable(block, [block](QPainter *painter, int x, int y) {
            painter->fillRect(x, y, block->width(), block->height(), Qt::black);
        });
        return stripe;
    };
    struct Case
    {
        int width, height;
        QRect printed; // on the 800-wide page with margins of 60
    };
    // Only the width decides the scale, and the height follows: 1360 wide is halved, so 200 rows
    // become 100, and 770 × 385 shrinks by 680 / 770 to 680 × 340. The 600 wide stripe is not
    // enlarged.
    const Case cases[] = {
        {680, 100, {60, 60, 680, 100}},
        {600, 100, {60, 60, 600, 100}},
        {1360, 200, {60, 60, 680, 100}},
        {770, 385, {60, 60, 680, 340}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        RecordingPrinter p;
        auto stripe = blackStripe(c.width, c.height);
        EXPECT_EQ(p.printer.GetNumberOfPages({stripe.get()}), 1);
        p.printer.StartPrinting();
        p.printer.PrintStripe(stripe.get());
        p.printer.FinishPrinting();
        ASSERT_EQ(p.backend.Pages.size(), 1);
        const QRect printed = inkExtent(p.backend.RenderPage(0));
        EXPECT_EQ(printed.left(), c.printed.left());
        EXPECT_EQ(printed.top(), c.printed.top());
        // Scaling may leave a half-toned edge on the far sides, so the size may differ by one
        // pixel, while the left and top edges must be exact.
        EXPECT_NEAR(printed.width(), c.printed.width(), 1);
        EXPECT_NEAR(printed.height(), c.printed.height(), 1);
    }
}

// Scaled down, a stripe that may break after its last row still ends on a breakpoint: the stripes
// that fitted on one page unscaled fit on it scaled, and no sheet is given to an empty piece.
TEST(TkyPrinter, WideStripesThatMayBreakAfterThemselvesShareThePage)
{
    struct Case
    {
        int width, height, count;
    };
    // Three times 300 is 900 and twice 451 is 902, both within 972. The widths are chosen so that
    // most scaled heights are fractions: 300 rows at 680 / 700 come to about 291.4.
    const Case cases[] = {
        {700, 300, 3}, // 680 / 700 of 300 rows is no whole number
        {777, 250, 3},
        {1360, 500, 2},
        {681, 451, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        std::vector<std::unique_ptr<TkyStripe>> stripes;
        QList<TkyStripe *> pointers;
        for (int i = 0; i < c.count; ++i) {
            stripes.push_back(std::make_unique<TkyStripe>());
            stripes.back()->resize(c.width, c.height);
            stripes.back()->PrintSettings()->SetMightBreakAfter(true);
            pointers << stripes.back().get();
        }
        // Scaled, each is no higher than it was, so all of them fit on the 972 rows.
        const TStripeGeometry scaled =
            ScaledGeometry(GeometryOf(pointers.first()), 680.0 / c.width);
        // The factor above is written with 680.0 because a division of whole numbers would give 0
        // for these widths.
        EXPECT_LE(scaled.Height, c.height);
        ASSERT_FALSE(scaled.Breakpoints.isEmpty());
        // If the height were rounded up to 292 and the breakpoint down to 291, one row would be
        // left past the last breakpoint. A piece without a break at its foot starts a new page, so
        // the stripe would take a sheet too many.
        EXPECT_EQ(scaled.Breakpoints.last(), scaled.Height);

        RecordingPrinter p;
        EXPECT_EQ(p.printer.GetNumberOfPages(pointers), 1);
        p.printer.StartPrinting();
        for (TkyStripe *stripe : pointers)
            p.printer.PrintStripe(stripe);
        p.printer.FinishPrinting();
        EXPECT_EQ(p.backend.Pages.size(), 1);
        EXPECT_FALSE(p.backend.Calls.contains(u"newSheet"_s))
            << p.backend.Calls.join(u' ').toStdString();
    }
}

} // namespace framework_paper_kyprinter_test
} // namespace
