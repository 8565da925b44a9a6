/*
 * Runs the page choice dialog through a view on fixture pages and checks what reaches the paper.
 * The fixture's Print ticks items from the view's OnPrintDialogShown hook, prints into a PDF and
 * turns its text back into page names, sheet by sheet. Other tests look at the dialog inside that
 * hook, record the print job's calls through a backend, or use the dialog without the view's Print
 * and answer the printer dialog themselves. The document printer, the page registry and the modal
 * run are shared beyond a single test, so what a test changes in them has to be put back.
 */
#include "request/view/frmprintpagechoice.h"

#include "fixturepages.h"
#include "framework/paper/sectionlist.h"
#include "request/view/kypaper.h"
#include "request/view/visualfirmdoc.h"
#include "support/gui/rowtooltips.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"
#include "support/requestworkspace.h"

#include "framework/controls/modalrun.h"
#include "framework/filedialogfolders.h"
#include "framework/kydocument.h"
#include "framework/paper/kyprinter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
namespace request_view_frmprintpagechoice_test {

using namespace Qt::Literals::StringLiterals;

namespace {

using Sheets = QList<QStringList>; // the page names on each printed sheet

// The three header classes, TkyFejlec, TkyFejlecAlt and TkyFejlecCegf, share this beginning, and
// no other fixture page has it.
bool isHeader(const QString &page)
{
    return page.startsWith(u"TkyFejlec"_s);
}

// The pages after the headers, in print order.
QStringList body(const Sheets &sheets)
{
    // Sheet borders and repeated headers are dropped, so the result does not depend on how many
    // pages fit on a sheet.
    QStringList pages;
    for (const QStringList &sheet : sheets)
        for (const QString &page : sheet)
            if (!isHeader(page))
                pages << page;
    return pages;
}

// Holds a workspace whose view is built by the fixture's own assembly. A test sets the assembly's
// switches first, then creates a request, then prints.
class PrintPageChoice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fixture::RegisterPages();
        // Print leaves the PDF format and a file name on this shared printer, so each test begins
        // and ends with a reset one.
        ResetDocumentPrinter();
        // The workspace keeps a pointer, so the assembly has to be set before a request is created
        // and must outlive the view.
        workspace.Assembly = &assembly;
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        // The view goes first, while the assembly and the registered classes it was built with are
        // still there.
        workspace.FreeView();
        ResetDocumentPrinter();
        // A test may have left classes out of the registry; the full set is put back for whatever
        // runs next.
        fixture::RegisterPages();
    }

    int ItemIndex(TfrmPrintPageChoice *dialog, const QString &caption)
    {
        for (int i = 0; i < dialog->ItemCount(); ++i)
            if (dialog->ItemRow(i)->text() == caption)
                return i;
        return -1;
    }

