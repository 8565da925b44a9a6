#include "framework/paper/kystripe.h"

#include "framework/controls/printable.h"
#include "framework/kynodehandler.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/kypanel.h"
#include "framework/paper/kyprinter.h"

#include "support/documents.h"
#include "support/gui/printing.h"
#include "support/gui/widgettesting.h"

#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
namespace framework_paper_kystripe_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// A printable block of a stripe with its page-break settings.
QWidget *addBlock(QWidget *stripe, int top, int height, bool breakAfter, bool breakBefore = false)
{
    auto *block = new QWidget(stripe);
    block->setGeometry(0, top, 100, height);
    auto *settings = new TPrintable(block, {});
    settings->SetMightBreakAfter(breakAfter);
    settings->SetMightBreakBefore(breakBefore);
    return block;
}

} // namespace

TEST(TkyStripe, Breakpoints)
{
    struct Block
    {
        int top, height;
        bool after, before;
        bool hidden = false;
        bool printable = true;
    };
    struct Case
    {
        const char *name;
        std::vector<Block> blocks;
        bool stripeBreaksAfter;
        QList<int> breakpoints;
    };
    const Case cases[] = {
        {"no children, breaks after itself", {}, true, {300}},
        {"no children, no break", {}, false, {}},
        {"after and before a block", {{40, 60, true, true}}, false, {39, 100}},
        {"break before a block at the top", {{0, 50, false, true}}, true, {-1, 300}},
        {"two blocks ending on one row",
         {{0, 80, true, false}, {20, 60, true, false}},
         false,
         {80}},
        {"a block ending at the stripe's foot", {{200, 100, true, false}}, true, {300}},
        {"in ascending order", {{150, 50, true, false}, {10, 20, true, false}}, false, {30, 200}},
        {"a hidden block", {{0, 100, true, true, true}}, true, {300}},
        {"a block that does not print still breaks",
         {{0, 100, true, false, false, false}},
         false,
         {100}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TkyStripe stripe;
        stripe.resize(400, 300);
        stripe.PrintSettings()->SetMightBreakAfter(c.stripeBreaksAfter);
        for (const Block &b : c.blocks) {
            QWidget *block = addBlock(&stripe, b.top, b.height, b.after, b.before);
            PrintableOf(block)->SetPrintable(b.printable);
            if (b.hidden)
                block->hide();
        }
        new QWidget(&stripe); // does not print, so it offers no breakpoint
        stripe.FillBreakpointsList();
        EXPECT_EQ(stripe.BreakpointsList(), c.breakpoints);
    }
}

TEST(TkyStripe, BreakpointsOfANestedStripeCountFromItsTop)
{
    TkyStripe outer;
    outer.resize(400, 500);
    auto *inner = new TkyStripe(&outer);
    inner->setGeometry(0, 100, 400, 200);
    addBlock(inner, 0, 50, true);
    addBlock(&outer, 300, 100, true);
    outer.FillBreakpointsList();
    // The inner block, the inner stripe's foot, the outer block, the outer foot.
    EXPECT_EQ(outer.BreakpointsList(), (QList<int>{150, 300, 400, 500}));
}

// A control prints whatever widget holds it: a plain panel (or a frame, or a panel in a panel)
// is looked through, at its place; a hidden holder hides what it holds.
TEST(TkyStripe, ControlsOnPlainPanelsPrintAtTheirPlaces)
{
    enum Holder { Stripe, Plain, FrameInPlain, PrintingPanelInPlain, HiddenPlain };
    struct Case
    {
        const char *name;
        Holder holder;
        bool prints;
        bool breaks; // a page may end below it (a printing panel answers for what it holds)
    };
    const Case cases[] = {
        {"on the stripe", Stripe, true, true},
        {"on a plain panel", Plain, true, true},
        {"on a frame on a plain panel", FrameInPlain, true, true},
        {"on a printing panel on a plain panel", PrintingPanelInPlain, true, false},
        {"on a hidden plain panel", HiddenPlain, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TkyStripe stripe;
        stripe.resize(400, 300);
        QWidget *holder = &stripe;
        int top = 0; // the label's holder's top on the stripe
        if (c.holder != Stripe) {
            holder = new QWidget(&stripe);
            holder->setGeometry(10, 100, 300, 150);
            top = 100;
            if (c.holder == HiddenPlain)
                holder->hide();
        }
        if (c.holder == FrameInPlain || c.holder == PrintingPanelInPlain) {
            QWidget *inner = c.holder == FrameInPlain ? static_cast<QWidget *>(new QFrame(holder))
                                                      : new TkyPanel(holder);
            inner->setGeometry(5, 20, 250, 100);
            holder = inner;
            top += 20;
        }
        auto *label = new TkyLabel(u"Megnevezés"_s, holder);
        label->setGeometry(4, 30, 200, 18);
        // A breakpoint below the label, which a page may take.
        PrintableOf(label)->SetMightBreakAfter(true);

        QPicture page;
        {
            QPainter painter(&page);
            stripe.DoPrintTo(&painter, 0, 0);
        }
        EXPECT_EQ(printedTexts(page).contains(u"Megnevezés"_s), c.prints);
        stripe.FillBreakpointsList();
        EXPECT_EQ(stripe.BreakpointsList().contains(top + 30 + 18), c.breaks);
        // A page never ends through the label's rows.
        EXPECT_EQ(PrintedLines(&stripe).contains(std::pair{top + 30, top + 30 + 17}), c.prints);
        if (c.prints) {
            // Drawn where it stands: its ink lies within its rows on the stripe.
            QImage sheet = blankPage(stripe.size());
            {
                QPainter painter(&sheet);
                stripe.DoPrintTo(&painter, 0, 0);
            }
            const QList<int> rows = inkedRows(sheet);
            ASSERT_FALSE(rows.isEmpty());
            EXPECT_GE(rows.first(), top + 30);
            EXPECT_LE(rows.last(), top + 30 + 17);
        }
    }
}

// A stripe of many rows, each a plain panel holding two labels: its lines are the labels' own (a
// panel that holds printed controls is no line of its own), and it is looked through in steps
// that grow with its widgets, not with their square, so a list of thousands of rows prints
// without the printer counting its pages for minutes.
TEST(TkyStripe, PrintedLinesOfThousandsOfRowsLookThroughTheStripeOnce)
{
    for (const int rows : {10, 3000}) {
        SCOPED_TRACE(rows);
        TkyStripe stripe;
        stripe.resize(600, rows * 30);
        for (int i = 0; i < rows; ++i) {
            auto *row = new TkyPanel(&stripe);
            row->setGeometry(0, i * 30, 600, 30);
            auto *name = new TkyLabel(u"Megnevezés"_s, row);
            name->setGeometry(4, 4, 200, 18);
            auto *value = new TkyLabel(u"Érték"_s, row);
            value->setGeometry(300, 6, 200, 20);
        }
        const quint64 before = PrintedLinesWidgetsLookedAt();
        const QList<std::pair<int, int>> lines = PrintedLines(&stripe);
        const quint64 lookedAt = PrintedLinesWidgetsLookedAt() - before;
        ASSERT_EQ(lines.size(), 2 * rows);
        EXPECT_TRUE(lines.contains(std::pair{(rows - 1) * 30 + 4, (rows - 1) * 30 + 21}));
        EXPECT_TRUE(lines.contains(std::pair{(rows - 1) * 30 + 6, (rows - 1) * 30 + 25}));
        EXPECT_LE(lookedAt, quint64(3 * 3 * rows)); // three widgets a row, each a few times
    }
}

TEST(TkyStripe, NextBreakpoint)
{
    const QList<int> breakpoints{-1, 100, 500, 973};
    struct Case
    {
        int from, maxHeight, expected;
    };
    const Case cases[] = {
        {0, 500, 500},                                  // exactly at from + maxHeight
        {0, 499, 100},                                  // one short of it
        {0, 99, 0},                                     // nothing fits
        {-2, 0, 0},                                     // no room at all
        {-2, 1, -1},                                    // the row above a block at the top
        {0, 10000, 973},                                // the largest that fits
        {500, 473, 973},                                // from itself does not count
        {501, 472, 973}, {501, 471, 0}, {973, 5000, 0}, // nothing after the last
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.maxHeight);
        EXPECT_EQ(NextBreakpoint(breakpoints, c.from, c.maxHeight), c.expected);
    }
    EXPECT_EQ(NextBreakpoint({}, 0, 1000), 0);
}

TEST(TkyStripe, GrowingMovesOnlyWhatStandsBelowItsFootAndTellsTheOutermostStripe)
{
    TkyStripe outer;
    outer.setGeometry(0, 0, 400, 500);
    auto *inner = new TkyStripe(&outer);
    inner->setGeometry(0, 100, 400, 200); // its foot is row 300
    QWidget *atFoot = addBlock(&outer, 300, 10, false);
    QWidget *belowFoot = addBlock(&outer, 301, 10, false);
    QWidget *above = addBlock(&outer, 50, 10, false);
    QList<TkyStripe *> aligned;
    outer.SetOnStripeAlignment([&aligned](TkyStripe *sender) { aligned << sender; });
    inner->SetOnStripeAlignment([&aligned](TkyStripe *sender) { aligned << sender; });

    inner->IncreaseHeightBy(25);

    EXPECT_EQ(inner->height(), 225);
    EXPECT_EQ(outer.height(), 525);
    EXPECT_EQ(atFoot->y(), 300);
    EXPECT_EQ(belowFoot->y(), 326);
    EXPECT_EQ(above->y(), 50);
    EXPECT_EQ(aligned, QList<TkyStripe *>{&outer});

    inner->IncreaseHeightBy(-25); // shrinking moves them back up
    EXPECT_EQ(belowFoot->y(), 301);
    EXPECT_EQ(outer.height(), 500);
}

TEST(TkyStripe, TakesAControlOfItsParentWithoutMovingItOnScreen)
{
    QWidget page;
    auto *stripe = new TkyStripe(&page);
    stripe->move(10, 100);
    auto *control = new QWidget(&page);
    control->setObjectName(u"lblCím"_s);
    control->move(50, 130);
    auto *hiddenControl = new QWidget(&page);
    hiddenControl->hide();

    stripe->IncludeParentsControl(control);
    stripe->IncludeParentsControl(hiddenControl);

    EXPECT_EQ(control->parentWidget(), stripe);
    EXPECT_EQ(control->pos(), QPoint(40, 30));
    EXPECT_TRUE(control->objectName().isEmpty());
    EXPECT_TRUE(IsVisibleForPrinting(control));
    EXPECT_FALSE(IsVisibleForPrinting(hiddenControl));
}

TEST(TkyStripe, ForgetsAHandlerItsDocumentFrees)
{
    auto doc = loadDocument(u"<a><b/><c/></a>"_s);
    TkyNodeHandler *a = doc->DocumentElementHandler();
    int position = 0;
    TkyNodeHandler *b = a->AutoChild(u"b"_s, position, false, {}, {}, false);
    TkyNodeHandler *c = a->AutoChild(u"c"_s, position, false, {}, {}, false);

    // A subscriber that frees a stripe listening before it must not make the document skip the
    // stripe listening after it.
    auto dropped = std::make_unique<TkyStripe>();
    auto kept = std::make_unique<TkyStripe>();
    dropped->SetNodeHandler(c);
    int token = 0;
    doc->RegisterNodeHandlerUnregisteredEvent(
        TNodeHandlerListEvent(&token, [&dropped](TkyNodeHandler *) { dropped.reset(); }));
    kept->SetNodeHandler(b);
    ASSERT_EQ(kept->NodeHandler(), b);

    a->RemoveChild(b);

    EXPECT_FALSE(dropped);
    EXPECT_EQ(kept->NodeHandler(), nullptr);
    // Unbound, it listens no more: the next removal reaches it without harm.
    a->RemoveChild(c);
    EXPECT_EQ(kept->NodeHandler(), nullptr);
}

// A stripe may outlive the document of its handler (a pooled frame), and a document its stripe.
TEST(TkyStripe, EitherTheStripeOrTheDocumentMayGoFirst)
{
    for (const bool documentFirst : {true, false}) {
        SCOPED_TRACE(documentFirst ? "document first" : "stripe first");
        auto doc = loadDocument(u"<a><b/></a>"_s);
        TkyNodeHandler *a = doc->DocumentElementHandler();
        int position = 0;
        TkyNodeHandler *b = a->AutoChild(u"b"_s, position, false, {}, {}, false);
        auto stripe = std::make_unique<TkyStripe>();
        stripe->SetNodeHandler(b);
        if (documentFirst) {
            doc.reset();
            EXPECT_EQ(stripe->NodeHandler(), nullptr);
            // Bound again to a new document, it listens to that one.
            auto next = loadDocument(u"<a><b/></a>"_s);
            TkyNodeHandler *root = next->DocumentElementHandler();
            int at = 0;
            TkyNodeHandler *child = root->AutoChild(u"b"_s, at, false, {}, {}, false);
            stripe->SetNodeHandler(child);
            root->RemoveChild(child);
            EXPECT_EQ(stripe->NodeHandler(), nullptr);
            stripe.reset();
        } else {
            stripe.reset();
            a->RemoveChild(b); // tells nobody who is gone
            doc.reset();
        }
    }
}

TEST(TkyStripe, UnassigningLetsGoOfTheHandlerAndTheEvents)
{
    auto doc = loadDocument(u"<a/>"_s);
    TkyStripe stripe;
    stripe.SetNodeHandler(doc->DocumentElementHandler());
    int calls = 0;
    stripe.SetOnReceiveFocus([&calls](TkyStripe *) { ++calls; });
    stripe.SetOnLoseFocus([&calls](TkyStripe *) { ++calls; });
    stripe.SetOnStripeAlignment([&calls](TkyStripe *) { ++calls; });

    stripe.UnassignControls();

    EXPECT_EQ(stripe.NodeHandler(), nullptr);
    EXPECT_FALSE(stripe.OnReceiveFocus());
    EXPECT_FALSE(stripe.OnLoseFocus());
    stripe.AlignStripe();
    EXPECT_EQ(calls, 0);
}

TEST(TkyStripe, FocusEntersAndLeavesStripes)
{
    QStringList log; // outlives the window, which moves the focus when it closes
    QWidget window;
    auto *first = new TkyStripe(&window);
    auto *firstEdit = new QLineEdit(first);
    auto *outer = new TkyStripe(&window);
    outer->move(0, 300);
    auto *outerEdit = new QLineEdit(outer);
    auto *inner = new TkyStripe(outer);
    inner->move(0, 50);
    auto *innerEdit = new QLineEdit(inner);

    const std::pair<TkyStripe *, QString> names[] = {
        {first, u"first"_s}, {outer, u"outer"_s}, {inner, u"inner"_s}};
    for (const auto &[stripe, name] : names) {
        stripe->SetOnReceiveFocus([&log, name](TkyStripe *) { log << name + u" in"_s; });
        stripe->SetOnLoseFocus([&log, name](TkyStripe *) { log << name + u" out"_s; });
    }
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    firstEdit->setFocus();
    log.clear(); // whatever the window gave the focus to first
    innerEdit->setFocus();
    EXPECT_EQ(log, (QStringList{u"first out"_s, u"outer in"_s, u"inner in"_s}));

    log.clear();
    outerEdit->setFocus(); // still inside the outer stripe
    EXPECT_EQ(log, QStringList{u"inner out"_s});

    log.clear();
    firstEdit->setFocus();
    EXPECT_EQ(log, (QStringList{u"outer out"_s, u"first in"_s}));
}

TEST(TkyStripe, ActivationChangesAndModalQuestionsAreNoFocusChangesOfTheWindow)
{
    QStringList log;
    QWidget window;
    auto *first = new TkyStripe(&window);
    auto *asking = new QPushButton(u"?"_s, first);
    auto *second = new TkyStripe(&window);
    second->move(0, 300);
    auto *secondEdit = new QLineEdit(second);
    const std::pair<TkyStripe *, QString> names[] = {{first, u"first"_s}, {second, u"second"_s}};
    for (const auto &[stripe, name] : names) {
        stripe->SetOnReceiveFocus([&log, name](TkyStripe *) { log << name + u" in"_s; });
        stripe->SetOnLoseFocus([&log, name](TkyStripe *) { log << name + u" out"_s; });
    }
    // The button asks a question in a modal dialog, as a check box's veto does.
    QObject::connect(asking, &QPushButton::clicked, asking, [asking, &log] {
        QDialog question(asking);
        auto *answer = new QLineEdit(&question);
        QTimer::singleShot(0, &question, [&] {
            answer->setFocus();
            EXPECT_TRUE(log.isEmpty()) << log.join(u", "_s).toStdString();
            question.accept();
        });
        question.exec();
    });
    ASSERT_NO_FATAL_FAILURE(showActive(window));
    asking->setFocus();
    log.clear();

    QWidget elsewhere;
    ASSERT_NO_FATAL_FAILURE(showActive(elsewhere));
    elsewhere.hide();
    ASSERT_NO_FATAL_FAILURE(showActive(window));
    EXPECT_TRUE(log.isEmpty()) << log.join(u", "_s).toStdString();

    asking->click();
    EXPECT_TRUE(log.isEmpty()) << log.join(u", "_s).toStdString();

    // Offscreen, the window is not activated again when the dialog closes.
    ASSERT_NO_FATAL_FAILURE(showActive(window));
    EXPECT_TRUE(log.isEmpty()) << log.join(u", "_s).toStdString();
    secondEdit->setFocus();
    EXPECT_EQ(log, (QStringList{u"first out"_s, u"second in"_s}));
}

} // namespace framework_paper_kystripe_test
} // namespace
