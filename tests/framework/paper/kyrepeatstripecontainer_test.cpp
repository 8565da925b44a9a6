#include "framework/paper/kyrepeatstripecontainer.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyshape.h"
#include "framework/controls/printable.h"
#include "framework/kydocument.h"
#include "framework/paper/kyprinter.h"
#include "framework/paper/kyrepeatstripe.h"
#include "framework/paper/oiletpaper.h"
#include "framework/rovat.h"

#include "support/alrovatlist.h"
#include "support/documents.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {
namespace framework_paper_kyrepeatstripecontainer_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// A row that shows its item's number and offers a line to type into.
class TNumberRow : public TkyRepeatStripe
{
    Q_OBJECT
public:
    explicit TNumberRow(QWidget *parent = nullptr)
        : TkyRepeatStripe(parent)
        , Number(new QLabel(this))
        , Line(new QLineEdit(this))
    {
        Number->setGeometry(4, 4, 40, 20);
        Line->setGeometry(50, 4, 300, 24);
    }
    const TkyStripeClass *ClassType() const override { return StripeClass<TNumberRow>(); }
    void AssignControls() override
    {
        TkyRepeatStripe::AssignControls();
        UpdateSorszám();
    }
    void UpdateSorszám() override
    {
        Number->setText(AlrovatNode() ? AlrovatNode()->Sorszám()->NodeText() : QString());
    }
    QLabel *Number;
    QLineEdit *Line;
};

const TAlrovatClass kItem = AlrovatClassOf<TAlrovat>("TAlrovat");

TkyRepeatStripe *MakeNumberRow(QWidget *parent)
{
    return new TNumberRow(parent);
}

// A window with a container over either kind of list, and a control below it; its rows are made
// by makeRow, and bound to their items once assign.
struct Fixture
{
    std::unique_ptr<TkyDocument> doc;
    IkyXMLHandlerComponent *list = nullptr;
    QWidget window;
    TkyStripe *page = nullptr;
    TkyRepeatStripeContainer *container = nullptr;
    QWidget *below = nullptr;

    explicit Fixture(bool section, int items = 4,
                     TkyRepeatStripe *(*makeRow)(QWidget *) = MakeNumberRow, bool assign = true)
    {
        QString children;
        for (int i = 0; i < items; ++i)
            children += section ? u"<Alrovat/>"_s : u"<Tag/>"_s;
        doc = loadDocument(u"<A><L>%1</L></A>"_s.arg(children));
        doc->SetDocumentType(dtNone);
        int position = 0;
        if (section)
            list = TkyNodeHandler::Construct<TRovat>(doc->DocumentElementHandler(), u"L"_s, kItem,
                                                     position, u"7"_s, u"Tagok"_s, false);
        else
            list = TkyNodeHandler::Construct<TTestAlrovatList>(doc->DocumentElementHandler(),
                                                               u"L"_s, position, u"Tag"_s);
        window.resize(700, 600);
        page = new TkyStripe(&window);
        page->setGeometry(0, 0, 700, 500);
        container = new TkyRepeatStripeContainer(page);
        container->setGeometry(10, 10, 600, 34);
        container->SetFirstChild(makeRow(container));
        below = new QWidget(page);
        below->setGeometry(10, 60, 100, 20);
        if (section)
            container->SetNodeHandler(list);
        else
            container->SetFelsorolás(list);
        if (assign)
            container->AssignControls();
    }
    ~Fixture()
    {
        delete page; // the rows before the document
    }
    TNumberRow *row(int i) const
    {
        return static_cast<TNumberRow *>(container->RepeatStripes().at(i));
    }
    QStringList shownNumbers() const
    {
        QStringList numbers;
        for (TkyRepeatStripe *r : container->RepeatStripes())
            numbers << static_cast<TNumberRow *>(r)->Number->text();
        return numbers;
    }
    QStringList rowTops() const
    {
        QStringList tops;
        for (TkyRepeatStripe *r : container->RepeatStripes())
            tops << QString::number(r->y());
        return tops;
    }
    IAlrovatList *items() const { return dynamic_cast<IAlrovatList *>(list); }
};

void flush()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

