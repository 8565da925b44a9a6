#include "contract/model/cegadatok.h"
#include "contract/model/contractdocument.h"
#include "contract/model/szerzodesminta.h"
#include "contract/model/tagok.h"
#include "contract/model/vezetes.h"
#include "contract/ui/sections/alairo.h"
#include "contract/ui/visualszmdoc.h"

#include "framework/alrovatlist.h"
#include "framework/paper/kyprinter.h"
#include "framework/paper/kyrepeatstripe.h"
#include "framework/paper/kyrepeatstripecontainer.h"
#include "framework/paper/oiletpaper.h"

#include "contract/ui/contractuitesting.h"
#include "support/gui/showndocumentview.h"
#include "support/recordingmessages.h"

#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {
namespace contract_ui_printrows_test {

using namespace contract;

// Counts the events delivered, by their type.
class TEventTypeCounter : public QObject
{
public:
    TEventTypeCounter() { qApp->installEventFilter(this); }
    ~TEventTypeCounter() override { qApp->removeEventFilter(this); }
    QHash<int, int> Counts;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        ++Counts[int(event->type())];
        return false;
    }
};

// A Kft template of count members, each named by its number.
void FillMembers(TSzerződésminta *model, int count)
{
    IAlrovatList *list = model->CégformátólFüggőAdatok->KftTagokAdatai;
    for (int i = 0; i < count; ++i)
        Enter(static_cast<TAlrovat_KftTagokAdatai *>(ItemAt(list, i))
                  ->TermészetesSzemély->Személymutató->Név,
              u"Tag %1"_s.arg(i + 1));
}

// A Kft template of count joint-signing groups of five names each: a list within a list's rows.
void FillJointGroups(TSzerződésminta *model, int count)
{
    TCégjegyzés *signing = model->ÁltalánosAdatok->Cégjegyzés;
    for (int g = 0; g < count; ++g) {
        auto *group = static_cast<TAlrovat_Együttes *>(ItemAt(signing->Együttes, g));
        for (int n = 0; n < 5; ++n)
            Enter(static_cast<TAlrovat_Név *>(ItemAt(group->EgyüttJegyzők, n))->Név,
                  u"G%1 N%2"_s.arg(g + 1).arg(n + 1));
    }
}

// A Kft template of count activities, the name of every third long enough to take several lines
// of its row: rows of two heights in turn.
void FillActivities(TSzerződésminta *model, int count)
{
    IAlrovatList *list = model->ÁltalánosAdatok->CégTevékenységiKöre->Felsorolás;
    for (int i = 0; i < count; ++i) {
        QString name = u"Tevékenység %1"_s.arg(i + 1);
        if (i % 3 == 1)
            name += u" hosszú megnevezéssel"_s.repeated(12);
        Enter(
            static_cast<TAlrovat_CégTevékenységiKöre *>(ItemAt(list, i))->TevékenységiKörMegnevezés,
            name);
    }
}

void saveTemplate(const std::function<void(TSzerződésminta *)> &fill, const QString &path)
{
    TContractDocument document;
    document.NewEmptyDocument(kySZMKft);
    fill(document.Szerződésminta());
    ASSERT_TRUE(document.SaveFileAs(path));
}

void saveMembers(int count, const QString &path)
{
    saveTemplate([count](TSzerződésminta *model) { FillMembers(model, count); }, path);
}

// Keeps the pages and, at each page, how many rows are alive.
class TCountingBackend : public TRecordingPrintBackend
{
public:
    void DrawPage(const QPicture &page, QSize pageSize) override
    {
        TRecordingPrintBackend::DrawPage(page, pageSize);
        MostRowsAlive = std::max(MostRowsAlive, TkyRepeatStripe::Alive());
    }
    qint64 MostRowsAlive = 0;
};

// The posted events waiting, counted as they are delivered.
int PostedEventsWaiting()
{
    TEventTypeCounter counter;
    QCoreApplication::sendPostedEvents();
    int count = 0;
    for (const int n : std::as_const(counter.Counts))
        count += n;
    return count;
}

