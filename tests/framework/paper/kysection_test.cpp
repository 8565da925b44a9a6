/*
 * Drives a section page, its "Folytatás:" box and the page's reference through continuing and
 * dropping a section, with mouse clicks in place of the user and recorded messages in place of
 * dialogs. SectionView stands in for the request view: it binds one page to the first item of a
 * small XML document, and its two event handlers add or remove pages in the list as the box
 * changes. Most tests then compare three things that must agree: the box, the chain of references
 * and the items left in the document. The last two tests need no document and check bare sections,
 * for nested alignment and for moving the events to another box.
 */
#include "framework/controls/kycheckbox.h"
#include "framework/kydocument.h"
#include "framework/paper/kysection.h"
#include "framework/paper/sectionreference.h"
#include "framework/paper/stripepool.h"
#include "framework/rovat.h"

#include "support/documents.h"
#include "support/gui/shots.h"
#include "support/recordingmessages.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace framework_paper_kysection_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// A section page as the page classes build it: controls, and the "Folytatás:" box handed to the
// section.
class TkyTestSectionPage : public TkySection
{
    Q_OBJECT
public:
    explicit TkyTestSectionPage(QWidget *parent = nullptr)
        : TkySection(parent)
        , Box(new TkyCheckBox(this))
    {
        // The sizes are fixed so that the box stays inside the page: it ends at 450 + 130 = 580 of
        // 600 across and 84 + 26 = 110 of 120 down.
        resize(600, 120);
        Box->SetCaption(u"Folytatás:"_s);
        Box->SetAlignment(taLeftJustify);
        Box->setGeometry(450, 84, 130, 26);
        // Only the box handed over here carries the continue and discontinue events; being a child
        // of the page is not enough.
        SetContinueCheckbox(Box);
    }
    // The same class value goes to the references and to the pool, which picks a frame by it.
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyTestSectionPage>(); }

    TkyCheckBox *Box;
};

const TAlrovatClass kItem = AlrovatClassOf<TAlrovat>("TAlrovat");

void click(TkyCheckBox *box)
{
    // Aims at the middle of the glyph instead of the middle of the box, so the click lands on the
    // tick mark wherever the alignment puts it.
    QTest::mouseClick(box, Qt::LeftButton, {}, box->GlyphArea().center());
}

// A section of the document, a paper with the page of its first item, and that page's reference
// in a list, with what the request view does on the reference's events: a continuation page is
// a reference (without a frame) for the next item, and dropping the continuation drops the
// pages and the items after this one.
struct SectionView
{
    // Leaves the list with one page however many items the XML has, because ContinueIfNeeded is
    // not called here. A test that wants the later pages calls it itself or clicks the box.
    explicit SectionView(const QString &xml)
        : doc(loadDocument(xml))
    {
        doc->SetDocumentType(dtRegistration);
        int position = 0;
        rovat = TkyNodeHandler::Construct<TRovat>(doc->DocumentElementHandler(), u"R"_s, kItem,
                                                  position, QString(), QString(), false);
        paper.resize(640, 400);
        page = new TkyTestSectionPage(&paper);
        // The item must be there already: first() needs a section with at least one Alrovat, so
        // each XML passed in has one.
        page->SetNodeHandler(rovat->Alrovatok().first());
        page->AssignControls();
        page->SetSectionNodeHandler(rovat);
        std::unique_ptr<TStripeReference> made = page->ReferenceClassType()(&list);
        // The list takes ownership below, so this raw pointer is valid only until the reference is
        // removed from it.
        first = dynamic_cast<TSectionReference *>(made.get());
        first->SetStripeClass(page->ClassType());
        first->SetStripe(page);
        first->BackupStripe();
        list.Append(std::move(made));
        Follow(first);
    }