TEST(TkyRepeatStripeContainer, BindingMakesARowPerItemOfEitherKindOfList)
{
    for (bool section : {true, false}) {
        SCOPED_TRACE(section ? "section" : "list");
        Fixture f(section);
        ASSERT_EQ(f.container->RepeatStripes().size(), 4);
        EXPECT_EQ(f.shownNumbers(), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(f.row(i)->AlrovatNode(), f.items()->GetAlrovat(i));
        EXPECT_EQ(f.rowTops(), (QStringList{u"0"_s, u"34"_s, u"68"_s, u"102"_s}));
        EXPECT_EQ(f.container->height(), 4 * 34);
        EXPECT_EQ(f.below->y(), 60 + 3 * 34); // what stands below moves along
        EXPECT_EQ(f.container->FirstChild(), f.row(0));
        EXPECT_EQ(section ? f.container->Rovat() : f.container->ParentedNode(), f.items());
        EXPECT_THROW(f.items()->GetAlrovat(4), Exception);
    }
}

TEST(TkyRepeatStripeContainer, ButtonsFollowTheLimits)
{
    Fixture f(false, 1);
    ASSERT_NO_FATAL_FAILURE(showActive(f.window));
    auto visible = [&f](bool add) {
        QList<bool> result;
        for (TkyRepeatStripe *r : f.container->RepeatStripes())
            result << (add ? r->AddButton() : r->DeleteButton())->isVisible();
        return result;
    };
    EXPECT_EQ(visible(false), QList<bool>{false}); // minimum 1, one row
    f.row(0)->AddButton()->click();
    EXPECT_EQ(visible(false), (QList<bool>{true, true}));

    f.container->SetMaximumStripeCount(3);
    f.row(1)->AddButton()->click();
    EXPECT_EQ(visible(true), (QList<bool>{false, false, false}));
    f.row(1)->DeleteButton()->click();
    flush();
    EXPECT_EQ(visible(true), (QList<bool>{true, true}));

    f.container->SetButtonsVisible(false);
    EXPECT_EQ(visible(true), (QList<bool>{false, false}));
    EXPECT_EQ(visible(false), (QList<bool>{false, false}));

    // Pointing at a row's button outlines that row.
    f.container->SetButtonsVisible(true);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(f.row(1)->AddButton(), &enter);
    EXPECT_TRUE(f.row(1)->Frame()->isVisible());
    EXPECT_FALSE(f.row(0)->Frame()->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.row(1)->AddButton(), &leave);
    EXPECT_FALSE(f.row(1)->Frame()->isVisible());
}

TEST(TkyRepeatStripeContainer, AddingInsertsRightAfterTheRow)
{
    for (bool section : {true, false}) {
        SCOPED_TRACE(section ? "section" : "list");
        Fixture f(section, 3);
        ASSERT_NO_FATAL_FAILURE(showActive(f.window));
        TAlrovat *second = f.items()->GetAlrovat(1);
        f.row(1)->AddButton()->click();
        ASSERT_EQ(f.items()->AlrovatCount(), 4);
        TAlrovat *added = f.items()->GetAlrovat(2);
        EXPECT_EQ(f.items()->GetAlrovat(1), second);
        EXPECT_EQ(added->XMLNode().previousSibling(), second->XMLNode()); // in the DOM too
        EXPECT_EQ(f.row(2)->AlrovatNode(), added);
        EXPECT_EQ(f.shownNumbers(), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
        EXPECT_EQ(f.rowTops(), (QStringList{u"0"_s, u"34"_s, u"68"_s, u"102"_s}));
        EXPECT_EQ(QApplication::focusWidget(), f.row(2)->Line); // the new row has the focus

        // Tab walks the rows in their order, the inserted one included.
        f.row(0)->Line->setFocus();
        for (int i = 1; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), f.row(i)->Line) << i;
        }
    }
}

