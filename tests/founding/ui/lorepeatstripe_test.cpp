/*
 * Drives repeating row containers through real button clicks and key presses, and checks that the
 * rows shown and the items of the bound sequence stay in step. Most tests load a company contract,
 * read its sites through a section stripe and compare the texts in the rows with the texts in the
 * model. The others build a small XML list whose minimum and maximum come from two globals, which
 * must be set before the list creates its children. After a click on an add or delete button the
 * tests let pending events run before they read rows, model or focus, and they fetch the row list
 * again because its indexes have shifted.
 */
#include "founding/ui/lorepeatstripe.h"

#include "founding/model/altalanosadatok.h"
#include "founding/model/namedsequence.h"
#include "founding/ui/lostripe.h"

#include "framework/controls/kyedit.h"
#include "framework/kydocument.h"
#include "framework/usermessages.h"

#include "support/documents.h"
#include "support/gui/foundingpaper.h"
#include "support/gui/typing.h"

#include <QApplication>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {
namespace founding_ui_lorepeatstripe_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;

namespace {

// A site row: the settlement of the site's address in an edit.
class TSiteRow : public TkyLOFrame<TTagoltCím, TkyLORepeatStripe>
{
    Q_OBJECT
public:
    // The accessor passed to Bind starts from the row's own item and walks to the settlement node.
    // One row class can therefore serve each site: what the edit reads and writes depends on the
    // item the row was given.
    explicit TSiteRow(QWidget *parent = nullptr)
        : TkyLOFrame(parent)
        , Hely(new TkyEdit(this))
    {
        resize(666, 30);
        Hely->setGeometry(10, 4, 300, 22);
        Bind(Hely, [](TTagoltCím *e) { return e->TagoltCím->Hely; });
    }
    const TkyStripeClass *ClassType() const override { return StripeClass<TSiteRow>(); }
    TkyEdit *Hely;
};

// The sites of a Kft: a container of site rows.
class TSitesStripe : public TkyLOFrame<TCégTelephelyek>
{
    Q_OBJECT
public:
    // The row handed to Container is parented to Rows, and the accessor returns a raw pointer, so
    // the sequence stays owned by the model. The last argument is the subject of the delete
    // question: "A telephely" becomes "A telephely adatai törlésre kerülnek."
    explicit TSitesStripe(QWidget *parent = nullptr)
        : TkyLOFrame(parent)
        , Rows(new TkyLORepeatStripeContainer(this))
    {
        resize(666, 60);
        Rows->setGeometry(0, 0, 666, 30);
        Container(
            Rows, new TSiteRow(Rows), [](TCégTelephelyek *e) { return e->Telephely.get(); },
            u"A telephely"_s);
    }
    const TkyStripeClass *ClassType() const override { return StripeClass<TSitesStripe>(); }
    TkyLORepeatStripeContainer *Rows;
};

const QString kSites = u"ÁltalánosAdatok/CégTelephelyek"_s;

// A Kft whose sites hold the settlements given ("" leaves a site empty).
std::unique_ptr<FoundingPaper> sites(const QStringList &places)
{
    // The list is captured by value, so the callback holds its own copy. Adding starts at 1
    // because the sequence is expected to hold one site already: three places add two sites.
    // Item(Count() - 1) relies on that first site too, and placing each addition after the current
    // last one keeps the order of the list.
    return std::make_unique<FoundingPaper>(tlotKftTársaságiSzerződés, [places](FoundingPaper &f) {
        TNamedSequence *s = f.As<TCégTelephelyek>(kSites)->Telephely.get();
        for (int i = 1; i < places.size(); ++i)
            s->AddNewItemAfter(s->Item(s->Count() - 1));
        // An empty string is skipped instead of written, so that site's settlement node is left as
        // it was created. The delete tests need such a row, as it counts as having no data.
        for (int i = 0; i < places.size(); ++i)
            if (!places[i].isEmpty())
                WriteText(s->ItemAs<TTagoltCím>(i)->TagoltCím->Hely, places[i]);
    });
}

TNamedSequence *siteList(FoundingPaper &fp)
{
    return fp.As<TCégTelephelyek>(kSites)->Telephely.get();
}

// Reads the edits, not the model, so a row bound to the wrong item shows up as a difference from
// modelPlaces(). The cast is unchecked: the container must hold TSiteRow rows.
QStringList shownPlaces(const TkyLORepeatStripeContainer *c)
{
    QStringList places;
    for (TkyRepeatStripe *row : c->RepeatStripes())
        places << static_cast<TSiteRow *>(row)->Hely->text();
    return places;
}

// Reads the sequence without going through any widget. Comparing it with shownPlaces() tells a
// wrong display from a wrong model.
QStringList modelPlaces(FoundingPaper &fp)
{
    QStringList places;
    TNamedSequence *s = siteList(fp);
    for (int i = 0; i < s->Count(); ++i)
        places << s->ItemAs<TTagoltCím>(i)->TagoltCím->Hely->NodeText();
    return places;
}

// One pass may handle an event that posts another, so three passes give such follow-up work time
// to finish before a test looks at the result.
void flush()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// isHidden() reports the button's own hidden flag, whereas isVisible() would also be false when a
// parent is not shown. The container must have at least one row, since first() needs an element.
bool addShown(const TkyLORepeatStripeContainer *c)
{
    return !c->RepeatStripes().first()->AddButton()->isHidden();
}
bool deleteShown(const TkyLORepeatStripeContainer *c)
{
    return !c->RepeatStripes().first()->DeleteButton()->isHidden();
}

// ---- a list of bounds chosen by the test
// ---------------------------------------------------------

int gMin = 0, gMax = TNamedSequence::Unbounded;

// The bounds are read once, when the children are created. Changing gMin or gMax later has no
// effect on a list that already exists.
class TBoundedList : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    // Releases the items while the handler is still complete, before the base class destructor
    // starts.
    ~TBoundedList() override { Items.reset(); }
    std::unique_ptr<TNamedSequence> Items;

protected:
    void CreateChildNodes() override
    {
        TLOParentedNodeHandler::CreateChildNodes();
        Items = Sequence(u"Név"_s, LOItemClass<TCJSzovegCJSzöveg>, gMin, gMax, u"Kötelező."_s);
    }
};

