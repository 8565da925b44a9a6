// The pooling base and the shared page rules on a test page over real section-13 items.
#include "request/pages/kypoolablesection.h"

#include "pagetesting.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"
#include "support/requestworkspace.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kystatusthumbnail.h"
#include "framework/kydocument.h"
#include "framework/paper/sectionlist.h"
#include "framework/paper/sectionreference.h"
#include "framework/rovat.h"
#include "request/model/altalanosadatok.h"
#include "request/model/datum.h"
#include "request/model/requestdocument.h"
#include "request/model/requestnodes.h"
#include "request/model/sections/general/alrovat_13.h"
#include "request/model/szemelymutato.h"
#include "request/model/termeszetesszemely.h"
#include "request/pages/pageassembly.h"
#include "request/view/kypaper.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {
namespace request_pages_kypoolablesection_test {

using namespace request;

using namespace Qt::Literals::StringLiterals;

namespace {

// A member page in miniature: one edit of its own, the change date, "Törölve:" and "Folytatás:".
// Without Q_OBJECT: the descriptor is still its own, only its name is the base's.
class TestMemberPage : public TkyPoolableSection
{
public:
    explicit TestMemberPage(QWidget *parent = nullptr)
        : TkyPoolableSection(parent)
        , kyEdit1(new TkyEdit(this))
        , kyLabel11(new TkyLabel(this))
        , kyDate3(new TkyDate(this))
        , kyCheckBox8(new TkyCheckBox(this))
        , kyCheckBox9(new TkyCheckBox(this))
    {
        resize(680, 200);
        kyEdit1->setGeometry(90, 10, 300, 21);
        kyLabel11->setGeometry(90, 120, 150, 19);
        kyDate3->setGeometry(250, 120, 120, 21);
        kyCheckBox8->setGeometry(90, 150, 100, 19);
        kyCheckBox9->setGeometry(500, 170, 100, 19);
    }
    const TkyStripeClass *ClassType() const override { return PageClass<TestMemberPage>(); }

    void AfterConstruction() override
    {
        TkyPoolableSection::AfterConstruction();
        kyLabel1->setText(u"13/"_s);
        SetContinueCheckbox(kyCheckBox9);
        WatchDeletedMark(kyCheckBox8, [this] {
            if (auto *item = dynamic_cast<request::TAlrovat_13 *>(Alrovat())) {
                item->AdjustTaxIdNeeded(true);
                item->AdjustBirthdateNeeded(true);
            }
        });
    }
    void AssignControls() override
    {
        TkyPoolableSection::AssignControls();
        auto *item = dynamic_cast<request::TAlrovat_13 *>(Alrovat());
        if (!item)
            return;
        int position = 0;
        BindChild(item, u"KépviseletMódja"_s, position, kyEdit1, &FBindings);
        BindChangeControls(item->VáltozásIdőpontja, kyDate3, kyCheckBox8);
        item->AdjustTaxIdNeeded(false);
        item->AdjustBirthdateNeeded(false);
    }