TEST(TkyRepeatStripeContainer, DeletingAfterTheClickRenumbersAndMovesTheFocus)
{
    for (bool section : {true, false}) {
        SCOPED_TRACE(section ? "section" : "list");
        Fixture f(section, 4);
        ASSERT_NO_FATAL_FAILURE(showActive(f.window));
        const xml::Node listNode = f.list->XMLNode();

        // A middle row: the row that takes its place gets the focus.
        TNumberRow *third = f.row(2);
        f.row(1)->DeleteButton()->click();
        EXPECT_EQ(f.container->RepeatStripes().size(), 4); // nothing during the click
        EXPECT_TRUE(f.container->DeleteRequested());
        f.row(1)->DeleteButton()->click(); // a second click before the queue runs
        flush();
        EXPECT_FALSE(f.container->DeleteRequested());
        ASSERT_EQ(f.container->RepeatStripes().size(), 3);
        EXPECT_EQ(f.items()->AlrovatCount(), 3);
        EXPECT_EQ(listNode.childCount(), 3);
        EXPECT_EQ(f.shownNumbers(), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        EXPECT_EQ(QApplication::focusWidget(), third->Line);
        EXPECT_EQ(f.container->height(), 3 * 34);

        // The last row: the new last row gets the focus.
        f.row(2)->DeleteButton()->click();
        flush();
        EXPECT_EQ(QApplication::focusWidget(), f.row(1)->Line);

        // The first row: the field follows, and the row is listed once.
        TNumberRow *next = f.row(1);
        f.row(0)->DeleteButton()->click();
        flush();
        EXPECT_EQ(f.container->FirstChild(), next);
        EXPECT_EQ(f.container->RepeatStripes(), QList<TkyRepeatStripe *>{next});
        EXPECT_EQ(f.shownNumbers(), QStringList{u"1"_s});
    }
}

TEST(TkyRepeatStripeContainer, AGrowingRowResizesTheContainer)
{
    Fixture f(false, 2);
    auto *memo = new TkyMemo(f.row(0));
    memo->setGeometry(360, 2, 200, 26);
    memo->SetAutoHeight(true);
    ASSERT_NO_FATAL_FAILURE(showActive(f.window));
    const int belowTop = f.below->y();
    const int heightBefore = f.container->height();
    memo->setFocus();
    typeText(memo, u"egy\nkettő\nhárom\nnégy"_s);
    const int grown = f.row(0)->height() - 34;
    ASSERT_GT(grown, 0);
    EXPECT_EQ(f.container->height(), f.row(0)->height() + f.row(1)->height());
    EXPECT_EQ(f.row(1)->y(), f.row(0)->height());
    EXPECT_EQ(f.below->y(), belowTop + f.container->height() - heightBefore);
}

TEST(TkyRepeatStripeContainer, ContinueWithoutAnItemGivesAnUnboundRow)
{
    Fixture f(false, 1);
    TkyRepeatStripe *row = f.container->ContinueStripe(f.row(0), nullptr);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->NodeHandler(), nullptr);
    EXPECT_EQ(f.container->RepeatStripes().size(), 2);
    EXPECT_EQ(f.items()->AlrovatCount(), 1);
}

namespace {

// A row with three lines whose own tab order is not the order of their making: the first, the
// third, then the second. The container must keep that order inside each row.
class TTrioRow : public TkyRepeatStripe
{
    Q_OBJECT
public:
    explicit TTrioRow(QWidget *parent = nullptr)
        : TkyRepeatStripe(parent)
        , First(new QLineEdit(this))
        , Second(new QLineEdit(this))
        , Third(new QLineEdit(this))
    {
        First->setGeometry(20, 4, 150, 24);
        Second->setGeometry(400, 4, 150, 24);
        Third->setGeometry(200, 4, 150, 24);
        setTabOrder(First, Third);
    }
    const TkyStripeClass *ClassType() const override { return StripeClass<TTrioRow>(); }
    QLineEdit *First;
    QLineEdit *Second;
    QLineEdit *Third;
};

// The object names of the controls Tab visits from start until it comes back to start.
QStringList tabWalk(QWidget *start, Qt::Key key = Qt::Key_Tab)
{
    QStringList names;
    start->setFocus();
    for (int i = 0; i < 100; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QWidget *now = QApplication::focusWidget();
        if (!now || now == start)
            break;
        names << now->objectName();
    }
    return names;
}

} // namespace