    // The handlers capture this and refer to the list and the counters, so the view has to stay
    // where it was built. Pages made later get the same handlers, which is how a chain can grow
    // and shrink from any of its pages.
    void Follow(TSectionReference *reference)
    {
        reference->SetOnContinueSection([this](TSectionReference *sender) {
            ++continued;
            // A sender that already has its next page is counted but gets no second one.
            if (sender->NextSection())
                return;
            // The next item has to exist by now, also when the box was ticked on the last item;
            // the handler only adds the page for it.
            TAlrovat *next = sender->Alrovat()->NextSibling();
            std::unique_ptr<TStripeReference> made = MakeStripeReference<TSectionReference>(&list);
            // Taken before the move below empties the pointer; from here the name hides the outer
            // parameter.
            auto *reference = static_cast<TSectionReference *>(made.get());
            reference->SetStripeClass(sender->StripeClass());
            reference->SetNodeHandler(next);
            reference->SetAlrovat(next);
            reference->SetSize(sender->Size());
            list.InsertAfter(sender, std::move(made));
            sender->SetNextSection(reference);
            Follow(reference);
            // Comes last, once the new page is linked and has its handlers, since it may raise the
            // same event for the page after it. With three items, the first page makes the second,
            // the second makes the third, and the third has no later item and stops.
            reference->ContinueIfNeeded();
        });
        reference->SetOnDiscontinueSection([this](TSectionReference *sender) {
            ++discontinued;
            TSectionReference *next = sender->NextSection();
            // The end of the chain: the event is counted, but there is nothing after this page to
            // drop.
            if (!next || !sender->Alrovat())
                return;
            // Works from the far end back: the later pages go first, then the link, then the
            // items, and the next reference is removed last because it is still used until then.
            next->Discontinue();
            sender->SetNextSection(nullptr);
            sender->Alrovat()->Discontinue();
            list.Remove(next);
        });
    }

    // Each page's item, in the order of the pages.
    QList<TAlrovat *> PageItems() const
    {
        QList<TAlrovat *> items;
        for (const TStripeReference *reference : list)
            items << static_cast<const TSectionReference *>(reference)->Alrovat();
        return items;
    }

    std::unique_ptr<TkyDocument> doc; // first, so it outlives the pages and references
    RecordingMessages messages;
    TRovat *rovat = nullptr;
    TStripeReferenceList list;
    QWidget paper;
    // Owned by paper as its Qt parent, not by the reference that shows it.
    TkyTestSectionPage *page = nullptr;
    TSectionReference *first = nullptr;
    int continued = 0;
    int discontinued = 0;
};

const QString kDropQuestion =
    u"A rovat folytatásának alrovataiban lévő adatok elvesznek. Biztosan folytatja?"_s;

} // namespace

TEST(TkySection, BindsItsItemAndForgetsItWhenUnassigned)
{
    SectionView view(u"<K><R><Alrovat/></R></K>"_s);
    TAlrovat *item = view.rovat->Alrovatok().first();
    EXPECT_EQ(view.page->Alrovat(), item);
    EXPECT_EQ(view.first->Alrovat(), item);
    EXPECT_EQ(view.first->SectionNodeHandler(), view.rovat);
    // Given values here so that the null checks further down prove they were cleared, not that
    // they were never set.
    view.page->SetSorszám(item->Sorszám());
    view.page->SetTörölve(item->Törölve());
    view.page->Box->SetCheckedSilent(true);
    // Counts from after the silent tick, so a count of 0 means that unassigning cleared the box
    // without raising its event.
    int checkChanges = 0;
    view.page->Box->SetOnCheckChanged([&checkChanges](QObject *) { ++checkChanges; });

    view.page->UnassignControls();

    EXPECT_FALSE(view.page->Box->Checked());
    EXPECT_EQ(checkChanges, 0);
    EXPECT_EQ(view.page->NodeHandler(), nullptr);
    EXPECT_EQ(view.page->Alrovat(), nullptr);
    EXPECT_EQ(view.page->SectionNodeHandler(), nullptr);
    EXPECT_EQ(view.page->Sorszám(), nullptr);
    EXPECT_EQ(view.page->Törölve(), nullptr);
    EXPECT_FALSE(view.page->Box->OnCheckedTrue());
    EXPECT_FALSE(view.page->Box->OnCheckedFalse());
    // A page whose handler is not an item shows none.
    view.page->SetNodeHandler(view.rovat);
    view.page->AssignControls();
    EXPECT_EQ(view.page->Alrovat(), nullptr);
}