struct TPrinted
{
    QList<QPicture> Pages;
    int Offered = 0;          // the pages the dialog offered
    qint64 MostRowsAlive = 0; // at any page
    quint64 RowsMade = 0;
    int EventsLeft = 0; // posted events waiting once the print is done
};

TPrinted PrintView(TkyVisualSZMDoc &view)
{
    TPrinted printed;
    TCountingBackend backend;
    DocumentPrinter().SetBackend(&backend);
    view.ExecPrintDialog = [&printed](TSZMPrintRange &range) {
        printed.Offered = range.MaxPage;
        return true;
    };
    const quint64 made = TkyRepeatStripe::MadeInAll();
    view.Print();
    printed.RowsMade = TkyRepeatStripe::MadeInAll() - made;
    printed.EventsLeft = PostedEventsWaiting();
    DocumentPrinter().SetBackend(nullptr);
    printed.Pages = backend.Pages;
    printed.MostRowsAlive = backend.MostRowsAlive;
    if (const QString shots = qEnvironmentVariable("QUINTARO_SHOTS"); !shots.isEmpty()) {
        QPrinter *printer = DocumentPrinter().SystemPrinter();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(shots + u"/members-%1.pdf"_s.arg(printed.Pages.size()));
        view.Print();
        ResetDocumentPrinter();
    }
    return printed;
}

QImage Rendered(const QPicture &page)
{
    QImage image(800, 1122, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, page);
    return image;
}

// Saves a template whose list fill grows to count items and opens it in the shown view.
void openListOf(void (*fill)(TSzerződésminta *, int), int count, const QTemporaryDir &dir,
                ShownDocumentView<TkyVisualSZMDoc> &shown)
{
    const QString path = dir.filePath(u"list%1.xml"_s.arg(count));
    ASSERT_NO_FATAL_FAILURE(
        saveTemplate([fill, count](TSzerződésminta *model) { fill(model, count); }, path));
    ASSERT_TRUE(shown.view->OpenFile(path));
    shown.Settle();
}

// The pages printed are those the view prints with every row made.
void expectPagesAsWithEveryRowMade(TkyVisualSZMDoc &view, const TPrinted &printed)
{
    view.Paper()->MakeAllRows();
    const TPrinted everyRow = PrintView(view);
    ASSERT_EQ(everyRow.Pages.size(), printed.Pages.size());
    for (int page = 0; page < printed.Pages.size(); ++page)
        EXPECT_EQ(Rendered(printed.Pages.at(page)), Rendered(everyRow.Pages.at(page)))
            << "page " << page + 1;
}

// A template of a long list prints every item on the pages it counted, the same pages as with
// every row made, while only the rows of a page or two are alive at once: each row is made for
// the count and for its page and given back at once, and the print leaves no pile of posted
// events behind (nor works through one as it goes: the pile does not grow with the items). The
// members' rows, and the groups of joint signatories whose rows hold a list of names each.
TEST(TContractPrintRows, APrintMakesTheRowsOfEachPageAndGivesThemBack)
{
    struct TCase
    {
        const char *Name;
        void (*Fill)(TSzerződésminta *, int);
        int Short, Long;
        int RowsPerItem; // the rows an item makes: its own and those of the list within it
    };
    const TCase cases[] = {{"members", FillMembers, 60, 240, 1},
                           {"joint-signing groups", FillJointGroups, 30, 120, 6}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        RecordingMessages messages;
        QTemporaryDir dir;
        TPrinted lazily[2];
        const int counts[2] = {c.Short, c.Long};
        for (int n = 0; n < 2; ++n) {
            SCOPED_TRACE(counts[n]);
            const int count = counts[n];
            ShownDocumentView<TkyVisualSZMDoc> shown;
            ASSERT_NO_FATAL_FAILURE(openListOf(c.Fill, count, dir, shown));
            const qint64 aliveAtOpen = TkyRepeatStripe::Alive();
            lazily[n] = PrintView(*shown.view);
            const TPrinted &printed = lazily[n];
            EXPECT_EQ(printed.Pages.size(), printed.Offered);
            EXPECT_LT(printed.MostRowsAlive, aliveAtOpen + 40 * c.RowsPerItem)
                << "rows were kept for the print";
            // Each row made for the count and for the pages that show it, not more.
            EXPECT_LE(printed.RowsMade, quint64(3 * c.RowsPerItem * count));
            EXPECT_LE(TkyRepeatStripe::Alive(), aliveAtOpen + 8 * c.RowsPerItem);
            if (n == 1) {
                ASSERT_NO_FATAL_FAILURE(expectPagesAsWithEveryRowMade(*shown.view, printed));
            }
        }
        EXPECT_GT(lazily[1].Pages.size(), 2 * lazily[0].Pages.size());
        EXPECT_LT(lazily[1].EventsLeft, 2 * lazily[0].EventsLeft + 50)
            << lazily[0].EventsLeft << " events left by the short print";
    }
}