// Checks its name on every evaluation, as the exclusion stripes do.
class THookStripe : public TkyLOFrame<TCJSzovegCJSzöveg>
{
    Q_OBJECT
public:
    explicit THookStripe(QWidget *parent = nullptr)
        : TkyLOFrame(parent)
    {
        resize(100, 30);
        UseQueryStateHook();
    }
    const TkyStripeClass *ClassType() const override { return StripeClass<THookStripe>(); }
    int Runs = 0;

protected:
    void QueryState() override { ++Runs; }
};

// Puts two listeners on one element: the edit is bound to it, and the nested stripe installs its
// state hook on it. Deleting such a row has to undo both.
class TNameRow : public TkyLOFrame<TCJSzovegCJSzöveg, TkyLORepeatStripe>
{
    Q_OBJECT
public:
    explicit TNameRow(QWidget *parent = nullptr)
        : TkyLOFrame(parent)
        , Name(new TkyEdit(this))
        , Hook(new THookStripe(this))
    {
        resize(666, 30);
        Name->setGeometry(10, 4, 300, 22);
        Hook->move(320, 0);
        Bind(Name, [](TCJSzovegCJSzöveg *e) { return e; });
        Nest(Hook, [](TCJSzovegCJSzöveg *e) { return e; });
    }
    const TkyStripeClass *ClassType() const override { return StripeClass<TNameRow>(); }
    TkyEdit *Name;
    THookStripe *Hook;
};

// Holds a document, its list and a container showing that list. Members are destroyed in reverse
// order of declaration, so the document outlives the window and its widgets.
struct BoundedFixture
{
    std::unique_ptr<TkyDocument> doc;
    TBoundedList *list = nullptr;
    QWidget window;
    TkyLORepeatStripeContainer *container = nullptr;

