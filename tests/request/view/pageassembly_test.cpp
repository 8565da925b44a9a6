// The page assembly of the page library, laid out by the real view on fixture pages.
#include "request/pages/pageassembly.h"

#include "fixturepages.h"
#include "framework/paper/sectionlist.h"
#include "request/view/kypaper.h"
#include "request/view/visualfirmdoc.h"
#include "support/recordingmessages.h"
#include "support/requestworkspace.h"

#include "framework/kydocument.h"
#include "framework/paper/sectionreference.h"
#include "framework/rovat.h"
#include "request/model/altalanosadatok.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/requestdocument.h"
#include "request/model/requestnodes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
namespace request_view_pageassembly_test {

using namespace request;

using namespace Qt::Literals::StringLiterals;

namespace {

// The fixture pages stand for the real ones under their names; the others are not built yet.
QStringList RegisteredNames()
{
    // SetUp hands the same two names to RegisterPages, so both places must change together.
    // Otherwise expectedFor would skip or expect other rows than the view can build.
    QStringList names = fixture::PageNames();
    names.removeAll(u"TkyThrowingPage"_s);
    names.removeAll(u"TkyFixedFrame"_s);
    return names;
}

// Gives each test a registry of fixture pages, a workspace whose view is assembled from them, and
// a temporary directory. The registry is filled in SetUp because it has to be ready before a test
// opens a request.
class PageAssembly : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fixture::RegisterPages({u"TkyThrowingPage"_s, u"TkyFixedFrame"_s});
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        // The view goes first, as its page references still point at registered classes through
        // StripeClass().
        workspace.FreeView();
        ClearPageClassRegistry();
    }
    // Looks the view up at each call, so the result follows a view that NewRequest or Open has
    // replaced. There must be a view by then.
    TSectionList *List() { return workspace.View->ListView1(); }
    TkyPaper *Paper() { return workspace.View->Paper(); }

    // Declared before the workspace and so destroyed after it, which keeps it available while the
    // workspace is torn down.
    RecordingMessages messages;
    RequestWorkspace workspace;
    QTemporaryDir dir;
};

// What the view should show for one kind and code, worked out from the page tables alone. Whole
// lists are compared, so the order counts too.
struct Expected
{
    QStringList groups;
    QStringList items; // "group/caption"
    QStringList pages; // the page classes on the paper, in order
};

// A row adds its group before the check for registration, so a group is expected even if none of
// its pages is registered. A registered row gives a page in any case, but a list item only if it
// has a caption.
Expected expectedFor(TDocumentType kind, TFirmTypeID code)
{
    const QStringList registered = RegisteredNames();
    Expected expected;
    for (const TPageRow &row : pagetables::AllRows(kind, code)) {
        if (!row.Group.isEmpty() && !expected.groups.contains(row.Group))
            expected.groups.append(row.Group);
        if (!registered.contains(row.PageClass))
            continue;
        expected.pages.append(row.PageClass);
        if (!row.Caption.isEmpty())
            expected.items.append(row.Group + u"/"_s + row.Caption);
    }
    // Done after the loop, so this group comes last unless a row has already named it.
    if (kind != dtReservation && !expected.groups.contains(pagetables::GroupCégforma))
        expected.groups.append(pagetables::GroupCégforma); // added even without pages
    return expected;
}

request::TCégbejegyzésiKérelem *registrationOf(request::TRequestDocument &request)
{
    // The cast gives null for a handler of another type, so callers assert the result before using
    // it.
    return dynamic_cast<request::TCégbejegyzésiKérelem *>(request::ChildHandler(
        request.kyDocument()->DocumentElementHandler(), u"CégbejegyzésiKérelem"_s));
}

} // namespace

// Reservation has one case with code 0; the other two kinds run through codes 1 to 22, less those
// that Buildable rejects. One workspace serves all the cases in turn, so each must close its
// request before the next begins.
TEST_F(PageAssembly, TheViewListsTheRegisteredRowsOfEveryKindAndCode)
{
    struct Case
    {
        TDocumentType kind;
        TFirmTypeID code;
    };
    QList<Case> cases{{dtReservation, 0}};
    for (TDocumentType kind : {dtRegistration, dtChange})
        for (TFirmTypeID code = 1; code <= 22; ++code)
            if (pagetables::Buildable(kind, code))
                cases.append({kind, code});
    for (const Case &c : cases) {
        SCOPED_TRACE(u"kind %1 code %2"_s.arg(int(c.kind)).arg(c.code).toStdString());
        workspace.NewRequest(c.kind, c.code);
        ASSERT_TRUE(workspace.View);
        const Expected expected = expectedFor(c.kind, c.code);
        EXPECT_EQ(List()->Groups(), expected.groups);
        QStringList items;
        for (int i = 0; i < List()->Count(); ++i) {
            const auto *item = List()->At(i);
            // GroupId is an index into Groups(), negative for an item outside the groups. Such an
            // item becomes "/caption", the same form expectedFor builds for a row with an empty
            // group.
            const QString group =
                item->GroupId >= 0 ? List()->Groups().value(item->GroupId) : QString();
            items.append(group + u"/"_s + item->Caption);
            EXPECT_TRUE(item->Reference) << item->Caption.toStdString();
        }
        EXPECT_EQ(items, expected.items);
        QStringList pages;
        // A page without a class adds an empty name, so it shows up as a difference in the
        // comparison.
        for (TStripeReference *reference : Paper()->StripeReferenceList())
            pages.append(reference->StripeClass() ? reference->StripeClass()->Name : QString());
        EXPECT_EQ(pages, expected.pages);
        // The paper is as tall as its pages plus the margins of 96 above and below.
        EXPECT_EQ(Paper()->PaperHeight(), Paper()->TotalStripeHeight() + 192);
        EXPECT_TRUE(workspace.Close());
    }
}