TkyRepeatStripeContainer *membersList(TkyVisualSZMDoc &view)
{
    const IAlrovatList *members = view.Szerződésminta()->CégformátólFüggőAdatok->KftTagokAdatai;
    for (auto *container : view.findChildren<TkyRepeatStripeContainer *>())
        if (container->Rovat() == members || container->ParentedNode() == members)
            return container;
    return nullptr;
}

TkyNodeHandler *memberName(TkyVisualSZMDoc &view, int index)
{
    IAlrovatList *list = view.Szerződésminta()->CégformátólFüggőAdatok->KftTagokAdatai;
    return static_cast<TAlrovat_KftTagokAdatai *>(list->GetAlrovat(index))
        ->TermészetesSzemély->Személymutató->Név;
}

QLineEdit *nameEdit(TkyNodeHandler *name)
{
    IkyXMLInputControl *bound = name->XMLInputControl();
    return bound ? qobject_cast<QLineEdit *>(bound->GetComponent()) : nullptr;
}

// Saves a template of count members and opens it in the shown view.
void openMembersOf(int count, const QTemporaryDir &dir, ShownDocumentView<TkyVisualSZMDoc> &shown)
{
    const QString path = dir.filePath(u"members.xml"_s);
    ASSERT_NO_FATAL_FAILURE(saveMembers(count, path));
    ASSERT_TRUE(shown.view->OpenFile(path));
    shown.Settle();
}