    // With items = 3 the document is <A><L><Név>n0</Név><Név>n1</Név><Név>n2</Név></L></A>, so a
    // row can be recognised by its text. The order of the steps matters: the bounds come before
    // the list that reads them, and the row, the sequence and the handler are given to the
    // container before AssignControls() binds them. A naming text that is not empty makes the
    // deletion of a filled row ask first.
    BoundedFixture(int min, int max, int items, const QString &naming = u"A név"_s)
    {
        gMin = min;
        gMax = max;
        QString names;
        for (int i = 0; i < items; ++i)
            names += u"<Név>n%1</Név>"_s.arg(i);
        doc = loadDocument(u"<A><L>%1</L></A>"_s.arg(names));
        auto *root = new TkyNodeHandler;
        doc->RegisterNode(doc->XMLDocument()->documentElement(), root);
        int position = 0;
        list = TLOParentedNodeHandler::Create<TBoundedList>(root, u"L"_s, position);
        window.resize(700, 400);
        container = new TkyLORepeatStripeContainer(&window);
        container->setGeometry(0, 0, 666, 30);
        container->SetRSWarningNaming(naming);
        container->SetFirstChild(new TNameRow(container));
        container->SetNamedSequence(list->Items.get());
        container->SetNodeHandler(list);
        container->AssignControls();
        showActive(window);
    }
    // The rows go while the list and the document they are bound to still exist. Deleting a child
    // widget also takes it off its parent, so the window does not delete it a second time.
    ~BoundedFixture() { delete container; }
    TNameRow *row(int i) const { return static_cast<TNameRow *>(container->RepeatStripes().at(i)); }
};

} // namespace

// Expects no gaps and no overlaps: each row starts where the previous one ends. If the rows keep
// their 30 pixels, the tops are 0, 30 and 60 and the container is 90 high.
TEST(TkyLORepeatStripeContainer, LoadedItemsStackFromTheTopInTabOrder)
{
    auto fp = sites({u"Győr"_s, u"Pécs"_s, u"Eger"_s});
    auto *stripe = fp->AddStripe<TSitesStripe>(kSites);
    TkyLORepeatStripeContainer *c = stripe->Rows;
    // The size is asserted because the code below indexes the rows; a shorter list would be read
    // out of range.
    ASSERT_EQ(c->RepeatStripes().size(), 3);
    EXPECT_EQ(shownPlaces(c), (QStringList{u"Győr"_s, u"Pécs"_s, u"Eger"_s}));
    int top = 0;
    for (TkyRepeatStripe *row : c->RepeatStripes()) {
        EXPECT_EQ(row->y(), top);
        top += row->height();
    }
    EXPECT_EQ(c->height(), top);
    EXPECT_GE(stripe->height(), c->y() + c->height()); // the section stripe grew along
    // Tab runs through the rows in order.
    auto *h0 = static_cast<TSiteRow *>(c->RepeatStripes()[0])->Hely;
    h0->setFocus();
    QStringList visited;
    // The text is noted before Tab is pressed, so the first entry comes from the row focused by
    // hand and the other two from tabbing. Where the third Tab leads is not checked.
    for (int i = 0; i < 3; ++i) {
        visited << static_cast<TkyEdit *>(QApplication::focusWidget())->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, (QStringList{u"Győr"_s, u"Pécs"_s, u"Eger"_s}));
}

// Adding from the first of two rows tells insertion after the clicked row from appending at the
// end: appending would give Győr, Pécs and an empty row.
TEST(TkyLORepeatStripeContainer, AddingAfterTheFirstOfTwoPutsTheItemSecond)
{
    auto fp = sites({u"Győr"_s, u"Pécs"_s});
    auto *stripe = fp->AddStripe<TSitesStripe>(kSites);
    TkyLORepeatStripeContainer *c = stripe->Rows;
    // Taken before the click, so the later comparison measures growth by the new row alone.
    const int height = c->height();
    QTest::mouseClick(c->RepeatStripes()[0]->AddButton(), Qt::LeftButton);
    flush();
    ASSERT_EQ(c->RepeatStripes().size(), 3);
    EXPECT_EQ(shownPlaces(c), (QStringList{u"Győr"_s, QString(), u"Pécs"_s}));
    EXPECT_EQ(modelPlaces(*fp), (QStringList{u"Győr"_s, QString(), u"Pécs"_s}));
    EXPECT_EQ(c->height(), height + c->RepeatStripes()[1]->height());
    // The new row's element is the second site element of the DOM and the row writes into it.
    typeText(static_cast<TSiteRow *>(c->RepeatStripes()[1])->Hely, u"Vác"_s);
    EXPECT_EQ(modelPlaces(*fp), (QStringList{u"Győr"_s, u"Vác"_s, u"Pécs"_s}));
    // Compares positions in the saved text, which proves the order in the file and not only in the
    // sequence object. If Vác were not saved, indexOf would return -1 and the first comparison
    // would fail.
    const QString saved = fp->SavedXml();
    EXPECT_LT(saved.indexOf(u"Győr"_s), saved.indexOf(u"Vác"_s));
    EXPECT_LT(saved.indexOf(u"Vác"_s), saved.indexOf(u"Pécs"_s));
}