TEST(TkyRepeatStripeContainer, TabWalksTheRowsInOrderAfterInsertsAndDeletes)
{
    auto doc = loadDocument(u"<A><L><Tag/><Tag/><Tag/></L></A>"_s);
    doc->SetDocumentType(dtNone);
    int position = 0;
    auto *list = TkyNodeHandler::Construct<TTestAlrovatList>(doc->DocumentElementHandler(), u"L"_s,
                                                             position, u"Tag"_s);
    QWidget window;
    window.resize(700, 600);
    auto *page = new TkyStripe(&window);
    page->setGeometry(0, 0, 700, 600);
    auto *before = new QLineEdit(page);
    before->setObjectName(u"before"_s);
    before->setGeometry(10, 0, 100, 20);
    auto *container = new TkyRepeatStripeContainer(page);
    container->setGeometry(10, 30, 600, 34);
    container->SetFirstChild(new TTrioRow(container));
    auto *after = new QLineEdit(page);
    after->setObjectName(u"after"_s);
    after->setGeometry(10, 80, 100, 20);
    container->SetFelsorolás(list);
    container->AssignControls();
    ASSERT_NO_FATAL_FAILURE(showActive(window));
    // The rows are named after the item they were made for, so moves show.
    int made = 0;
    auto name = [&made](TkyRepeatStripe *row) {
        auto *trio = static_cast<TTrioRow *>(row);
        trio->First->setObjectName(u"%1a"_s.arg(made));
        trio->Second->setObjectName(u"%1b"_s.arg(made));
        trio->Third->setObjectName(u"%1c"_s.arg(made));
        ++made;
    };
    for (TkyRepeatStripe *row : container->RepeatStripes())
        name(row);
    auto expected = [container] {
        QStringList names;
        for (TkyRepeatStripe *row : container->RepeatStripes()) {
            auto *trio = static_cast<TTrioRow *>(row);
            names << trio->First->objectName() << trio->Third->objectName()
                  << trio->Second->objectName();
        }
        return names;
    };
    auto check = [&](const char *step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(tabWalk(before), expected() + QStringList{u"after"_s});
        QStringList back = expected();
        std::reverse(back.begin(), back.end());
        EXPECT_EQ(tabWalk(after, Qt::Key_Backtab), back + QStringList{u"before"_s});
    };
    check("bound");

    container->RepeatStripes().at(1)->AddButton()->click(); // in the middle
    ASSERT_EQ(container->RepeatStripes().size(), 4);
    name(container->RepeatStripes().at(2));
    check("added after the second");

    container->RepeatStripes().at(1)->DeleteButton()->click(); // in the middle
    flush();
    ASSERT_EQ(container->RepeatStripes().size(), 3);
    check("the second deleted");

    container->RepeatStripes().at(2)->AddButton()->click(); // after the last
    ASSERT_EQ(container->RepeatStripes().size(), 4);
    name(container->RepeatStripes().at(3));
    check("added after the last");

    name(container->ContinueStripe(nullptr, nullptr)); // a row at the top
    check("a row at the top");

    container->RepeatStripes().at(1)->DeleteButton()->click(); // the one below the top
    flush();
    ASSERT_EQ(container->RepeatStripes().size(), 4);
    check("the one below the top deleted");
    delete page; // the rows before the document
}

namespace {

// A row that grows when it binds, by 10, 20 or 30 pixels after its place in the list, and counts
// the times it is moved.
class TGrowingRow : public TkyRepeatStripe
{
    Q_OBJECT
public:
    explicit TGrowingRow(QWidget *parent = nullptr)
        : TkyRepeatStripe(parent)
    {
        resize(width(), 30);
    }
    const TkyStripeClass *ClassType() const override { return StripeClass<TGrowingRow>(); }
    void AssignControls() override
    {
        TkyRepeatStripe::AssignControls();
        auto *container = qobject_cast<TkyRepeatStripeContainer *>(parentWidget());
        if (!Grown && NodeHandler() && container) {
            Grown = true;
            IncreaseHeightBy(10 * (int(container->RepeatStripes().indexOf(this)) % 3 + 1));
        }
    }
    bool Grown = false;
    int Moves = 0;

protected:
    void moveEvent(QMoveEvent *event) override
    {
        ++Moves;
        TkyRepeatStripe::moveEvent(event);
    }
};

TkyRepeatStripe *MakeGrowingRow(QWidget *parent)
{
    return new TGrowingRow(parent);
}

} // namespace