// Scrolled through a long list, the rows far from the screen are given back and the rows near it
// made again: the rows alive stay those of a few screens, a row made again shows its item as
// typed, takes typing, and the row that holds the focus stays however far the paper goes.
TEST(TContractPrintRows, RowsFarFromTheScreenAreGivenBackAndMadeAgainWhenNear)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    constexpr int kMembers = 150;
    ShownDocumentView<TkyVisualSZMDoc> shown;
    ASSERT_NO_FATAL_FAILURE(openMembersOf(kMembers, dir, shown));
    TkyVisualSZMDoc &view = *shown.view;
    TOiletPaper *paper = view.Paper();
    TkyRepeatStripeContainer *list = membersList(view);
    ASSERT_NE(list, nullptr);
    const int listHeight = list->height();
    const auto scrollThrough = [&](int from, int to) {
        const int step = paper->viewport()->height();
        for (int at = from; from <= to ? at <= to : at >= to; at += from <= to ? step : -step) {
            paper->SetVScrollPos(at);
            shown.Settle();
        }
    };

    // Member 3 typed into, and the focus left in it.
    TkyNodeHandler *third = memberName(view, 2);
    QLineEdit *thirdEdit = nameEdit(third);
    ASSERT_NE(thirdEdit, nullptr);
    thirdEdit->setFocus();
    thirdEdit->end(false);
    QTest::keyClicks(thirdEdit, u"ne"_s);
    EXPECT_EQ(third->NodeText(), u"Tag 3ne"_s);

    // Down to the end: the rows behind are given back, but the one holding the focus.
    const quint64 madeBefore = TkyRepeatStripe::MadeInAll();
    scrollThrough(0, paper->VertScrollRange());
    const int screen = paper->screen()->geometry().height();
    const int rowHeight = list->RepeatStripes().last()->height();
    const int near = (2 * TOiletPaper::FarRowsBand + 1) * screen / rowHeight + 4;
    EXPECT_LE(list->RepeatStripes().size(), near);
    EXPECT_GE(TkyRepeatStripe::MadeInAll() - madeBefore, quint64(kMembers / 2));
    EXPECT_EQ(QApplication::focusWidget(), thirdEdit);
    EXPECT_EQ(list->height(), listHeight) << "a row given back keeps its place";

    // Member 100 typed into, then far away and back: made again, it shows what was typed.
    TkyNodeHandler *hundredth = memberName(view, 99);
    view.Paper()->MakeRowOf(hundredth);
    QLineEdit *edit = nameEdit(hundredth);
    ASSERT_NE(edit, nullptr);
    paper->ScrollControlInView(edit);
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, u"o"_s);
    EXPECT_EQ(hundredth->NodeText(), u"Tag 100o"_s);
    edit->clearFocus();
    scrollThrough(paper->VertScrollRange(), 0);
    shown.Settle();
    EXPECT_EQ(nameEdit(hundredth), nullptr) << "a far row was kept";
    ASSERT_NE(nameEdit(third), nullptr);
    EXPECT_EQ(nameEdit(third)->text(), u"Tag 3ne"_s);
    view.Paper()->MakeRowOf(hundredth);
    edit = nameEdit(hundredth);
    ASSERT_NE(edit, nullptr);
    paper->ScrollControlInView(edit);
    shown.Settle();
    EXPECT_EQ(edit->text(), u"Tag 100o"_s);
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, u"x"_s);
    EXPECT_EQ(hundredth->NodeText(), u"Tag 100ox"_s);
    EXPECT_EQ(list->height(), listHeight);
}

// The print binds the rows it gave back to the next items it makes rows for: the rows it makes
// do not grow with the list (a row's controls cost many times their binding), and the pages are
// those printed with every row made, a row bound anew to an item of another height among them
// (activities whose names take one line and several in turn). The rows kept go with the print.
TEST(TContractPrintRows, APrintBindsTheRowsItGaveBackToTheNextItems)
{
    struct TCase
    {
        const char *Name;
        void (*Fill)(TSzerződésminta *, int);
        int Short, Long;
        int RowsPerItem;
    };
    const TCase cases[] = {{"members", FillMembers, 60, 240, 1},
                           {"activities of two heights", FillActivities, 60, 240, 1},
                           {"joint-signing groups", FillJointGroups, 30, 120, 6}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        RecordingMessages messages;
        QTemporaryDir dir;
        quint64 made[2] = {};
        const int counts[2] = {c.Short, c.Long};
        for (int n = 0; n < 2; ++n) {
            SCOPED_TRACE(counts[n]);
            const int count = counts[n];
            ShownDocumentView<TkyVisualSZMDoc> shown;
            ASSERT_NO_FATAL_FAILURE(openListOf(c.Fill, count, dir, shown));
            const qint64 aliveAtOpen = TkyRepeatStripe::Alive();
            const TPrinted printed = PrintView(*shown.view);
            made[n] = printed.RowsMade;
            EXPECT_EQ(printed.Pages.size(), printed.Offered);
            EXPECT_LE(TkyRepeatStripe::Alive(), aliveAtOpen) << "the rows kept outlived the print";
            if (n == 1) {
                ASSERT_NO_FATAL_FAILURE(expectPagesAsWithEveryRowMade(*shown.view, printed));
            }
        }
        // Four times the items, not more rows made: a batch of the count's and the rows of the
        // pages' first pieces.
        EXPECT_LE(made[1], made[0] + quint64(4 * c.RowsPerItem))
            << made[0] << " rows made for " << c.Short << " items";
        EXPECT_LT(made[0], quint64(c.Short * c.RowsPerItem));
    }
}