// A question is expected only when the row holds data and the container has a subject to name.
// With either one missing, the row goes at once.
TEST(TkyLORepeatStripeContainer, DeletingAsksOnlyForRowsWithData)
{
    struct Case
    {
        const char *name;
        QStringList places;
        int row;
        QString naming;
        int answer; // 0: no question expected
        QStringList after;
    };
    const Case cases[] = {
        {"empty row",
         {u"Győr"_s, QString(), u"Eger"_s},
         1,
         u"A telephely"_s,
         0,
         {u"Győr"_s, u"Eger"_s}},
        {"filled row, No",
         {u"Győr"_s, u"Pécs"_s, u"Eger"_s},
         1,
         u"A telephely"_s,
         idNo,
         {u"Győr"_s, u"Pécs"_s, u"Eger"_s}},
        {"filled row, Yes",
         {u"Győr"_s, u"Pécs"_s, u"Eger"_s},
         1,
         u"A telephely"_s,
         idYes,
         {u"Győr"_s, u"Eger"_s}},
        {"no subject", {u"Győr"_s, u"Pécs"_s, u"Eger"_s}, 1, QString(), 0, {u"Győr"_s, u"Eger"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto fp = sites(c.places);
        auto *stripe = fp->AddStripe<TSitesStripe>(kSites);
        // Replaces the subject given by the section stripe's constructor. The last case passes an
        // empty one, and its filled row is then deleted without a question.
        stripe->Rows->SetRSWarningNaming(c.naming);
        const QString before = fp->SavedXml();
        // The answer has to be waiting before the click, because the question comes up while the
        // click is handled.
        if (c.answer)
            fp->messages.queueAnswer(c.answer);
        QTest::mouseClick(stripe->Rows->RepeatStripes()[c.row]->DeleteButton(), Qt::LeftButton);
        flush();
        if (c.answer) {
            ASSERT_EQ(fp->messages.shown.size(), 1);
            EXPECT_EQ(fp->messages.last().text,
                      u"Figyelem!\r\n\r\nA telephely adatai törlésre kerülnek.\r\n"
                      u"Biztosan tovább szeretne lépni?"_s);
        } else {
            EXPECT_TRUE(fp->messages.shown.isEmpty());
        }
        EXPECT_EQ(shownPlaces(stripe->Rows), c.after);
        EXPECT_EQ(modelPlaces(*fp), c.after);
        // Refusing must leave the whole document as it was, not just the settlements, hence the
        // comparison of the full XML.
        if (c.answer == idNo) {
            EXPECT_EQ(fp->SavedXml(), before);
        }
        // Holds after Yes, after No and without a question, so a request does not linger into the
        // next click.
        EXPECT_FALSE(stripe->Rows->DeleteRequested());
    }
}

// Deleting index 2 of three leaves indexes 0 and 1, so focus falls back to 1, the new last row.
// Deleting index 0 keeps focus at 0, where the former second row now stands.
TEST(TkyLORepeatStripeContainer, FocusAfterADeleteLandsOnTheRowInItsPlace)
{
    struct Case
    {
        const char *name;
        int deleted;
        int focused; // index after the delete
    };
    const Case cases[] = {{"last of three", 2, 1}, {"first of three", 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The sites are left empty so that the delete needs no answer.
        auto fp = sites({QString(), QString(), QString()});
        auto *stripe = fp->AddStripe<TSitesStripe>(kSites);
        QTest::mouseClick(stripe->Rows->RepeatStripes()[c.deleted]->DeleteButton(), Qt::LeftButton);
        flush();
        ASSERT_EQ(stripe->Rows->RepeatStripes().size(), 2);
        TkyRepeatStripe *expected = stripe->Rows->RepeatStripes()[c.focused];
        QWidget *focus = QApplication::focusWidget();
        // Focus may sit on the row itself or on a control inside it; both count as being in that
        // row.
        EXPECT_TRUE(focus == expected || expected->isAncestorOf(focus));
    }
}

// Add is offered while the count is below the maximum. Delete needs a count above the minimum and
// also more than one item: with minimum 0, two items can be deleted from but a single one cannot.
TEST(TkyLORepeatStripeContainer, ButtonsFollowTheSequenceBounds)
{
    struct Case
    {
        const char *name;
        int min, max, items;
        bool add, remove;
    };
    const Case cases[] = {
        {"maximum reached", 0, 2, 2, false, true},
        {"min 1 and one item", 1, TNamedSequence::Unbounded, 1, true, false},
        {"min 2 and two items", 2, TNamedSequence::Unbounded, 2, true, false},
        {"min 0 and one item", 0, TNamedSequence::Unbounded, 1, true, false},
        {"min 0 and two items", 0, TNamedSequence::Unbounded, 2, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BoundedFixture f(c.min, c.max, c.items);
        ASSERT_EQ(f.container->RepeatStripes().size(), c.items);
        // The bounds concern the list as a whole, so the same expectation applies to the first row
        // and the last.
        for (TkyRepeatStripe *row : f.container->RepeatStripes()) {
            EXPECT_EQ(!row->AddButton()->isHidden(), c.add);
            EXPECT_EQ(!row->DeleteButton()->isHidden(), c.remove);
        }
    }
    // The real sites: any number of them, and the last one never goes.
    auto fp = sites({u"Győr"_s});
    auto *stripe = fp->AddStripe<TSitesStripe>(kSites);
    EXPECT_TRUE(addShown(stripe->Rows));
    EXPECT_FALSE(deleteShown(stripe->Rows));
}

// A hook left behind by the deleted row would call into freed memory at the next evaluation. The
// test deletes the middle of three rows and then forces the remaining states to be evaluated
// again.
TEST(TkyLORepeatStripeContainer, ADeletedRowTakesItsHookWithIt)
{
    RecordingMessages messages;
    BoundedFixture f(0, TNamedSequence::Unbounded, 3);
    // Taken before the delete, and used only to show that the element really carries a hook. It
    // must not be used once the item is gone.
    auto *item = static_cast<TCJSzovegCJSzöveg *>(f.list->Items->Item(1));
    ASSERT_TRUE(f.row(1)->Hook->HookAssigned());
    ASSERT_TRUE(item->OnQueryState());
    messages.queueAnswer(idYes); // n1 holds data
    QTest::mouseClick(f.container->RepeatStripes()[1]->DeleteButton(), Qt::LeftButton);
    flush();
    ASSERT_EQ(f.list->Items->Count(), 2);
    // Every state below the root is read again: nothing reaches the freed row.
    for (int i = 0; i < f.list->Items->Count(); ++i)
        f.list->Items->Item(i)->InvalidateState();
    // State() is asked for only after the items and the list have been invalidated, so the answer
    // comes from a new evaluation.
    f.list->InvalidateState();
    EXPECT_EQ(f.list->State(), kysOK);
    EXPECT_EQ(f.row(0)->Name->text(), u"n0"_s);
    // The row that was third now stands at index 1 and still shows its own text; the check after
    // this one confirms that its hook survived as well.
    EXPECT_EQ(f.row(1)->Name->text(), u"n2"_s);
    EXPECT_TRUE(f.row(1)->Hook->HookAssigned());
}

} // namespace founding_ui_lorepeatstripe_test
} // namespace

#include "lorepeatstripe_test.moc"