// Rows that grow while the container binds them end up stacked without gaps, the container as high
// as they are together, the control below it moved by the growth; and a row is not moved once for
// every row above it that grew (the stacking is done once, not per row).
TEST(TkyRepeatStripeContainer, RowsGrowingWhileTheyBindAreStackedOnce)
{
    constexpr int kRows = 40;
    Fixture f(true, kRows, MakeGrowingRow, false);
    auto *container = f.container;
    ASSERT_NO_FATAL_FAILURE(showActive(f.window));
    const int belowTop = f.below->y();
    const int heightBefore = container->height();
    ASSERT_EQ(container->RepeatStripes().size(), kRows);
    for (TkyRepeatStripe *row : container->RepeatStripes())
        static_cast<TGrowingRow *>(row)->Moves = 0;

    container->AssignControls();

    int top = 0;
    int grown = 0;
    for (int i = 0; i < kRows; ++i) {
        auto *row = static_cast<TGrowingRow *>(container->RepeatStripes().at(i));
        ASSERT_TRUE(row->Grown) << i;
        EXPECT_EQ(row->height(), 30 + 10 * (i % 3 + 1)) << i;
        EXPECT_EQ(row->y(), top) << i;
        EXPECT_LE(row->Moves, 2) << i;
        top += row->height();
        grown += row->height() - 30;
    }
    EXPECT_EQ(container->height(), top);
    EXPECT_EQ(f.below->y(), belowTop + container->height() - heightBefore);
    EXPECT_GT(grown, 0);
}

TEST(TkyRepeatStripeContainer, RowsMadeForNewItemsAreStackedNumberedAndAnnouncedOnce)
{
    // Each of these walks every row: announced row by row, a long list would cost its square.
    constexpr int kAdded = 30;
    Fixture f(true, 1, MakeGrowingRow);
    IAlrovatList *list = f.items();
    auto *container = f.container;
    ASSERT_NO_FATAL_FAILURE(showActive(f.window));
    int stripesChanged = 0;
    int renumbered = 0;
    container->SetOnStripesChanged([&](TkyRepeatStripeContainer *) { ++stripesChanged; });
    container->SetOnSorszámUpdate([&](TkyRepeatStripeContainer *) { ++renumbered; });
    const int belowTop = f.below->y();
    const int heightBefore = container->height();

    for (int i = 0; i < kAdded; ++i)
        list->ContinueAlrovat(list->GetAlrovat(list->AlrovatCount() - 1));
    list->SorszámUpdate();
    container->Refresh(); // the rows bind as they are made, and grow

    EXPECT_EQ(stripesChanged, 1);
    EXPECT_EQ(renumbered, 1);
    ASSERT_EQ(container->RepeatStripes().size(), kAdded + 1);
    int top = 0;
    for (int i = 0; i <= kAdded; ++i) {
        auto *row = static_cast<TGrowingRow *>(container->RepeatStripes().at(i));
        EXPECT_EQ(row->AlrovatNode(), list->GetAlrovat(i)) << i;
        ASSERT_TRUE(row->Grown) << i;
        EXPECT_EQ(row->y(), top) << i;
        top += row->height();
    }
    EXPECT_EQ(container->height(), top);
    EXPECT_EQ(f.below->y(), belowTop + container->height() - heightBefore);
}

// Lines without items (a signature line for each member) come the same way: placed and announced
// once for all of them.
TEST(TkyRepeatStripeContainer, UnboundRowsAppendedAreStackedAndAnnouncedOnce)
{
    Fixture f(false, 1);
    int stripesChanged = 0;
    int renumbered = 0;
    f.container->SetOnStripesChanged([&](TkyRepeatStripeContainer *) { ++stripesChanged; });
    f.container->SetOnSorszámUpdate([&](TkyRepeatStripeContainer *) { ++renumbered; });

    f.container->AppendUnboundRows(5);
    f.container->AppendUnboundRows(3); // never fewer rows

    EXPECT_EQ(stripesChanged, 1);
    EXPECT_EQ(renumbered, 1);
    ASSERT_EQ(f.container->RepeatStripes().size(), 5);
    EXPECT_EQ(f.row(0)->AlrovatNode(), f.items()->GetAlrovat(0));
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(f.row(i)->NodeHandler(), nullptr) << i;
    EXPECT_EQ(f.rowTops(), (QStringList{u"0"_s, u"34"_s, u"68"_s, u"102"_s, u"136"_s}));
    EXPECT_EQ(f.container->height(), 5 * 34);
    EXPECT_EQ(f.below->y(), 60 + 4 * 34);
}

