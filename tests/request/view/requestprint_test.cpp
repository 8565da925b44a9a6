// A real Kft registration printed to a PDF through the print dialog: what the lawyer typed, and
// the titles the screen shows, are on paper.
#include "request/view/frmprintpagechoice.h"

#include "support/gui/printing.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"
#include "support/requestworkspace.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kyteaor.h"
#include "framework/controls/teaorfiller.h"
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/paper/kyprinter.h"
#include "framework/paper/stripereference.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/handlerrules.h"
#include "request/model/requestnodes.h"
#include "request/pages/general/kyalt13.h"
#include "request/pages/pageassembly.h"
#include "request/pages/pageclassregistry.h"
#include "request/view/kypaper.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
namespace request_view_requestprint_test {

using namespace Qt::Literals::StringLiterals;
using request::ChildHandler;

namespace {

TkyNodeHandler *handlerAt(TkyNodeHandler *from, const QString &path)
{
    TkyNodeHandler *handler = from;
    for (const QString &name : path.split(u'/'))
        handler = handler ? ChildHandler(handler, name) : nullptr;
    return handler;
}

// The main activity's item of section 9.
TkyNodeHandler *mainActivity(TkyNodeHandler *request)
{
    TkyNodeHandler *általános = ChildHandler(request, u"ÁltalánosAdatok"_s);
    if (!általános)
        return nullptr;
    for (xml::Node section = általános->XMLNode().firstChild(); section;
         section = section.nextSibling())
        if (section.isElement() && section.attributeValue(u"rovat"_s) == u"9"_s)
            return ChildHandler(általános->OwnerDocument()->GetHandler(section), u"Alrovat"_s);
    return nullptr;
}

// A number box of the left column of a printed sheet: its rows and the columns of its two sides.
struct NumberBox
{
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    int contentLeft = 0; // the first ink right of the box, in its rows
};

// The number boxes down the sheet's left column, which starts at column `from`: the runs of at
// least ten rows whose ink there is two thin upright lines, each run one box.
QList<NumberBox> numberBoxes(const QImage &sheet, int from)
{
    const int to = std::min(sheet.width(), from + 85);
    QList<NumberBox> boxes;
    for (int y = 0; y < sheet.height(); ++y) {
        QList<std::pair<int, int>> runs; // first and last column of each run of ink
        for (int x = from; x < to; ++x)
            if (isInk(sheet.pixel(x, y))) {
                if (!runs.isEmpty() && runs.last().second == x - 1)
                    runs.last().second = x;
                else
                    runs.append({x, x});
            }
        if (runs.size() != 2 || runs.at(0).second - runs.at(0).first > 2 ||
            runs.at(1).second - runs.at(1).first > 2)
            continue;
        const int left = runs.at(0).first;
        const int right = runs.at(1).second;
        if (!boxes.isEmpty() && boxes.last().bottom == y - 1 && boxes.last().left == left &&
            boxes.last().right == right) {
            boxes.last().bottom = y;
            continue;
        }
        boxes.append({y, y, left, right, 0});
    }
    // Shorter runs are the corners of rounded frames.
    boxes.removeIf([](const NumberBox &box) { return box.bottom - box.top < 10; });
    for (NumberBox &box : boxes) {
        box.contentLeft = sheet.width();
        for (int y = box.top; y <= box.bottom; ++y)
            for (int x = box.right + 1; x < box.contentLeft; ++x)
                if (isInk(sheet.pixel(x, y)))
                    box.contentLeft = x;
    }
    return boxes;
}

class RequestPrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        request::ClearPageClassRegistry();
        request::RegisterRequestPages();
        TTEAORFiller::LoadTEAORZList(u"TEAOR"_s);
        ResetDocumentPrinter();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        workspace.FreeView();
        ResetDocumentPrinter();
        request::ClearPageClassRegistry();
    }