// The rows made for members the list held already (by a print, a batch at a time and for each
// page, or by a scroll through the list) leave the members' signature lines as they stand: a
// rebuild reads every member's name. The lines still hold every member's, and a member added
// still gets a line.
TEST(TContractPrintRows, RowsMadeForTheMembersLeaveTheSignatureLinesAsTheyStand)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    constexpr int kMembers = 240;
    ShownDocumentView<TkyVisualSZMDoc> shown;
    ASSERT_NO_FATAL_FAILURE(openMembersOf(kMembers, dir, shown));
    TkyVisualSZMDoc &view = *shown.view;
    auto *lines = view.findChild<TkySZMSignatureLines *>();
    ASSERT_NE(lines, nullptr);
    const quint64 rebuilt = TkySZMSignatureLines::RebuildsInAll();

    const TPrinted printed = PrintView(view);
    EXPECT_GT(printed.Pages.size(), 40);
    TOiletPaper *paper = view.Paper();
    const int step = paper->viewport()->height();
    for (int at = 0; at <= paper->VertScrollRange(); at += step) {
        paper->SetVScrollPos(at);
        shown.Settle();
    }
    EXPECT_EQ(TkySZMSignatureLines::RebuildsInAll(), rebuilt);
    QStringList names;
    for (int i = 0; i < kMembers; ++i)
        names << u"Tag %1"_s.arg(i + 1);
    EXPECT_EQ(lines->Names(), names);

    // A member added after the last: a line of its own, named as it is typed.
    TkyRepeatStripeContainer *list = membersList(view);
    ASSERT_NE(list, nullptr);
    // The members' chapter stands far above the end of the paper: brought into view, the last
    // row stays made.
    QPointer<TkyRepeatStripe> last = list->MakeRow(list->RowCount() - 1);
    ASSERT_NE(last, nullptr);
    paper->ScrollControlInView(last);
    shown.Settle();
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(paper->viewport()->rect().intersects(
        QRect(last->mapTo(paper->viewport(), QPoint()), last->size())));
    list->AddButtonClick(last);
    QLineEdit *edit = nameEdit(memberName(view, kMembers));
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, u"Új Tag"_s);
    EXPECT_EQ(lines->Names().size(), kMembers + 1);
    EXPECT_EQ(lines->Names().value(kMembers), u"Új Tag"_s);
}

// The count of a print binds the rows it gave back to the next items without hiding and showing
// them between its batches: each widget shown anew posts an event of its own, and with no event
// loop running, every later post to a widget looks through all that wait. The events a count
// leaves waiting do not grow with the items.
TEST(TContractPrintRows, CountingThePagesLeavesNoEventsForEachItem)
{
    struct TCase
    {
        const char *Name;
        void (*Fill)(TSzerződésminta *, int);
        int Short, Long;
    };
    const TCase cases[] = {{"members", FillMembers, 60, 240},
                           {"joint-signing groups", FillJointGroups, 30, 120}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        RecordingMessages messages;
        QTemporaryDir dir;
        int waiting[2] = {};
        const int counts[2] = {c.Short, c.Long};
        for (int n = 0; n < 2; ++n) {
            ShownDocumentView<TkyVisualSZMDoc> shown;
            ASSERT_NO_FATAL_FAILURE(openListOf(c.Fill, counts[n], dir, shown));
            shown.view->Paper()->MeasureRowsForPrint();
            waiting[n] = PostedEventsWaiting();
            shown.view->Paper()->FreeRowsKeptForPrint();
        }
        EXPECT_LT(waiting[1], waiting[0] + 50)
            << waiting[0] << " events waited after " << c.Short << " items";
    }
}

} // namespace contract_ui_printrows_test

} // namespace