TEST(TkyRepeatStripeContainer, OnThePaperALongListShowsTheRowsNearTheScreenAndPrintsThemAll)
{
    constexpr int kRows = 300;
    Fixture f(true, kRows);
    for (int i = 0; i < kRows; ++i) {
        f.row(i)->Line->setObjectName(u"line%1"_s.arg(i));
        (new TkyLabel(u"%1. tag"_s.arg(i + 1), f.row(i)))->setGeometry(360, 4, 80, 20);
    }
    auto *paper = new TOiletPaper(&f.window);
    // The test holds every row: the far ones stay, hidden, as a paper that does not give them back
    // keeps them.
    paper->SetReleasesFarRows(false);
    paper->setGeometry(0, 0, 700, 600);
    paper->AddStripe(f.page);
    paper->AlignPaper();
    ASSERT_NO_FATAL_FAILURE(showActive(f.window));
    paper->ForceRepairStripePosition();
    const int h = paper->screen()->geometry().height();
    ASSERT_GT(f.container->height(), 4 * h) << "the list must reach far beyond the screen";

    // Shown are the rows within a screen's height of the screen, and only those.
    const auto expectRowsShownByTheirPlaces = [&](const char *step) {
        SCOPED_TRACE(step);
        int shown = 0;
        for (int i = 0; i < f.container->RepeatStripes().size(); ++i) {
            TkyRepeatStripe *row = f.row(i);
            const int top = row->mapTo(paper->viewport(), QPoint()).y();
            const bool near = top + row->height() > -h && top < 2 * h;
            const bool focused = row->isAncestorOf(QApplication::focusWidget());
            EXPECT_EQ(row->isVisible(), near || focused) << i << " at " << top;
            shown += row->isVisible();
        }
        EXPECT_GT(shown, 0);
        EXPECT_LT(shown, f.container->RepeatStripes().size() / 2);
    };
    expectRowsShownByTheirPlaces("opened");
    EXPECT_TRUE(f.row(0)->isVisible());
    EXPECT_FALSE(f.row(kRows - 1)->isVisible());

    // A far row prints as a near one: the pages come out the same with every row shown.
    const TStripeGeometry farRowsHidden = GeometryOf(f.page);
    for (TkyRepeatStripe *row : f.container->RepeatStripes())
        ShowInSight(row);
    const TStripeGeometry everyRowShown = GeometryOf(f.page);
    EXPECT_EQ(farRowsHidden.Height, everyRowShown.Height);
    EXPECT_EQ(farRowsHidden.Breakpoints, everyRowShown.Breakpoints);
    EXPECT_EQ(farRowsHidden.Lines, everyRowShown.Lines);
    QImage printedHidden(600, 2000, QImage::Format_RGB32);
    QImage printedShown(600, 2000, QImage::Format_RGB32);
    paper->ForceRepairStripePosition();
    for (auto [image, showAll] : {std::pair{&printedHidden, false}, {&printedShown, true}}) {
        if (showAll)
            for (TkyRepeatStripe *row : f.container->RepeatStripes())
                ShowInSight(row);
        image->fill(Qt::white);
        QPainter painter(image);
        // The list's end, far from the screen.
        f.page->DrawFromTo(&painter, 0, 0, f.container->height() - 1990,
                           f.container->height() + 10);
    }
    EXPECT_EQ(printedHidden, printedShown);
    paper->ForceRepairStripePosition();
    expectRowsShownByTheirPlaces("printed");

    // Tab walks the whole list: the paper follows the focus and the rows near it show.
    const QStringList walked = tabWalk(f.row(0)->Line);
    ASSERT_GE(walked.size(), 99);
    for (int i = 0; i < 99; ++i)
        EXPECT_EQ(walked.at(i), u"line%1"_s.arg(i + 1));
    expectRowsShownByTheirPlaces("tabbed down");
    EXPECT_TRUE(f.row(99)->isVisible());
    EXPECT_FALSE(f.row(0)->isVisible());

    // Rows that move up into the screen's reach show once the deleted ones are gone, while the
    // paper stays where it is.
    f.row(100)->Line->setFocus();
    const int stays = paper->VertScrollPosition();
    for (int i = 0; i < 20; ++i) {
        f.row(100)->DeleteButton()->click();
        flush();
    }
    ASSERT_EQ(f.container->RepeatStripes().size(), kRows - 20);
    EXPECT_EQ(paper->VertScrollPosition(), stays);
    expectRowsShownByTheirPlaces("deleted on the screen");

    // Scrolled to the end and back.
    paper->SetVScrollPos(paper->VertScrollRange());
    expectRowsShownByTheirPlaces("at the end");
    EXPECT_TRUE(f.container->RepeatStripes().last()->isVisible());
    paper->SetVScrollPos(0);
    expectRowsShownByTheirPlaces("back at the top");
}