    // Prints every section into a PDF and gives its text.
    QString PrintAll()
    {
        const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
        if (pdftotext.isEmpty()) {
            ADD_FAILURE() << "pdftotext is not installed";
            return {};
        }
        const QString file = dir.filePath(u"kerelem.pdf"_s);
        QPrinter *printer = DocumentPrinter().SystemPrinter();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
        TkyVisualFirmDoc *view = workspace.View;
        view->ExecPrintDialog = [](QPrinter *) { return true; };
        view->OnPrintDialogShown = [](QWidget *shown) {
            auto *dialog = static_cast<TfrmPrintPageChoice *>(shown);
            dialog->BitBtn1Click(); // every section
            dialog->Button3->click();
        };
        view->Print();
        if (const QString shots = qEnvironmentVariable("QUINTARO_SHOTS"); !shots.isEmpty()) {
            QFile::remove(shots + u"/request-print.pdf"_s);
            QFile::copy(file, shots + u"/request-print.pdf"_s);
        }
        QProcess process;
        process.start(pdftotext, {u"-layout"_s, file, u"-"_s});
        EXPECT_TRUE(process.waitForFinished(30000));
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // Prints the open request through its print dialog onto the backend: every section, or the
    // sections the view ticks.
    void PrintThroughTheDialog(TRecordingPrintBackend &backend, bool everything)
    {
        DocumentPrinter().SetBackend(&backend);
        workspace.View->ExecPrintDialog = [](QPrinter *) { return true; };
        workspace.View->OnPrintDialogShown = [everything](QWidget *shown) {
            auto *dialog = static_cast<TfrmPrintPageChoice *>(shown);
            if (everything)
                dialog->BitBtn1Click();
            dialog->Button3->click();
        };
        workspace.View->Print();
        DocumentPrinter().SetBackend(nullptr);
    }

    // The printed words of the PDF PrintAll wrote, each with its sheet and its box.
    struct Word
    {
        QString text;
        int sheet;
        QRectF box;
    };
    QList<Word> PrintedWords()
    {
        QList<Word> words;
        QProcess process;
        process.start(QStandardPaths::findExecutable(u"pdftotext"_s),
                      {u"-bbox"_s, dir.filePath(u"kerelem.pdf"_s), u"-"_s});
        EXPECT_TRUE(process.waitForFinished(30000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        static const QRegularExpression element(
            uR"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
        int sheet = 0;
        for (const QRegularExpressionMatch &m : element.globalMatch(text)) {
            if (m.captured(5).isEmpty() && m.captured(0).startsWith(u"<page"_s)) {
                ++sheet;
                continue;
            }
            words.append({m.captured(5), sheet,
                          QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                 QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
        }
        return words;
    }

    RecordingMessages messages;
    RequestWorkspace workspace;
    QTemporaryDir dir;
};

} // namespace

TEST_F(RequestPrint, AKftRegistrationPrintsItsActivityCodeItsWholeSeatAndItsFormTitle)
{
    workspace.NewRegistration(7); // Kft
    ASSERT_TRUE(workspace.View);
    TkyNodeHandler *root = workspace.View->kyDocument()->DocumentElementHandler();
    TkyNodeHandler *request = ChildHandler(root, u"CégbejegyzésiKérelem"_s);
    ASSERT_TRUE(request);
    TkyNodeHandler *seat = handlerAt(request, u"Adatlap/KérelmezőAdatai/TagoltCím"_s);
    ASSERT_TRUE(seat);
    request::WriteText(ChildHandler(seat, u"Hely"_s), u"Budapest"_s);
    request::WriteText(ChildHandler(seat, u"Ajtó"_s), u"97"_s);
    TkyNodeHandler *activity = mainActivity(request);
    ASSERT_TRUE(activity);
    request::WriteText(ChildHandler(activity, u"TEÁOR25"_s), u"6210"_s);

    const QString text = PrintAll();
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(u"6210"_s)) << "the activity code";
    EXPECT_TRUE(text.contains(QRegularExpression(u"6210\\s*'\\s*2\\s*5"_s)))
        << "the code with its edition";
    EXPECT_TRUE(text.contains(u"97"_s)) << "the seat's door";
    EXPECT_TRUE(text.contains(u"A korlátolt felelősségű társaság adatai"_s));
    // The VAT statement's longest box, to its last line.
    EXPECT_TRUE(
        text.contains(QRegularExpression(u"tőle\\s+szolgáltatást\\s+igénybe\\s+veszünk\\."_s)))
        << "statement f) (7) whole";
    // Nor is its last line drawn over by the heading that follows it.
    const auto words = PrintedWords();
    const auto find = [&words](const QString &word, qsizetype from = 0) {
        for (qsizetype i = from; i < words.size(); ++i)
            if (words.at(i).text == word)
                return i;
        return qsizetype(-1);
    };
    const qsizetype last = find(u"veszünk."_s, find(u"szolgáltatást"_s));
    const qsizetype heading = find(u"MNB-"_s);
    ASSERT_GE(last, 0);
    ASSERT_GE(heading, 0);
    if (words.at(last).sheet == words.at(heading).sheet) {
        EXPECT_LE(words.at(last).box.bottom(), words.at(heading).box.top())
            << "the statement's last line runs into the next heading";
    }
    EXPECT_FALSE(text.contains(u"... adatai"_s));
    if (qEnvironmentVariableIsSet("DUMP_PDF"))
        qWarning().noquote() << text;
}

// The general data print under their own title, as the screen shows them, and only the company
// form's pages under the company form's.
TEST_F(RequestPrint, EachGroupPrintsUnderItsOwnTitle)
{
    workspace.NewRegistration(7); // Kft
    ASSERT_TRUE(workspace.View);
    const QString text = PrintAll();
    ASSERT_FALSE(text.isEmpty());
    const QString general = u"Általános adatok"_s;
    const QString formTitle = u"A korlátolt felelősségű társaság adatai"_s;
    int generalPages = 0;
    int formPages = 0;
    for (const QString &page : text.split(u'\f')) {
        const bool underGeneral = page.contains(general);
        const bool underForm = page.contains(formTitle);
        EXPECT_FALSE(underGeneral && underForm) << page.toStdString();
        generalPages += underGeneral;
        formPages += underForm;
    }
    EXPECT_GT(generalPages, 0);
    EXPECT_GT(formPages, 0);
}

// Every printed request says on its first page what document it is, as the screen's header does,
// whether everything is ticked or only the view's own ticks.
TEST_F(RequestPrint, TheFirstPageSaysWhatTheDocumentIs)
{
    struct Case
    {
        const char *name;
        std::function<void(RequestWorkspace &)> create;
        bool everything;
        QString title;
    };
    const Case cases[] = {
        {"name reservation, everything", [](RequestWorkspace &w) { w.NewNameReservation(); }, true,
         u"Névfoglalási kérelem"_s},
        {"name reservation, the view's ticks", [](RequestWorkspace &w) { w.NewNameReservation(); },
         false, u"Névfoglalási kérelem"_s},
        {"registration, the view's ticks", [](RequestWorkspace &w) { w.NewRegistration(7); }, false,
         u"Cégbejegyzési kérelem"_s},
        {"change, the view's ticks", [](RequestWorkspace &w) { w.NewChange(7); }, false,
         u"Változásbejegyzési kérelem"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.create(workspace);
        ASSERT_TRUE(workspace.View);
        TRecordingPrintBackend backend;
        PrintThroughTheDialog(backend, c.everything);
        ASSERT_FALSE(backend.Pages.isEmpty());
        EXPECT_TRUE(printedTexts(backend.Pages.first()).contains(c.title));
        workspace.FreeView();
    }
}

// A name reservation takes as few sheets empty as filled in: the fee follows the seat on the
// first sheet, the names to reserve take the second, and the representative's page starts a
// sheet of its own. Empty name boxes print no taller than filled ones.
TEST_F(RequestPrint, ANameReservationPrintsOnAsFewSheetsEmptyAsFilled)
{
    const QString fee = u"Az illeték összege:"_s;
    const auto sheetsOf = [&](bool filled) {
        workspace.NewNameReservation();
        EXPECT_TRUE(workspace.View);
        if (filled) {
            // Every name to reserve and its short form.
            TkyDocument *document = workspace.View->kyDocument();
            int names = 0;
            const auto fill = [&](const auto &self, const xml::Node &node) -> void {
                for (xml::Node child = node.firstChild(); child; child = child.nextSibling()) {
                    if (!child.isElement())
                        continue;
                    if (node.localName() == u"Névfoglalás"_s) {
                        TkyNodeHandler *handler = document->GetHandler(child);
                        ASSERT_TRUE(handler) << child.localName().toStdString();
                        handler->SetXMLNodeText(child.localName() == u"Név"_s
                                                    ? u"Gyöngyösi Jégkorong Utánpótlás-nevelő "
                                                      u"és Szabadidősport Nonprofit Kft."_s
                                                    : u"Gyöngyösi Jégkorong Kft."_s);
                        ++names;
                    }
                    self(self, child);
                }
            };
            fill(fill, document->XMLDocument()->documentElement());
            EXPECT_EQ(names, 10);
        }
        QList<QStringList> sheets;
        QStringList pages = PrintAll().split(u'\f');
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        for (const QString &page : std::as_const(pages))
            sheets << page.simplified().split(u' ');
        workspace.FreeView();
        return sheets;
    };
    for (const bool filled : {false, true}) {
        SCOPED_TRACE(filled ? "filled" : "empty");
        const QList<QStringList> sheets = sheetsOf(filled);
        ASSERT_FALSE(sheets.isEmpty());
        // The data sheet with the fee, the names to reserve, the representative.
        EXPECT_EQ(sheets.size(), 3);
        EXPECT_TRUE(sheets.first().join(u' ').contains(fee));
        for (const QString &place : {u"Első helyen"_s, u"Ötödik helyen"_s})
            EXPECT_TRUE(sheets.value(1).join(u' ').contains(place)) << place.toStdString();
        EXPECT_TRUE(sheets.constLast().join(u' ').contains(u"Jogi képviselő adatai:"_s));
    }
}

// On paper the address pages stand in the column of the pages around them, as on screen: on the
// first sheet the seat's page under the name's, on the general data's first sheet the seat's, the
// sites' and the branches' pages among the others. Every number box of the sheet is as wide as
// the header's, and every page's content starts at one column.
TEST_F(RequestPrint, TheAddressPagesPrintInTheColumnOfThePagesAroundThem)
{
    struct Case
    {
        const char *name;
        std::function<void(RequestWorkspace &)> create;
        bool everything;
        QString caption; // found on the sheet looked at
    };
    const Case cases[] = {
        {"registration, first sheet", [](RequestWorkspace &w) { w.NewRegistration(7); }, false,
         u"A cég székhelye:"_s},
        {"name reservation, first sheet", [](RequestWorkspace &w) { w.NewNameReservation(); },
         false, u"A cég (leendő) székhelye:"_s},
        {"registration, sections 5 to 7", [](RequestWorkspace &w) { w.NewRegistration(7); }, true,
         u"A cég telephelye(i):"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.create(workspace);
        ASSERT_TRUE(workspace.View);
        TRecordingPrintBackend backend;
        PrintThroughTheDialog(backend, c.everything);
        int sheet = 0;
        while (sheet < backend.Pages.size() &&
               !printedTexts(backend.Pages.at(sheet)).join(u' ').contains(c.caption))
            ++sheet;
        ASSERT_LT(sheet, backend.Pages.size());
        // The header's box first, then the pages' boxes.
        const QList<NumberBox> boxes =
            numberBoxes(backend.RenderPage(sheet), TPageMargins().Left - 4);
        ASSERT_GE(boxes.size(), 3);
        const NumberBox &header = boxes.first();
        // Where the pages' content starts: the first ink right of the first box that holds any
        // (a glyph's own margin moves its first ink by a few pixels).
        const auto withContent = std::find_if(boxes.cbegin() + 1, boxes.cend(), [&](const auto &b) {
            return b.contentLeft < backend.PageSize.width();
        });
        ASSERT_NE(withContent, boxes.cend());
        for (const NumberBox &box : boxes) {
            SCOPED_TRACE(box.top);
            EXPECT_EQ(box.left, header.left);
            EXPECT_EQ(box.right, header.right) << "a box narrower or wider than the header's";
            if (&box != &header && box.contentLeft < backend.PageSize.width()) {
                EXPECT_NEAR(box.contentLeft, withContent->contentLeft, 4)
                    << "a page's content starts elsewhere";
            }
        }
        workspace.FreeView();
    }
}

// What the lawyer types into the representatives' page is on paper: the page is printed from a
// frame bound anew to its item, which shows what the document holds.
TEST_F(RequestPrint, WhatIsTypedIntoTheRepresentativesPageIsPrinted)
{
    workspace.NewRegistration(7); // Kft
    ASSERT_TRUE(workspace.View);
    workspace.ShowRequestTab();
    showActive(workspace.Form);
    TkyPaper *paper = workspace.View->Paper();
    request::TkyAlt13 *page = nullptr;
    for (TStripeReference *reference : paper->StripeReferenceList())
        if (reference->StripeClass() && reference->StripeClass()->Name == u"TkyAlt13"_s) {
            paper->VertScrollBy(paper->PaperTopOf(reference) - paper->VertScrollPosition());
            QCoreApplication::processEvents();
            page = dynamic_cast<request::TkyAlt13 *>(reference->Stripe());
            break;
        }
    ASSERT_TRUE(page);
    struct Typed
    {
        const char *field;
        QWidget *edit;
        QString text;
    };
    const Typed typed[] = {
        {"the person's name", page->kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1->kyEdit1,
         u"Kőszegi Árpád"_s},
        {"the mother's name", page->kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1->kyEdit2,
         u"Ürmös Éva"_s},
    };
    for (const Typed &t : typed) {
        t.edit->setFocus();
        typeText(t.edit, t.text);
    }
    QCoreApplication::processEvents();
    // The page scrolled out of sight gives its frame back; its item keeps what was typed.
    paper->VertScrollBy(-paper->VertScrollPosition());
    QCoreApplication::processEvents();
    const QString text = PrintAll();
    ASSERT_FALSE(text.isEmpty());
    for (const Typed &t : typed)
        EXPECT_TRUE(text.contains(t.text)) << t.field;
}

} // namespace request_view_requestprint_test
} // namespace