    // Prints into a PDF, as chosen in the dialog (nothing chosen: the view's ticks), and reads the
    // page names back from the PDF's text.
    Sheets Print(const std::function<void(TfrmPrintPageChoice *)> &choose, bool apehOnly = false)
    {
        // Without the tool the failure is recorded and an empty result returned; the callers
        // assert that there are sheets before they look at the first one.
        const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
        if (pdftotext.isEmpty()) {
            ADD_FAILURE() << "pdftotext is not installed";
            return {};
        }
        // Each print of a test gets its own number, so a case that printed nothing cannot pass by
        // reading the PDF of the case before it.
        const QString file = dir.filePath(u"nyomtatas%1.pdf"_s.arg(++FPrints));
        QPrinter *printer = DocumentPrinter().SystemPrinter();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
        TkyVisualFirmDoc *view = workspace.View;
        // Answers the printer dialog as accepted without showing it, which keeps the output file
        // set above.
        view->ExecPrintDialog = [](QPrinter *) { return true; };
        // The hook refers to this call's argument, so it is good only while Print runs; a later
        // print has to set its own.
        view->OnPrintDialogShown = [&](QWidget *shown) {
            auto *dialog = static_cast<TfrmPrintPageChoice *>(shown);
            if (choose)
                choose(dialog);
            // The print button is disabled while nothing is ticked.
            if (dialog->Button3->isEnabled())
                dialog->Button3->click();
        };
        apehOnly ? view->PrintTaxDeclaration() : view->Print();
        QProcess process;
        process.start(pdftotext, {u"-layout"_s, file, u"-"_s});
        EXPECT_TRUE(process.waitForFinished(30000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        // Set the variable DUMP_PDF to see the file's size and its extracted text when a test
        // fails.
        if (qEnvironmentVariableIsSet("DUMP_PDF"))
            qWarning().noquote() << file << QFileInfo(file).size() << text;
        Sheets sheets;
        // Word characters end at the hyphen, so P-TkyAdatlap8-Adatlap gives TkyAdatlap8 and the
        // element name is left out.
        static const QRegularExpression name(uR"(P-(Tky\w+))"_s);
        // pdftotext closes each page with a form feed, so two sheets split into three parts, the
        // last one empty. Only that one is removed: a blank last sheet leaves two empty parts, one
        // of which stays and is seen as a blank sheet.
        QStringList pages = text.split(u'\f');
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        for (const QString &page : std::as_const(pages)) {
            // A sheet without page names is kept as an empty list, since the check for blank
            // sheets depends on it.
            QStringList names;
            for (const QRegularExpressionMatch &m : name.globalMatch(page))
                names << m.captured(1);
            sheets << names;
        }
        return sheets;
    }

    RecordingMessages messages;
    // Declared before the workspace, which points to it, and so destroyed after it.
    fixture::Assembly assembly;
    RequestWorkspace workspace;
    QTemporaryDir dir;
    int FPrints = 0;
};

} // namespace

TEST_F(PrintPageChoice, TheViewsTicksPrintHeaderFirstAndSectionsInListOrder)
{
    // Form 3 matters here: it is the one for which the assembly adds a page to the company-form
    // group.
    workspace.NewRegistration(3);
    int pageCount = 0;
    QStringList ticked;
    bool navButton = false;
    // The callback only reads the dialog, so the ticks the view made are what gets printed.
    const Sheets sheets = Print([&](TfrmPrintPageChoice *dialog) {
        for (int i = 0; i < dialog->ItemCount(); ++i)
            if (dialog->Checked(i))
                ticked << dialog->ItemRow(i)->text();
        pageCount = dialog->CheckedPageCount();
        navButton = dialog->BitBtn3->isVisible();
    });
    // Items with a state icon come ticked; the untouched procedure data has none.
    EXPECT_EQ(ticked, QStringList({u"ÁFA nyilatkozat"_s, u"Jogi képviselő adatai"_s,
                                   u"2 - Cégnév"_s, u"13 - Képviseletre jogosultak"_s}));
    // The VAT declaration, the representative and section 2 count one each and section 13 three,
    // which makes 6. Eight pages are printed below, because the uncaptioned TkyAdatlap8C and
    // TkyAdatlap8T come along with the VAT declaration without being counted.
    EXPECT_EQ(pageCount, 6); // section 13 counts its two continuation pages
    EXPECT_TRUE(navButton);
    ASSERT_FALSE(sheets.isEmpty());
    // value(0) gives an empty string for a sheet without names, so the comparison fails instead of
    // reading out of range.
    EXPECT_EQ(sheets.first().value(0), u"TkyFejlec"_s);
    EXPECT_EQ(body(sheets),
              QStringList({u"TkyAdatlap8"_s, u"TkyAdatlap8C"_s, u"TkyAdatlap8T"_s, u"TkyAdatlap9"_s,
                           u"TkyAlt2"_s, u"TkyAlt13"_s, u"TkyAlt13"_s, u"TkyAlt13"_s}));
    // The VAT declaration and the representative's data begin their sheets, under the header.
    for (const QString &first : {u"TkyAdatlap8"_s, u"TkyAdatlap9"_s}) {
        // The page must come directly after the header on some sheet; being anywhere further down
        // means that it did not start the sheet. The size is checked before the second name is
        // read.
        bool found = false;
        for (const QStringList &sheet : sheets)
            if (sheet.size() > 1 && sheet[0] == u"TkyFejlec"_s && sheet[1] == first)
                found = true;
        EXPECT_TRUE(found) << first.toStdString();
    }
    for (const QStringList &sheet : sheets)
        EXPECT_FALSE(sheet.isEmpty()); // no blank sheet
    // Printing mode must be over by the time Print returns.
    EXPECT_FALSE(workspace.View->kyDocument()->InPrintingMode());
}

// Each case creates a request, ticks exactly the captions given, prints, and compares the first
// page name, the pages after the headers and, where given, the number of sheets and the dialog's
// count.
TEST_F(PrintPageChoice, ChoicesByKind)
{
    struct Case
    {
        const char *name;
        std::function<void(RequestWorkspace &)> create;
        QStringList tick; // captions; the others are unticked
        // Page names kept out of the registry for this case. The assembly still lays these pages
        // out, as it takes its descriptors without the registry.
        QStringList unregistered;
        bool apehOnly;
        // The first name on the first sheet, which shows whose header began the print.
        QString firstSheetStart;
        QStringList body;
        int sheets;    // 0: not checked
        int pages = 0; // the dialog's count; 0: not checked
    };
    // With only section 2 ticked the first sheet starts with TkyFejlecAlt, so the header of a
    // group with nothing ticked is not printed. The NAV-only cases differ in TkyAdatlap8C: the
    // assembly lays it out for form 5 as well, and it is the printing that leaves it out. In the
    // change case one ticked caption counts as 3 pages, its own and the two uncaptioned ones after
    // it.
    const Case cases[] = {
        {"no data-sheet item: no blank first page",
         [](RequestWorkspace &w) { w.NewRegistration(3); },
         {u"2 - Cégnév"_s},
         {},
         false,
         u"TkyFejlecAlt"_s,
         {u"TkyAlt2"_s},
         1},
        {"company-form group",
         [](RequestWorkspace &w) { w.NewRegistration(3); },
         {u"1 - A tag(ok) adatai"_s},
         {},
         false,
         u"TkyFejlecCegf"_s,
         {u"TkyCegf03_1"_s},
         1},
        {"NAV only, listed form",
         [](RequestWorkspace &w) { w.NewRegistration(3); },
         {},
         {},
         true,
         u"TkyFejlec"_s,
         {u"TkyAdatlap8"_s, u"TkyAdatlap8C"_s, u"TkyAdatlap8T"_s},
         0},
        {"NAV only, form without the small-business page",
         [](RequestWorkspace &w) { w.NewRegistration(5); },
         {},
         {},
         true,
         u"TkyFejlec"_s,
         {u"TkyAdatlap8"_s, u"TkyAdatlap8T"_s},
         0},
        {"NAV only, a page class nobody registered prints nothing",
         [](RequestWorkspace &w) { w.NewRegistration(3); },
         {},
         {u"TkyAdatlap8C"_s},
         true,
         u"TkyFejlec"_s,
         {u"TkyAdatlap8"_s, u"TkyAdatlap8T"_s},
         0},
        {"change: the procedure data takes its uncaptioned pages",
         [](RequestWorkspace &w) { w.NewChange(3); },
         {u"Eljárás adatai"_s},
         {},
         false,
         u"TkyFejlec"_s,
         {u"TkyAdatlap1V2"_s, u"TkyAdatlap1V4"_s, u"TkyAdatlap1V5"_s},
         0,
         3},
        {"name reservation: the fee under the heading, the representative on a new sheet",
         [](RequestWorkspace &w) { w.NewNameReservation(); },
         {u"Névfoglalási kérelem"_s, u"Illeték"_s, u"Jogi képviselő adatai"_s},
         {},
         false,
         u"TkyFejlec"_s,
         {u"TkyAdatlap4N"_s, u"TkyAdatlap9"_s},
         2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the registry for this case alone, and comes before the request is created so
        // that its view meets the classes as the case wants them.
        fixture::RegisterPages(c.unregistered);
        c.create(workspace);
        // Stays at -1 if the dialog is never shown, so a case that expects a count fails then.
        int pageCount = -1;
        const Sheets sheets = Print(
            [&](TfrmPrintPageChoice *dialog) {
                // Sets every item both ways, which also removes the ticks the view made from the
                // items' state.
                for (int i = 0; i < dialog->ItemCount(); ++i)
                    dialog->SetChecked(i, c.tick.contains(dialog->ItemRow(i)->text()));
                pageCount = dialog->CheckedPageCount();
            },
            c.apehOnly);
        // Leaves the whole test, not just this case, as first() needs a sheet to look at.
        ASSERT_FALSE(sheets.isEmpty());
        EXPECT_EQ(sheets.first().value(0), c.firstSheetStart);
        EXPECT_EQ(body(sheets), c.body);
        if (c.sheets > 0) {
            EXPECT_EQ(sheets.size(), c.sheets);
        }
        if (c.pages > 0) {
            EXPECT_EQ(pageCount, c.pages);
        }
        // The request is closed so that the next case starts without it; the scoped name tells
        // which case failed to close.
        EXPECT_TRUE(workspace.Close());
    }
}

// A name reservation printed whole begins every sheet with the form's heading, the names to
// reserve included, and prints its pages in their order; only the representative's page is made
// to start a sheet of its own, the fee follows the seat.
TEST_F(PrintPageChoice, ANameReservationPrintsEachSheetUnderItsHeading)
{
    workspace.NewNameReservation();
    // Ticks all seven items. The first is the heading itself, which body() drops, so six pages
    // remain to compare.
    const Sheets sheets = Print([](TfrmPrintPageChoice *dialog) { dialog->BitBtn1Click(); });
    ASSERT_FALSE(sheets.isEmpty());
    for (const QStringList &sheet : sheets)
        EXPECT_EQ(sheet.value(0), u"TkyFejlec"_s) << sheet.join(u' ').toStdString();
    EXPECT_EQ(body(sheets), (QStringList{u"TkyAdatlap1V1"_s, u"TkyAdatlap2"_s, u"TkyAdatlap3"_s,
                                         u"TkyAdatlap4N"_s, u"TkyNevfogl1"_s, u"TkyAdatlap9"_s}));
    // Compared as a whole, so a further page that slipped onto the representative's sheet would
    // fail here.
    const QStringList &last = sheets.constLast();
    EXPECT_EQ(last, (QStringList{u"TkyFejlec"_s, u"TkyAdatlap9"_s}));
}

TEST_F(PrintPageChoice, ButtonsByKindAndNothingTicked)
{
    struct Case
    {
        const char *name;
        std::function<void(RequestWorkspace &)> create;
        // Whether the button for printing only the NAV pages is shown; of the three kinds only the
        // registration has it.
        bool navButton;
    };
    const Case cases[] = {
        {"registration", [](RequestWorkspace &w) { w.NewRegistration(3); }, true},
        {"change", [](RequestWorkspace &w) { w.NewChange(3); }, false},
        {"name reservation", [](RequestWorkspace &w) { w.NewNameReservation(); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.create(workspace);
        // Proves that the hook ran; without it the expectations inside could be skipped unnoticed.
        bool shown = false;
        // Fails if the printer dialog is reached at all, since the hook below ends with nothing
        // ticked.
        workspace.View->ExecPrintDialog = [](QPrinter *) -> bool {
            ADD_FAILURE() << "nothing is to be printed";
            return false;
        };
        workspace.View->OnPrintDialogShown = [&](QWidget *widget) {
            shown = true;
            auto *dialog = static_cast<TfrmPrintPageChoice *>(widget);
            EXPECT_EQ(dialog->windowTitle(), u"Rovatok kiválasztása"_s);
            EXPECT_EQ(dialog->BitBtn3->isVisible(), c.navButton);
            // Ticks everything and then nothing, so the print button is seen both to become
            // enabled and to become disabled again.
            dialog->BitBtn1Click();
            EXPECT_TRUE(dialog->Button3->isEnabled());
            dialog->BitBtn2Click();
            EXPECT_EQ(dialog->CheckedPageCount(), 0);
            EXPECT_FALSE(dialog->Button3->isEnabled());
        };
        workspace.View->Print();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(workspace.View->HandlingEvents()); // hooked again afterwards
        EXPECT_TRUE(workspace.Close());
    }
}

// The print button is first in the tab order: the dialog opens on it, so Enter prints the
// view's ticks (and does not tick everything).
TEST_F(PrintPageChoice, EnterPrintsTheViewsTicks)
{
    workspace.NewRegistration(3);
    int printDialogs = 0;
    // Declining the printer dialog keeps anything from being printed; the count alone shows that
    // Enter got this far.
    workspace.View->ExecPrintDialog = [&](QPrinter *) {
        ++printDialogs;
        return false;
    };
    workspace.View->OnPrintDialogShown = [&](QWidget *widget) {
        auto *dialog = static_cast<TfrmPrintPageChoice *>(widget);
        // The dialog has to be the active window, or no widget of it has the focus and the key
        // goes nowhere. A fatal failure returns from the hook, not from the test.
        ASSERT_NO_FATAL_FAILURE(showActive(*dialog));
        auto tickedItems = [dialog] {
            int ticked = 0;
            for (int i = 0; i < dialog->ItemCount(); ++i)
                ticked += dialog->Checked(i);
            return ticked;
        };
        const int ticked = tickedItems();
        // If all items were ticked already, a key that ticks everything would change nothing and
        // the comparison after it could not tell.
        ASSERT_LT(ticked, dialog->ItemCount());
        EXPECT_EQ(QApplication::focusWidget(), dialog->Button3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(tickedItems(), ticked);
        // Qt's focus chain also holds widgets that take no focus, such as labels; they are passed
        // over to find where Tab would really go.
        QWidget *next = dialog->Button3->nextInFocusChain();
        while (next && next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        EXPECT_EQ(next, dialog->ListView1);
    };
    workspace.View->Print();
    // One dialog exactly: the key reached the print button, and reached it once.
    EXPECT_EQ(printDialogs, 1);
}

TEST_F(PrintPageChoice, APageThatThrowsStillEndsTheJobAndPrintingMode)
{
    // The assembly reads this while it builds the pages, so it has to be set before the request is
    // created.
    assembly.ThrowingPage = true;
    workspace.NewRegistration(3);
    // Records the calls of the print job, so the test can see how the job ended without a printer
    // or a file.
    TRecordingPrintBackend backend;
    DocumentPrinter().SetBackend(&backend);
    workspace.View->ExecPrintDialog = [](QPrinter *) { return true; };
    workspace.View->OnPrintDialogShown = [](QWidget *widget) {
        auto *dialog = static_cast<TfrmPrintPageChoice *>(widget);
        // Ticks everything, because the throwing page prints only if it is chosen.
        dialog->BitBtn1Click();
        dialog->Button3->click();
    };
    // The page's exception has to reach the caller, with the job ended and the view's state put
    // back on the way. The checks below look at that state.
    EXPECT_THROW(workspace.View->Print(), Exception);
    EXPECT_FALSE(workspace.View->kyDocument()->InPrintingMode());
    ASSERT_FALSE(backend.Calls.isEmpty());
    // The last recorded call must be the end of the job, even though a page failed in the middle
    // of it.
    EXPECT_EQ(backend.Calls.last(), u"end"_s);
    EXPECT_TRUE(workspace.View->HandlingEvents());
    // The backend is a local object, so the shared printer has to let go of it before the test
    // returns.
    DocumentPrinter().SetBackend(nullptr);
}

// Each group's header shows above its items as a row of its own, which is neither ticked nor
// printed, and every item row is as high as the others, with or without a state picture.
TEST_F(PrintPageChoice, GroupHeadersShowAboveTheirItemsAndRowsAreOfOneHeight)
{
    workspace.NewRegistration(3);
    workspace.View->OnPrintDialogShown = [&](QWidget *widget) {
        auto *dialog = static_cast<TfrmPrintPageChoice *>(widget);
        ASSERT_NO_FATAL_FAILURE(showActive(*dialog));
        QListWidget *list = dialog->ListView1;
        QStringList headers;
        int item = 0;
        // Has to differ from the group of the first item, or the first header would fail the check
        // for a change of group.
        int previousGroup = -2;
        QSet<int> heights;
        bool withoutState = false;
        // Walks rows and items side by side. The row that belongs to the next expected item moves
        // item on; another row must be a header. For a header, two items and a header, item goes
        // 0, 1, 2 and stays 2. The bound is tested first, so ItemRow is not asked for an item past
        // the end.
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem *shown = list->item(row);
            if (item < dialog->ItemCount() && shown == dialog->ItemRow(item)) {
                EXPECT_TRUE(shown->flags() & Qt::ItemIsUserCheckable)
                    << shown->text().toStdString();
                heights.insert(list->visualItemRect(shown).height());
                withoutState = withoutState || !dialog->Checked(item); // the view ticks by state
                previousGroup = dialog->GroupOf(item);
                ++item;
                continue;
            }
            // A header comes only where the group changes, before the group's first item.
            EXPECT_FALSE(shown->flags() & Qt::ItemIsUserCheckable) << shown->text().toStdString();
            // Past the last item no header may follow, as it would stand above nothing; GroupOf
            // below needs a valid item too.
            ASSERT_LT(item, dialog->ItemCount());
            EXPECT_NE(dialog->GroupOf(item), previousGroup);
            headers << shown->text();
        }
        // All items were met, each in its order; a missing or misplaced row would have left this
        // short.
        EXPECT_EQ(item, dialog->ItemCount());
        EXPECT_EQ(headers, (QStringList{u"Adatlap"_s, u"Általános adatok"_s,
                                        u"Cégformától függő adatok"_s}));
        // Makes sure that rows without a state picture were among those measured, as equal heights
        // would prove little otherwise.
        EXPECT_TRUE(withoutState);
        // The set keeps different heights only, so one entry means that all item rows are equally
        // high.
        EXPECT_EQ(heights.size(), 1) << "rows of different heights";
        // Ticking every item leaves the headers as they are.
        dialog->BitBtn1Click();
        for (int row = 0; row < list->count(); ++row)
            if (!(list->item(row)->flags() & Qt::ItemIsUserCheckable)) {
                // Null means that the row has no check box at all, while an unticked box would
                // hold a value here.
                EXPECT_TRUE(list->item(row)->data(Qt::CheckStateRole).isNull());
            }
        dialog->Button1->click();
    };
    workspace.View->Print();
}

// The print dialog of a saved request offers to print into a file beside the request, under its
// name: printing into a file as offered writes there, not into the home folder.
TEST_F(PrintPageChoice, ThePrintDialogOffersAFileBesideTheRequest)
{
    workspace.NewRegistration(3);
    // The accented folder name also takes the path through the dialog's text field with letters
    // outside ASCII.
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"ügyfél"_s));
    const QString saved = dir.filePath(u"ügyfél/kerelem.xml"_s);
    // Only the name is set and no request file is written; the offer depends on the name alone.
    workspace.View->kyDocument()->SetFilename(saved);
    // Made without the view, so the document whose name the offer is derived from is given by
    // hand.
    TfrmPrintPageChoice dialog;
    dialog.kyDocument = workspace.View->kyDocument();
    QString offered;
    // Takes the place of the modal loop and answers the dialog at once. The callback writes to a
    // local variable, so the earlier function must be put back before the test ends.
    const TModalRun previous = SetModalRun([&offered](QDialog &shown) {
        shown.show(); // as exec() shows it: the printers are listed then
        // These fields lie inside the printer dialog and are looked up by object name; if either
        // is missing the test fails and the dialog is answered as rejected.
        auto *field = shown.findChild<QLineEdit *>(u"filename"_s);
        auto *printers = shown.findChild<QComboBox *>(u"printers"_s);
        EXPECT_TRUE(field && printers);
        if (!field || !printers)
            return int(QDialog::Rejected);
        // Read before the printer is changed, so this is the name offered as the dialog opens.
        offered = field->text();
        printers->setCurrentIndex(printers->count() - 1); // into a file (PDF)
        // accept() sets the result that the next line returns as the outcome of the modal run.
        shown.accept();
        return shown.result();
    });
    QPrinter printer;
    const bool accepted = dialog.ExecPrintDialog(&printer);
    SetModalRun(previous);
    EXPECT_TRUE(accepted);
    // Same folder and base name as the request, with the ending changed: kerelem.xml gives
    // kerelem.pdf.
    const QString expected = dir.filePath(u"ügyfél/kerelem.pdf"_s);
    // The field may show the path with the platform's own separators, so it is converted before
    // comparing.
    EXPECT_EQ(QDir::fromNativeSeparators(offered), expected);
    EXPECT_EQ(printer.outputFileName(), expected);
}

// A request never saved does not take the file the printer printed into last, another request's
// PDF that printing would overwrite: the dialog offers a name no file has, in the folder the
// lawyer last put a generated document in, and printing into a file as offered writes there.
TEST_F(PrintPageChoice, ThePrintDialogOfANewRequestOffersAFileOfItsOwn)
{
    workspace.NewRegistration(3);
    // The test depends on the request having no name; with one, the offer would come from that
    // name.
    ASSERT_TRUE(workspace.View->kyDocument()->Filename().isEmpty());
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"másik"_s) && QDir(dir.path()).mkpath(u"kimenet"_s));
    // The PDF of another request, which must not be offered; it is set below as the printer's last
    // output file.
    const QString other = dir.filePath(u"másik/kerelem.pdf"_s);
    QFile otherFile(other);
    ASSERT_TRUE(otherFile.open(QIODevice::WriteOnly) && otherFile.write("%PDF-1.4\n") > 0);
    otherFile.close();
    // Occupies the name that would be offered first, so the dialog has to go on to the numbered
    // one.
    const QString taken = dir.filePath(u"kimenet/Névtelen.pdf"_s);
    QFile takenFile(taken);
    ASSERT_TRUE(takenFile.open(QIODevice::WriteOnly));
    takenFile.close();
    // Declared before the scope that points to it, so it is destroyed after it.
    TMemoryFileDialogFolders folders;
    TFileDialogFoldersScope scope(&folders);
    // Only the folder of this choice counts: the offer below lies in kimenet but has neither the
    // name nor the ending of kivonat.rtf.
    RememberFileDialogChoice(fdkExport, dir.filePath(u"kimenet/kivonat.rtf"_s));

    TfrmPrintPageChoice dialog;
    dialog.kyDocument = workspace.View->kyDocument();
    QString offered;
    const TModalRun previous = SetModalRun([&offered](QDialog &shown) {
        shown.show();
        auto *field = shown.findChild<QLineEdit *>(u"filename"_s);
        auto *printers = shown.findChild<QComboBox *>(u"printers"_s);
        EXPECT_TRUE(field && printers);
        if (!field || !printers)
            return int(QDialog::Rejected);
        // Here the file printer is chosen before the field is read, so the offer is checked as it
        // stands after the choice.
        printers->setCurrentIndex(printers->count() - 1); // into a file (PDF)
        offered = field->text();
        shown.accept();
        return shown.result();
    });
    QPrinter printer;
    printer.setOutputFileName(other); // the request printed before
    const bool accepted = dialog.ExecPrintDialog(&printer);
    SetModalRun(previous);
    EXPECT_TRUE(accepted);
    // Névtelen.pdf exists, so the next name carries the number 2.
    const QString expected = dir.filePath(u"kimenet/Névtelen (2).pdf"_s);
    EXPECT_EQ(QDir::fromNativeSeparators(offered), expected);
    EXPECT_EQ(printer.outputFileName(), expected);
    // Accepting the dialog only settles the name; no file is made until something is printed.
    EXPECT_FALSE(QFileInfo::exists(expected));
}

// A section's caption that the dialog's list cuts at its right edge shows whole in its tooltip;
// one that fits shows none.
TEST_F(PrintPageChoice, ACutSectionCaptionShowsWholeInItsTooltip)
{
    const QString longCaption =
        u"24 - A cég tagjainak üzletrészén alapított zálogjog jogosultjának adatai és a "
        u"zálogkötelezettek"_s;
    // Filled by hand, without a document or a view, as only the captions and the list's width
    // matter.
    TfrmPrintPageChoice dialog;
    dialog.AddItem(u"2 - Cégnév"_s, -1, 1, nullptr, true);
    dialog.AddItem(longCaption, -1, 1, nullptr, true);
    ASSERT_NO_FATAL_FAILURE(showActive(dialog));
    QListWidget *list = dialog.ListView1;
    // Confirms first that the long caption is wider than the visible list; if it fitted, a missing
    // tooltip would be correct and the last check would mean nothing.
    ASSERT_GT(list->sizeHintForIndex(list->model()->index(list->row(dialog.ItemRow(1)), 0)).width(),
              list->viewport()->width());
    // Rows are looked up from the items, because an item's index need not be its row once headers
    // stand in the list.
    EXPECT_EQ(rowToolTip(list, list->row(dialog.ItemRow(0))), QString());
    EXPECT_EQ(rowToolTip(list, list->row(dialog.ItemRow(1))), longCaption);
}

} // namespace request_view_frmprintpagechoice_test
} // namespace