namespace {

// A row with a multi-line field: its scroll bars lay themselves out as they are made, which posts
// an event to a widget that already waits for one.
class TMemoRow : public TkyRepeatStripe
{
    Q_OBJECT
public:
    explicit TMemoRow(QWidget *parent = nullptr)
        : TkyRepeatStripe(parent)
        , Memo(new TkyMemo(this))
    {
        Memo->setGeometry(50, 4, 300, 24);
        (new TkyLabel(u"Megnevezés: "_s, this))->move(4, 6);
    }
    const TkyStripeClass *ClassType() const override { return StripeClass<TMemoRow>(); }
    TkyMemo *Memo;
};

TkyRepeatStripe *MakeMemoRow(QWidget *parent)
{
    return new TMemoRow(parent);
}

// Counts the requests to be polished that reach the widgets of a container's rows.
class TPolishRequestCounter : public QObject
{
public:
    explicit TPolishRequestCounter(const TkyRepeatStripeContainer *container)
        : FContainer(container)
    {
        qApp->installEventFilter(this);
    }
    ~TPolishRequestCounter() override { qApp->removeEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PolishRequest)
            if (auto *widget = qobject_cast<QWidget *>(watched);
                widget && FContainer && FContainer->isAncestorOf(widget))
                ++Count;
        return false;
    }

private:
    QPointer<const TkyRepeatStripeContainer> FContainer;
};

} // namespace

// Every widget made posts a request to be polished, and a later post to a widget that still
// waits looks through every event waiting: a list whose rows all left their requests waiting cost
// the square of its widgets to make. The rows leave none, and are polished once they show.
TEST(TkyRepeatStripeContainer, RowsOfALongListLeaveNoPolishRequestWaitingAndArePolishedWhenShown)
{
    constexpr int kRows = 40;
    Fixture f(true, 1, MakeMemoRow);
    TPolishRequestCounter counter(f.container);
    IAlrovatList *list = f.items();
    for (int i = 1; i < kRows; ++i)
        list->ContinueAlrovat(list->GetAlrovat(list->AlrovatCount() - 1));
    f.container->Refresh();
    ASSERT_EQ(f.container->RepeatStripes().size(), kRows);
    flush();
    EXPECT_EQ(counter.Count, 0) << "the rows' requests to be polished were left waiting";

    ASSERT_NO_FATAL_FAILURE(showActive(f.window));
    for (int i = 1; i < kRows; ++i) {
        TkyRepeatStripe *row = f.container->RepeatStripes().at(i);
        ASSERT_TRUE(row->isVisible()) << i;
        const QList<QWidget *> widgets = row->findChildren<QWidget *>();
        ASSERT_FALSE(widgets.isEmpty());
        for (const QWidget *widget : widgets)
            EXPECT_TRUE(widget->testAttribute(Qt::WA_WState_Polished))
                << i << " " << widget->metaObject()->className();
    }
}

} // namespace framework_paper_kyrepeatstripecontainer_test
} // namespace

#include "kyrepeatstripecontainer_test.moc"