    int Adjustments = 0;
    TkyEdit *kyEdit1;
    TkyLabel *kyLabel11;
    TkyDate *kyDate3;
    TkyCheckBox *kyCheckBox8;
    TkyCheckBox *kyCheckBox9;

protected:
    void AdjustDocumentType(TDocumentType documentType) override
    {
        ++Adjustments;
        if (documentType != dtRegistration)
            return;
        const int changeDateTop = kyDate3->y();
        FreeControl(kyLabel11);
        FreeControl(kyDate3);
        FreeControl(kyCheckBox8);
        ShortenPage(this, {TShortenRule::F, changeDateTop, kyCheckBox9, nullptr, 0});
    }
};

struct Request
{
    explicit Request(bool registration, int items)
    {
        if (registration)
            document.OpenEmptyRegDocument(3);
        else
            document.OpenEmptyChangeDocument(3);
        TkyNodeHandler *root = document.kyDocument()->DocumentElementHandler();
        TkyNodeHandler *kérelem = request::ChildHandler(
            root, registration ? u"CégbejegyzésiKérelem"_s : u"VáltozásbejegyzésiKérelem"_s);
        auto *általános = dynamic_cast<request::TÁltalánosAdatokBase *>(
            request::ChildHandler(kérelem, u"ÁltalánosAdatok"_s));
        rovat = általános->Rovat_13;
        while (rovat->AlrovatCount() < items)
            rovat->ContinueLastAlrovat();
    }
    request::TAlrovat_13 *Item(int index) const
    {
        return dynamic_cast<request::TAlrovat_13 *>(rovat->GetAlrovat(index));
    }
    RecordingMessages messages;
    request::TRequestDocument document;
    TRovat *rovat = nullptr;
};

std::unique_ptr<TestMemberPage> makePage()
{
    return std::unique_ptr<TestMemberPage>(
        static_cast<TestMemberPage *>(PageClass<TestMemberPage>()->Create(nullptr)));
}

void bind(TkyStripe *page, IkyXMLHandlerComponent *handler)
{
    page->SetNodeHandler(handler);
    page->AssignControls();
}

void unbind(TkyStripe *page)
{
    page->UnassignControls();
    page->SetNodeHandler(nullptr);
}

request::TSzemélymutató *personOf(request::TAlrovat_13 *item)
{
    return item->TermészetesSzemély->Személymutató;
}

// A tall page without a handler, so that the pages between two of them can be scrolled away.
class FillerPage : public TkyStripe
{
public:
    explicit FillerPage(QWidget *parent = nullptr)
        : TkyStripe(parent)
    {
        resize(680, 5000);
    }
    const TkyStripeClass *ClassType() const override { return StripeClass<FillerPage>(); }
};

TRovat *section13Of(TkyNodeHandler *request)
{
    auto *általános = dynamic_cast<request::TÁltalánosAdatokBase *>(
        request::ChildHandler(request, u"ÁltalánosAdatok"_s));
    return általános ? általános->Rovat_13 : nullptr;
}

// Lays out the test page of section 13 between two fillers, as the real assembly lays out a
// section (its continue box continues the chain).
class Section13Assembly : public IRequestPageAssembly
{
public:
    void BuildRegistrationDataSheet(IRequestPageHost &, TkyNodeHandler *) override {}
    void BuildChangeDataSheet(IRequestPageHost &, TkyNodeHandler *) override {}
    void BuildRegistrationGeneralData(IRequestPageHost &host, TkyNodeHandler *request,
                                      TFirmTypeID) override
    {
        Build(host, request);
    }
    void BuildChangeGeneralData(IRequestPageHost &host, TkyNodeHandler *request,
                                TFirmTypeID) override
    {
        Build(host, request);
    }
    void BuildFormDependentData(IRequestPageHost &, TkyNodeHandler *, TFirmTypeID) override {}
    void BuildNameReservationPages(IRequestPageHost &, TkyNodeHandler *) override {}

private:
    static void Build(IRequestPageHost &host, TkyNodeHandler *request)
    {
        host.AppendStripeReferenceOfClass(StripeClass<FillerPage>(), nullptr, true);
        TRequestPageAssembly::AppendRovat(host, PageClass<TestMemberPage>(), section13Of(request),
                                          true, -1, {});
        host.AppendStripeReferenceOfClass(StripeClass<FillerPage>(), nullptr, true);
    }
};

// Whether a handler of the document is still bound to a control of the frame.
bool holdsAControlOf(TkyDocument *document, const QWidget *frame)
{
    bool found = false;
    std::function<void(const xml::Node &)> walk = [&](const xml::Node &node) {
        for (xml::Node attribute = node.attribute(0); attribute && !found;
             attribute = attribute.nextAttribute())
            if (TkyNodeHandler *handler = document->GetHandler(attribute))
                if (IkyXMLInputControl *control = handler->XMLInputControl())
                    found = frame->isAncestorOf(qobject_cast<QWidget *>(control->GetComponent()));
        if (TkyNodeHandler *handler = document->GetHandler(node))
            if (IkyXMLInputControl *control = handler->XMLInputControl())
                found =
                    found || frame->isAncestorOf(qobject_cast<QWidget *>(control->GetComponent()));
        for (xml::Node child = node.firstChild(); child && !found; child = child.nextSibling())
            if (child.isElement())
                walk(child);
    };
    walk(document->XMLDocument()->documentElement());
    return found;
}

} // namespace

TEST(PoolableSection, AReusedFrameBindsTheNextItemAndAdjustsOnce)
{
    for (bool registration : {true, false}) {
        SCOPED_TRACE(registration ? "registration" : "change");
        Request request(registration, 2);
        auto page = makePage();
        ASSERT_TRUE(page->Unassignable());
        EXPECT_EQ(page->ContinueCheckbox(), page->kyCheckBox9); // handed over once per frame

        bind(page.get(), request.Item(0));
        EXPECT_EQ(page->Adjustments, 1);
        EXPECT_EQ(page->Alrovat(), request.Item(0));
        EXPECT_EQ(page->SectionNodeHandler(), request.rovat);
        EXPECT_EQ(request.Item(0)->KépviseletMódja->XMLInputControl(), page->kyEdit1);
        if (registration) {
            EXPECT_EQ(page->kyCheckBox8, nullptr);
            EXPECT_EQ(page->kyDate3, nullptr);
            EXPECT_EQ(page->kyNumEdit1, nullptr);
            EXPECT_EQ(page->height(), page->kyCheckBox9->geometry().bottom() + 1);
            EXPECT_EQ(page->kyCheckBox9->y(), 120); // moved to the change date's top
        } else {
            ASSERT_TRUE(page->kyCheckBox8);
            EXPECT_EQ(request.Item(0)->Törölve()->XMLInputControl(), page->kyCheckBox8);
            EXPECT_EQ(request.Item(0)->VáltozásIdőpontja->XMLInputControl(), page->kyDate3);
            EXPECT_EQ(request.Item(0)->Sorszám()->XMLInputControl(), page->kyNumEdit1);
            EXPECT_EQ(page->kyXMLLabel1, nullptr);
        }
        const int height = page->height();

        unbind(page.get());
        EXPECT_EQ(page->BindingCount(), 0);
        for (int i = 0; i < 2; ++i) {
            request::TAlrovat_13 *item = request.Item(i);
            EXPECT_EQ(item->KépviseletMódja->XMLInputControl(), nullptr);
            EXPECT_EQ(item->Törölve()->XMLInputControl(), nullptr);
            EXPECT_EQ(item->VáltozásIdőpontja->XMLInputControl(), nullptr);
            EXPECT_EQ(item->Sorszám()->XMLInputControl(), nullptr);
        }
        EXPECT_EQ(page->SectionNodeHandler(), nullptr);

        bind(page.get(), request.Item(1));
        EXPECT_EQ(page->Adjustments, 1); // nothing freed or moved twice
        EXPECT_EQ(page->height(), height);
        EXPECT_EQ(page->Alrovat(), request.Item(1));
        EXPECT_EQ(request.Item(1)->KépviseletMódja->XMLInputControl(), page->kyEdit1);
        EXPECT_EQ(request.Item(0)->KépviseletMódja->XMLInputControl(), nullptr);
        if (!registration) {
            EXPECT_EQ(request.Item(1)->Törölve()->XMLInputControl(), page->kyCheckBox8);
        }
        unbind(page.get());
    }
}

TEST(PoolableSection, TheDeletedMarkDropsTheRequirementsOnceTheQueuedCallRuns)
{
    Request request(false, 1);
    auto page = makePage();
    bind(page.get(), request.Item(0));
    request::TSzemélymutató *person = personOf(request.Item(0));
    ASSERT_TRUE(person->TaxIDNeeded());
    ASSERT_TRUE(person->BirthDateNeeded());

    page->kyCheckBox8->Toggle(); // the user ticks "Törölve:"
    EXPECT_EQ(request::CurrentText(request.Item(0)->Törölve()), u"true"_s);
    EXPECT_TRUE(person->TaxIDNeeded()); // not yet: the call is queued
    QCoreApplication::processEvents();
    EXPECT_FALSE(person->TaxIDNeeded());
    EXPECT_FALSE(person->BirthDateNeeded());

    page->kyCheckBox8->Toggle();
    EXPECT_EQ(request::CurrentText(request.Item(0)->Törölve()), u"false"_s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(person->TaxIDNeeded());
    EXPECT_TRUE(person->BirthDateNeeded());

    // A page freed before the queued call runs is not reached.
    page->kyCheckBox8->Toggle();
    unbind(page.get());
    page.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(person->TaxIDNeeded());
}

TEST(PageRules, ShorteningRules)
{
    struct Case
    {
        const char *name;
        TShortenRule rule;
        int height, boxTop, lowTop;
    };
    // The page: 200 high, minimum 75; a control at 100 (20 high), the continue box at 170.
    const Case cases[] = {
        {"M", TShortenRule::M, 75, 170, 100},    {"B+5", TShortenRule::B, 125, 170, 100},
        {"D", TShortenRule::D, 140, 170, 100},   {"F", TShortenRule::F, 160, 140, 100},
        {"U+F", TShortenRule::UF, 160, 140, 47},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TkyStripe page;
        page.setMinimumHeight(75);
        page.resize(680, 200);
        auto *low = new QWidget(&page);
        low->setGeometry(10, 100, 50, 20);
        auto *box = new QWidget(&page);
        box->setGeometry(500, 170, 100, 20);
        ShortenPage(&page, {c.rule, 140, box, low, 5});
        EXPECT_EQ(page.height(), c.height);
        EXPECT_EQ(box->y(), c.boxTop);
        EXPECT_EQ(low->y(), c.lowTop);
    }
}

TEST(PoolableSection, AFrameScrolledAwayServesTheNextItem)
{
    for (bool registration : {true, false}) {
        SCOPED_TRACE(registration ? "registration" : "change");
        RecordingMessages messages;
        Section13Assembly assembly;
        RequestWorkspace workspace;
        workspace.Assembly = &assembly;
        if (registration)
            workspace.NewRegistration(3);
        else
            workspace.NewChange(3);
        workspace.ShowRequestTab();
        ASSERT_NO_FATAL_FAILURE(showActive(workspace.Form));
        TkyPaper *paper = workspace.View->Paper();
        TkyDocument *document = workspace.View->kyDocument();
        TkyNodeHandler *kérelem = request::ChildHandler(
            document->DocumentElementHandler(),
            registration ? u"CégbejegyzésiKérelem"_s : u"VáltozásbejegyzésiKérelem"_s);
        TRovat *rovat = section13Of(kérelem);
        const int h = paper->viewport()->height();
        // Scrolls so that the reference's top shows at top (client coordinates).
        auto placeAt = [paper](TStripeReference *reference, int top) {
            paper->VertScrollBy(paper->DisplayedTopPositionOf(reference) - top);
            ASSERT_EQ(paper->DisplayedTopPositionOf(reference), top);
        };

        auto *first = dynamic_cast<TSectionReference *>(paper->StripeReferenceList().Item(1));
        ASSERT_TRUE(first);
        ASSERT_NO_FATAL_FAILURE(placeAt(first, 0));
        QPointer<TestMemberPage> frame = dynamic_cast<TestMemberPage *>(first->Stripe());
        ASSERT_TRUE(frame);
        const int height = frame->height();
        clickGlyph(frame->kyCheckBox9); // the second item and its page
        ASSERT_EQ(rovat->AlrovatCount(), 2);
        auto *second = first->NextSection();
        ASSERT_TRUE(second);
        request::TAlrovat_13 *items[] = {
            dynamic_cast<request::TAlrovat_13 *>(rovat->GetAlrovat(0)),
            dynamic_cast<request::TAlrovat_13 *>(rovat->GetAlrovat(1))};
        workspace.View->ListView1()->setFocus(); // no page keeps its frame for the focus

        // The second page leaves the displayed band first, then the first page: the first page's
        // frame is the one given back last.
        ASSERT_NO_FATAL_FAILURE(placeAt(first, 2 * h - 10));
        EXPECT_FALSE(second->Stripe());
        ASSERT_EQ(first->Stripe(), frame.data());
        paper->VertScrollBy(-paper->VertScrollPosition());
        EXPECT_FALSE(first->Stripe());
        ASSERT_TRUE(frame); // in the pool, not freed
        EXPECT_EQ(frame->NodeHandler(), nullptr);
        EXPECT_EQ(frame->BindingCount(), 0);
        EXPECT_EQ(frame->SectionNodeHandler(), nullptr);
        EXPECT_FALSE(holdsAControlOf(document, frame));

        // Only the second page in the band: it gets the first page's frame.
        ASSERT_NO_FATAL_FAILURE(placeAt(second, -h - 5));
        EXPECT_FALSE(first->Stripe());
        ASSERT_EQ(second->Stripe(), frame.data());
        EXPECT_EQ(frame->Alrovat(), items[1]);
        EXPECT_EQ(frame->Adjustments, 1); // nothing freed or moved twice
        EXPECT_EQ(frame->height(), height);
        EXPECT_EQ(items[1]->KépviseletMódja->XMLInputControl(), frame->kyEdit1);
        EXPECT_EQ(items[0]->KépviseletMódja->XMLInputControl(), nullptr);
        EXPECT_TRUE(holdsAControlOf(document, frame));
        EXPECT_EQ(items[1]->Sorszám()->XMLInputControl(),
                  registration ? static_cast<IkyXMLInputControl *>(frame->kyXMLLabel1)
                               : static_cast<IkyXMLInputControl *>(frame->kyNumEdit1));
        if (registration) {
            EXPECT_EQ(frame->kyCheckBox8, nullptr);
            EXPECT_EQ(frame->kyDate3, nullptr);
        } else {
            EXPECT_EQ(items[1]->Törölve()->XMLInputControl(), frame->kyCheckBox8);
            EXPECT_EQ(items[1]->VáltozásIdőpontja->XMLInputControl(), frame->kyDate3);
            // The deleted mark of the reused frame acts on the second item.
            request::TSzemélymutató *person = personOf(items[1]);
            ASSERT_TRUE(person->TaxIDNeeded());
            ASSERT_NO_FATAL_FAILURE(placeAt(second, 0));
            clickGlyph(frame->kyCheckBox8);
            EXPECT_EQ(request::CurrentText(items[1]->Törölve()), u"true"_s);
            EXPECT_TRUE(person->TaxIDNeeded()); // the call is queued
            QCoreApplication::processEvents();
            EXPECT_FALSE(person->TaxIDNeeded());
            EXPECT_FALSE(person->BirthDateNeeded());
            EXPECT_TRUE(personOf(items[0])->TaxIDNeeded());
            clickGlyph(frame->kyCheckBox8);
            EXPECT_EQ(request::CurrentText(items[1]->Törölve()), u"false"_s);
            QCoreApplication::processEvents();
            EXPECT_TRUE(person->TaxIDNeeded());
            EXPECT_TRUE(person->BirthDateNeeded());
            workspace.View->ListView1()->setFocus();
        }

        // Scrolled away again, the frame lets go of every handler.
        paper->VertScrollBy(-paper->VertScrollPosition());
        EXPECT_FALSE(second->Stripe());
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->BindingCount(), 0);
        EXPECT_FALSE(holdsAControlOf(document, frame));
        workspace.FreeView();
    }
}

} // namespace request_pages_kypoolablesection_test
} // namespace