// Follows one section through loading, shrinking and growing again, and checks that items, pages,
// paper height and list entries stay in step.
TEST_F(PageAssembly, ALoadedSectionChainsItsItemsAndDiscontinuingDropsThem)
{
    // A registration whose section 13 holds three items.
    const QString file = dir.filePath(u"harom.xml"_s);
    {
        // Lives only in this block, so it is gone before the workspace opens the file it wrote.
        request::TRequestDocument request;
        request.OpenEmptyRegDocument(3);
        auto *kérelem = registrationOf(request);
        ASSERT_TRUE(kérelem);
        // The section starts with one item, so continuing it twice makes three.
        kérelem->ÁltalánosAdatok->Rovat_13->ContinueLastAlrovat();
        kérelem->ÁltalánosAdatok->Rovat_13->ContinueLastAlrovat();
        // Queued ahead of SaveFileAs, so that a message shown during the save finds its answer.
        messages.queueAnswer(idOK);
        ASSERT_TRUE(request.SaveFileAs(file));
    }
    ASSERT_TRUE(workspace.Open(file));
    auto *kérelem = registrationOf(workspace.View->Request());
    ASSERT_TRUE(kérelem);
    TRovat *rovat13 = kérelem->ÁltalánosAdatok->Rovat_13;
    ASSERT_EQ(rovat13->AlrovatCount(), 3);

    // Each item of the section gets a page of its own, linked to the next and bound to the item of
    // the same index.
    QList<TSectionReference *> chain;
    for (TStripeReference *reference : Paper()->StripeReferenceList())
        if (reference->StripeClass()->Name == u"TkyAlt13"_s)
            chain.append(dynamic_cast<TSectionReference *>(reference));
    ASSERT_EQ(chain.size(), 3);
    EXPECT_EQ(chain.at(0)->NextSection(), chain.at(1));
    EXPECT_EQ(chain.at(1)->NextSection(), chain.at(2));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(chain.at(i)->Alrovat(), rovat13->GetAlrovat(i));
    // The three pages share one entry in the section list.
    int listed = 0;
    for (int i = 0; i < List()->Count(); ++i)
        listed += List()->At(i)->Caption == u"13 - Képviseletre jogosultak"_s;
    EXPECT_EQ(listed, 1);

    const int items = List()->Count();
    const int pages = Paper()->StripeReferenceList().Count();
    const int height = Paper()->TotalStripeHeight();
    // Drops what follows the first page but keeps that page and its item: items go from 3 to 1,
    // and two pages and their height disappear. The list entry stays, as the first page is still
    // there. The other two pointers in the chain must not be used from here on.
    chain.at(0)->Discontinue();
    EXPECT_EQ(rovat13->AlrovatCount(), 1);
    EXPECT_EQ(Paper()->StripeReferenceList().Count(), pages - 2);
    EXPECT_EQ(Paper()->TotalStripeHeight(), height - 2 * fixture::kPageHeight);
    EXPECT_EQ(chain.at(0)->NextSection(), nullptr);
    EXPECT_EQ(List()->Count(), items);

    // The continue box adds the item first, then the section continues by one page.
    rovat13->ContinueAlrovat(rovat13->GetAlrovat(0));
    // The new page is bound to the item after this page's own, which is why that item has to exist
    // already. Two pages went and one came back, hence pages - 1.
    chain.at(0)->ContinueSection();
    EXPECT_EQ(Paper()->StripeReferenceList().Count(), pages - 1);
    ASSERT_TRUE(chain.at(0)->NextSection());
    EXPECT_EQ(chain.at(0)->NextSection()->Alrovat(), rovat13->GetAlrovat(1));
    // Continuing again while a next page exists does nothing.
    chain.at(0)->ContinueSection();
    EXPECT_EQ(Paper()->StripeReferenceList().Count(), pages - 1);
    EXPECT_EQ(List()->Count(), items);
}

} // namespace request_view_pageassembly_test
} // namespace