TEST(TkySection, TickingTheBoxContinuesWithoutAsking)
{
    struct Case
    {
        const char *name;
        const char *xml;
        int itemsAfter;
    };
    const Case cases[] = {
        {"the last item: a new item, then its page", "<K><R><Alrovat/></R></K>", 2},
        {"an item with a next one: only the page", "<K><R><Alrovat/><Alrovat/></R></K>", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SectionView view(QString::fromUtf8(c.xml));
        // The page and its box are children of the paper, so this shows them for the click.
        view.paper.show();

        click(view.page->Box);

        EXPECT_TRUE(view.page->Box->Checked());
        EXPECT_TRUE(view.messages.shown.isEmpty());
        // One event in both cases: the page added for the second item has no later item, so it
        // doesn't continue further.
        EXPECT_EQ(view.continued, 1);
        ASSERT_EQ(view.rovat->Alrovatok().size(), c.itemsAfter);
        ASSERT_NE(view.first->NextSection(), nullptr);
        EXPECT_EQ(view.PageItems(), view.rovat->Alrovatok());
    }
}

TEST(TkySection, UntickingAsksAndOnlyYesDropsTheContinuation)
{
    SectionView view(u"<K><R><Alrovat><a>1</a></Alrovat><Alrovat><a>2</a></Alrovat>"
                     "<Alrovat><a>3</a></Alrovat></R></K>"_s);
    view.paper.show();
    view.first->ContinueIfNeeded(); // as for a request opened with three items
    ASSERT_EQ(view.list.Count(), 3);
    ASSERT_TRUE(view.page->Box->Checked());

    // Queued before the click, because the question is asked and answered while the click is being
    // handled.
    view.messages.queueAnswer(idNo);
    click(view.page->Box);
    ASSERT_EQ(view.messages.shown.size(), 1);
    EXPECT_EQ(view.messages.last().text, kDropQuestion);
    EXPECT_EQ(view.messages.last().kind, TMessageKind::Warning);
    EXPECT_EQ(view.messages.last().buttons, TMessageButtons::YesNo);
    EXPECT_EQ(view.messages.last().defaultButton, idNo);
    EXPECT_TRUE(view.page->Box->Checked());
    EXPECT_EQ(view.discontinued, 0);
    EXPECT_EQ(view.rovat->Alrovatok().size(), 3);
    EXPECT_EQ(view.list.Count(), 3);

    view.messages.queueAnswer(idYes);
    click(view.page->Box);
    EXPECT_EQ(view.messages.shown.size(), 2);
    EXPECT_FALSE(view.page->Box->Checked());
    // With three items the first page's event discontinues the second, and the second's the third,
    // which has no next page: 1 + 1 + 1.
    EXPECT_EQ(view.discontinued, 3); // this page's, then down the chain
    EXPECT_EQ(view.first->NextSection(), nullptr);
    EXPECT_EQ(view.list.Count(), 1);
    // The first item keeps its content, and the items holding 2 and 3 are gone from the document,
    // not just from the pages.
    EXPECT_EQ(toXml(*view.doc),
              u"<K><R><Alrovat sorszám=\"1\" Törölve=\"false\"><a>1</a></Alrovat></R></K>"_s);

    // Ticking it again continues with a new, empty item.
    click(view.page->Box);
    // Still the two questions from before: ticking asks nothing.
    EXPECT_EQ(view.messages.shown.size(), 2);
    EXPECT_EQ(view.rovat->Alrovatok().size(), 2);
    EXPECT_EQ(view.list.Count(), 2);
}

TEST(TSectionReference, ContinuesWhereTheItemHasLaterItems)
{
    struct Case
    {
        const char *name;
        const char *xml;
        int pages;
    };
    const Case cases[] = {
        {"the only item", "<K><R><Alrovat/></R></K>", 1},
        {"two later items: a chain of pages", "<K><R><Alrovat/><Alrovat/><Alrovat/></R></K>", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SectionView view(QString::fromUtf8(c.xml));
        int checkChanges = 0;
        view.page->Box->SetOnCheckChanged([&checkChanges](QObject *) { ++checkChanges; });

        view.first->ContinueIfNeeded();

        EXPECT_EQ(view.list.Count(), c.pages);
        // The box follows the chain: unticked with 1 page, ticked with 3.
        EXPECT_EQ(view.page->Box->Checked(), c.pages > 1);
        EXPECT_EQ(checkChanges, 0); // ticked silently
        EXPECT_EQ(view.PageItems(), view.rovat->Alrovatok());
        EXPECT_TRUE(view.messages.shown.isEmpty());
    }
}

TEST(TSectionReference, RestoringIntoAPooledFrameTicksTheBoxSilently)
{
    SectionView view(u"<K><R><Alrovat/></R></K>"_s);
    TAlrovat *item = view.rovat->Alrovatok().first();
    TStripePool pool;
    const TkyStripeClass *pageClass = StripeClass<TkyTestSectionPage>();
    int alignments = 0;
    view.first->SetOnStripeAlignment([&alignments](TkyStripe *) { ++alignments; });
    view.paper.show();
    click(view.page->Box);
    ASSERT_NE(view.first->NextSection(), nullptr);

    // The page goes to the pool, as a view lets go of a page scrolled out of sight.
    view.first->BackupStripe();
    // Has to follow the backup, since unassigning makes the page forget its item and unticks the
    // box. The reference then lets go of the frame before the pool takes it.
    view.page->UnassignControls();
    view.list.DereferenceStripe(view.page);
    view.first->SetStripe(nullptr);
    pool.ReturnStripe(view.page);
    EXPECT_FALSE(view.page->Box->Checked());
    EXPECT_EQ(view.first->Alrovat(), item); // the saved one

    // Scrolled back: a frame from the pool shows the page again.
    auto *frame = static_cast<TkyTestSectionPage *>(pool.GetStripe(pageClass));
    // The pool hands back the very frame it was given, so what is checked below was restored into
    // a cleared page.
    ASSERT_EQ(frame, view.page);
    // Installed before the frame is attached, so it would also notice an event raised by attaching
    // or restoring.
    int checkChanges = 0;
    frame->Box->SetOnCheckChanged([&checkChanges](QObject *) { ++checkChanges; });
    view.first->SetStripe(frame);
    view.first->RestoreStripe();

    EXPECT_EQ(frame->NodeHandler(), item);
    EXPECT_EQ(frame->Alrovat(), item);
    EXPECT_TRUE(frame->Box->Checked());
    EXPECT_EQ(checkChanges, 0);
    // The one event is from the click at the start; ticking the box on restore must not continue
    // the section again.
    EXPECT_EQ(view.continued, 1);
    EXPECT_TRUE(view.messages.shown.isEmpty());
    frame->AlignPage();
    EXPECT_EQ(alignments, 1);
    saveShot(frame, u"section_page_continued"_s);

    // The restored frame is wired to the reference again: unticking asks.
    view.messages.queueAnswer(idNo);
    click(frame->Box);
    EXPECT_EQ(view.messages.shown.size(), 1);
    EXPECT_TRUE(frame->Box->Checked());

    // A reference freed before its frame leaves the frame's box without effect.
    view.list.Remove(view.first);
    // view.first is dangling from here on, so only the frame and the view's counters are used. The
    // box simply unticks, with no question and no event to the view.
    click(frame->Box);
    EXPECT_FALSE(frame->Box->Checked());
    EXPECT_EQ(view.messages.shown.size(), 1);
    EXPECT_EQ(view.discontinued, 0);
}

TEST(TkySection, ANestedSectionLetsTheOutermostAlign)
{
    TkySection outer;
    auto *inner = new TkySection(&outer);
    QList<TkyStripe *> aligned;
    outer.SetOnStripeAlignment([&aligned](TkyStripe *sender) { aligned << sender; });
    inner->SetOnStripeAlignment([&aligned](TkyStripe *sender) { aligned << sender; });

    // Both sections have a handler, yet the inner one's call must arrive with the outer as sender;
    // if the inner raised its own event, the list would start with inner.
    inner->AlignPage();
    outer.AlignPage();

    EXPECT_EQ(aligned, (QList<TkyStripe *>{&outer, &outer}));
}

TEST(TkySection, OnlyTheCurrentBoxCarriesTheEvents)
{
    TkySection page;
    auto *first = new TkyCheckBox(&page);
    auto *second = new TkyCheckBox(&page);
    int continues = 0;
    page.SetContinueCheckbox(first);
    // Set while the first box is current, so the second has to take over handlers that were
    // already in place.
    page.SetOnContinueClicked([&continues](QObject *, bool &) { ++continues; });
    page.SetOnDiscontinueClicked([](QObject *, bool &allowChange) { allowChange = false; });

    page.SetContinueCheckbox(second);
    // Ticks freely but adds nothing to the count; the single continue comes from the second box.
    first->SetChecked(true);
    second->SetChecked(true);
    second->SetChecked(false); // refused

    EXPECT_EQ(continues, 1);
    EXPECT_TRUE(first->Checked());
    EXPECT_TRUE(second->Checked());
    EXPECT_FALSE(first->OnCheckedTrue());
    EXPECT_FALSE(first->OnCheckedFalse());
}

} // namespace framework_paper_kysection_test
} // namespace

#include "kysection_test.moc"
