// The data-sheet and name-reservation pages on real requests.
#include "request/pages/datasheet/kyadatlap1b.h"
#include "request/pages/datasheet/kyadatlap1v1.h"
#include "request/pages/datasheet/kyadatlap2.h"
#include "request/pages/datasheet/kyadatlap3.h"
#include "request/pages/datasheet/kyadatlap4n.h"
#include "request/pages/datasheet/kyadatlap5b.h"
#include "request/pages/datasheet/kyadatlap5v.h"
#include "request/pages/datasheet/kyadatlap9.h"
#include "request/pages/datasheet/kynevfogl1.h"

#include "support/gui/shots.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"
#include "support/requestworkspace.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kypanel.h"
#include "framework/controls/kystatusthumbnail.h"
#include "framework/controls/kyzipnohandler.h"
#include "framework/kydocument.h"
#include "framework/paper/sectionreference.h"
#include "request/blocks/kyaddress.h"
#include "request/model/cegjegyzekszam2.h"
#include "request/model/requestdocument.h"
#include "request/model/requestnodes.h"
#include "request/model/valtozasbejegyzesikerelem.h"
#include "request/pages/pageassembly.h"
#include "request/pages/pageclassregistry.h"
#include "request/view/kypaper.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
namespace request_pages_datasheetpages_test {

using namespace request;

using namespace Qt::Literals::StringLiterals;
using request::ChildHandler;
using request::CurrentText;

namespace {

// Binds single data-sheet and name-reservation pages to empty requests of the three kinds and
// checks which handler each control ends up on. A Request opens the document and keeps pointers to
// three nested handlers; boundPage then makes a page, gives it one of those handlers or one below
// them and lets it assign its controls. The tests look from both ends: a handler's XMLInputControl
// must be the page's control, and the page's SectionNodeHandler must be the expected handler. The
// last test goes another way, through the page registry and a whole workspace, because it measures
// a page laid out on the paper.
struct Request
{
    // Any kind other than registration and change opens a name reservation, and the element looked
    // up below follows the same three-way choice, so the two have to stay in step.
    explicit Request(TDocumentType kind)
    {
        if (kind == dtRegistration)
            document.OpenEmptyRegDocument(3);
        else if (kind == dtChange)
            document.OpenEmptyChangeDocument(3);
        else
            document.OpenEmptyNameResDocument();
        // Read only after the document is opened: each of the three lookups starts from the
        // handler found just before it.
        root = document.kyDocument()->DocumentElementHandler();
        element = ChildHandler(root, kind == dtRegistration ? u"CégbejegyzésiKérelem"_s
                                     : kind == dtChange     ? u"VáltozásbejegyzésiKérelem"_s
                                                            : u"NévfoglalásiKérelem"_s);
        adatlap = ChildHandler(element, u"Adatlap"_s);
    }
    // Declared ahead of the document, so it is constructed first and destroyed last and is there
    // for the document's whole life.
    RecordingMessages messages;
    request::TRequestDocument document;
    // These three point into the document's handlers and are not deleted here; they are for use
    // only while this Request lives.
    TkyNodeHandler *root = nullptr;
    TkyNodeHandler *element = nullptr;
    TkyNodeHandler *adatlap = nullptr;
};

// Callers declare the Request before the page, so the page is destroyed first, while the handlers
// it is bound to still exist.
template<class T>
std::unique_ptr<T> boundPage(IkyXMLHandlerComponent *handler)
{
    // With no parent widget the unique_ptr is the sole owner. The static_cast is unchecked, so
    // PageClass<T>() has to create a T.
    std::unique_ptr<T> page(static_cast<T *>(PageClass<T>()->Create(nullptr)));
    // The handler comes before AssignControls, which takes no argument and so has to find the
    // page's handler already set.
    page->SetNodeHandler(handler);
    page->AssignControls();
    return page;
}

} // namespace

// The annex label differs by kind, while the representative's fields bind the same way in all
// three. The page is handed the whole data sheet but reports the representative's element as its
// section.
TEST(DataSheetPages, TheRepresentativesAnnexFollowsTheRequestKind)
{
    struct Case
    {
        TDocumentType kind;
        QString annex;
    };
    // A reservation has no annex number, yet its label still exists: the expectation is an empty
    // text, not a null pointer.
    const Case cases[] = {
        {dtRegistration, u"2. számú melléklet"_s},
        {dtChange, u"1. számú melléklet"_s},
        {dtReservation, u""_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.kind));
        Request request(c.kind);
        auto page = boundPage<TkyAdatlap9>(request.adatlap);
        EXPECT_EQ(page->kyLabel1->text(), c.annex);
        TkyNodeHandler *képviselő = ChildHandler(request.adatlap, u"JogiKépviselőAdatai"_s);
        EXPECT_EQ(page->SectionNodeHandler(), képviselő);
        EXPECT_EQ(ChildHandler(képviselő, u"Név"_s)->XMLInputControl(), page->kyEdit1);
        EXPECT_EQ(
            ChildHandler(ChildHandler(képviselő, u"TagoltCím"_s), u"Hsz"_s)->XMLInputControl(),
            page->kyEdit4);
        EXPECT_EQ(ChildHandler(képviselő, u"KamaraiAzonosítóSzám"_s)->XMLInputControl(),
                  page->kyEdit8);
        // findChildren searches recursively, so edits nested inside panels are checked as well as
        // those directly on the page.
        for (TkyEdit *edit : page->findChildren<TkyEdit *>())
            EXPECT_TRUE(edit->isReadOnly());
        EXPECT_FALSE(page->kyPanel1->isEnabled());
    }
}

// A filled slot makes an empty slot before it mandatory. Slots count from 0 in the arrays, so the
// user's slot 3 is index 2.
TEST(DataSheetPages, NameSlotsLeaveNoGap)
{
    Request request(dtReservation);
    request.document.kyDocument()->SetXMLInputErrorsDisplayed(true);
    TkyNodeHandler *névfoglalások = ChildHandler(request.element, u"Névfoglalások"_s);
    auto page = boundPage<TkyNevfogl1>(névfoglalások);
    page->show();
    EXPECT_EQ(page->SectionNodeHandler(), névfoglalások);
    // Names and short names alternate among the memos: name i is at 2i and short name i at 2i + 1.
    // So Név[1] is kyMemo[2], RövidNév[4] is kyMemo[9], and Név[2], typed into below, is
    // kyMemo[4].
    EXPECT_EQ(page->Név[1]->XMLInputControl(), page->kyMemo[2]);
    EXPECT_EQ(page->RövidNév[4]->XMLInputControl(), page->kyMemo[9]);
    EXPECT_FALSE(page->Névfoglalás[1]->Mandatory());

    typeText(page->kyMemo[4], u"Harmadik Kft."_s); // the user fills slot 3 only
    EXPECT_EQ(CurrentText(page->Név[2]), u"Harmadik Kft."_s);
    EXPECT_EQ(page->Névfoglalás[1]->GetState(), kysError);
    EXPECT_EQ(page->Névfoglalás[1]->StateString(), u"Az elnevezés üresen maradt."_s);
    // The first slot is in error too, but with its own message, since it is required whether or
    // not a later one is filled.
    EXPECT_EQ(page->Névfoglalás[0]->GetState(), kysError);
    EXPECT_EQ(page->Névfoglalás[0]->StateString(),
              u"Legalább az első elnevezést ki kell tölteni."_s);
    EXPECT_EQ(page->kyStatusThumbnail[1]->KYState(), kysError);
    EXPECT_FALSE(page->Névfoglalás[3]->Mandatory()); // later slots stay optional

    page->kyMemo[4]->selectAll();
    // With everything selected, one Delete empties the memo in a single edit.
    QTest::keyClick(page->kyMemo[4], Qt::Key_Delete); // and empties it again
    EXPECT_EQ(CurrentText(page->Név[2]), u""_s);
    EXPECT_FALSE(page->Névfoglalás[1]->Mandatory());
    EXPECT_NE(page->Névfoglalás[1]->GetState(), kysError);
    // Emptying slot 3 lifts the demand on slot 2 alone; the first slot remains in error.
    EXPECT_EQ(page->Névfoglalás[0]->GetState(), kysError);
}

TEST(DataSheetPages, ALoadedGapShowsAtBindingWithoutTheUser)
{
    Request request(dtReservation);
    TkyNodeHandler *névfoglalások = ChildHandler(request.element, u"Névfoglalások"_s);
    int position = 0;
    TkyNodeHandler *slot3 = nullptr;
    // position lives outside the loop so that each search goes on from the previous find. After
    // three passes slot3 is the third element, index 2 in the page's array.
    for (int i = 0; i < 3; ++i)
        slot3 = névfoglalások->GetChild(u"Névfoglalás"_s, position);
    // As a loaded file has it: the text is in the DOM, nobody was told.
    xml::Node(ChildHandler(slot3, u"Név"_s)->XMLNode()).setText(u"Harmadik Kft."_s);
    // Bound only after the text is set: no edit follows, so the binding itself has to notice the
    // gap at index 1.
    auto page = boundPage<TkyNevfogl1>(névfoglalások);
    EXPECT_EQ(page->Névfoglalás[2], slot3);
    EXPECT_TRUE(page->Névfoglalás[1]->Mandatory());
    EXPECT_EQ(page->Névfoglalás[1]->GetState(), kysError);
}

TEST(DataSheetPages, FeePagesBindOnlyARegistrationOrChangeDataSheet)
{
    Request registration(dtRegistration);
    auto page = boundPage<TkyAdatlap5B>(registration.adatlap);
    ASSERT_TRUE(page->Adatlap);
    EXPECT_EQ(ChildHandler(registration.adatlap, u"IlletékÖsszeg"_s)->XMLInputControl(),
              page->kyNumEdit2);

    Request reservation(dtReservation);
    auto other = boundPage<TkyAdatlap5B>(reservation.adatlap);
    EXPECT_EQ(other->Adatlap, nullptr);
    // Checked before the next page is made, because that page binds this same handler and it would
    // no longer be null.
    EXPECT_EQ(ChildHandler(reservation.adatlap, u"IlletékÖsszeg"_s)->XMLInputControl(), nullptr);
    EXPECT_EQ(other->SectionNodeHandler(), nullptr);

    auto fee = boundPage<TkyAdatlap4N>(reservation.adatlap);
    EXPECT_EQ(ChildHandler(reservation.adatlap, u"IlletékÖsszeg"_s)->XMLInputControl(),
              fee->kyNumEdit1);
    // This page has no section handler even though its fee field is bound, so a null section does
    // not by itself mean an unbound page.
    EXPECT_EQ(fee->SectionNodeHandler(), nullptr);
}

TEST(DataSheetPages, RegistrationNumberPageByKind)
{
    Request change(dtChange);
    // The cast gives access to the ACégjegyzékszám member, which the general handler type does not
    // offer.
    auto *kérelem = dynamic_cast<request::TVáltozásbejegyzésiKérelem *>(change.element);
    ASSERT_TRUE(kérelem);
    TkyNodeHandler *attribute = kérelem->ACégjegyzékszám;
    // Unlike most pages here, this one is bound straight to the registration number's handler, not
    // to the data sheet above it.
    auto page = boundPage<TkyAdatlap1V1>(attribute);
    EXPECT_TRUE(page->kyInfo1);
    EXPECT_EQ(page->kyInfo1->FormattedHint(),
              QStringList{u"Ezt a rovatot csak a cégjegyzékbe már bejegyzett cégeknek kell "
                          u"kitölteniük."_s});
    EXPECT_EQ(page->SectionNodeHandler(), attribute);
    EXPECT_EQ(attribute->XMLInputControl(), page->kyFirmRegNo1);
    EXPECT_EQ(page->kyLabel1, nullptr); // no section number on a data-sheet page
    EXPECT_EQ(page->kyNumEdit1, nullptr);
    EXPECT_EQ(page->kyXMLLabel1, nullptr);
    // Drops the state held so far, so that the GetState below evaluates it again with the page
    // already bound.
    attribute->InvalidateState();
    const TkyState state = attribute->GetState(); // the icon is told when the state is evaluated
    EXPECT_EQ(state, kysError);
    EXPECT_EQ(page->kyStatusThumbnail1->KYState(), state);

    Request reservation(dtReservation);
    // In a reservation the number is a child of the data sheet. The same page class binds it, but
    // without the info text.
    TkyNodeHandler *number = ChildHandler(reservation.adatlap, u"Cégjegyzékszám"_s);
    auto reserved = boundPage<TkyAdatlap1V1>(number);
    EXPECT_EQ(reserved->kyInfo1, nullptr);
    EXPECT_EQ(reserved->SectionNodeHandler(), number);
    EXPECT_EQ(number->XMLInputControl(), reserved->kyFirmRegNo1);
}

TEST(DataSheetPages, ProcedureBoxesWriteIgenAndNem)
{
    Request request(dtRegistration);
    auto page = boundPage<TkyAdatlap1B>(request.adatlap);
    TkyNodeHandler *eljárás = ChildHandler(request.adatlap, u"EljárásAdatai"_s);
    EXPECT_EQ(page->SectionNodeHandler(), eljárás);
    EXPECT_EQ(page->kyStatusThumbnail1->y(), 8); // lifted to the freed section label's top
    struct Case
    {
        TkyCheckBox *box;
        QString element;
    };
    const Case cases[] = {{page->kyCheckBox1, u"Szerződésminta"_s},
                          {page->kyCheckBox2, u"ÁtalakulásNapja"_s},
                          {page->kyCheckBox4, u"OnlineEljárás"_s}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.element.toStdString());
        TkyNodeHandler *handler = ChildHandler(eljárás, c.element);
        EXPECT_EQ(handler->XMLInputControl(), c.box);
        // The first toggle must give "igen", so the box has to start unticked. The second unticks
        // it again, and the element then holds "nem" instead of going back to empty.
        c.box->Toggle();
        EXPECT_EQ(CurrentText(handler), u"igen"_s);
        c.box->Toggle();
        EXPECT_EQ(CurrentText(handler), u"nem"_s);
    }
    EXPECT_EQ(ChildHandler(eljárás, u"Cégjegyzékszám"_s)->XMLInputControl(), page->kyFirmRegNo2);
}

TEST(DataSheetPages, NamePageBindsTheNameOfEachKind)
{
    struct Case
    {
        TDocumentType kind;
        QStringList path;
        bool info;
    };
    const Case cases[] = {
        {dtRegistration, {u"KérelmezőAdatai"_s, u"Név"_s}, false},
        {dtChange, {u"Név"_s}, false},
        {dtReservation, {u"Elnevezése"_s}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.kind));
        Request request(c.kind);
        // Walks from the data sheet along the case's path: two steps for a registration,
        // KérelmezőAdatai and then Név, one for the others. The page itself gets only the data
        // sheet and has to reach the same handler on its own.
        TkyNodeHandler *name = request.adatlap;
        for (const QString &step : c.path)
            name = ChildHandler(name, step);
        auto page = boundPage<TkyAdatlap2>(request.adatlap);
        EXPECT_EQ(name->XMLInputControl(), page->kyMemo1);
        EXPECT_EQ(page->SectionNodeHandler(), name);
        EXPECT_EQ(page->kyInfo1 != nullptr, c.info);
    }
}

TEST(DataSheetPages, SeatPageBindsAHungarianAddressOfEachKind)
{
    struct Case
    {
        TDocumentType kind;
        QStringList path;
        QString caption;
    };
    // Captions are compared exactly: the first two end in a space after the colon, the
    // reservation's does not.
    const Case cases[] = {
        {dtRegistration, {u"KérelmezőAdatai"_s, u"TagoltCím"_s}, u"A cég székhelye: "_s},
        {dtChange, {u"TagoltCím"_s}, u"A cég székhelye: "_s},
        {dtReservation, {u"TagoltCím"_s}, u"A cég (leendő) székhelye:"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.kind));
        Request request(c.kind);
        TkyNodeHandler *cím = request.adatlap;
        for (const QString &step : c.path)
            cím = ChildHandler(cím, step);
        auto page = boundPage<TkyAdatlap3>(request.adatlap);
        EXPECT_EQ(page->kyAddress1->Caption(), c.caption);
        EXPECT_EQ(page->kyAddress1->NodeHandler(), cím);
        EXPECT_TRUE(page->kyAddress1->BoxesShown()); // Hungarian
        EXPECT_EQ(page->SectionNodeHandler(), cím);
        EXPECT_EQ(page->kyLabel1, nullptr);
    }
}

// On the paper of the request view, the seat's button with its longer caption in a name
// reservation is wider than its caption and picture need, and the postal-code boxes stand clear of
// it: the picture does not run into the boxes.
TEST(DataSheetPages, TheSeatButtonStandsClearOfThePostalCodeBoxes)
{
    // Emptied first, so that the registration starts from nothing whatever ran before.
    ClearPageClassRegistry();
    RegisterRequestPages();
    for (const TDocumentType kind : {dtReservation, dtRegistration}) {
        SCOPED_TRACE(int(kind));
        RecordingMessages messages;
        RequestWorkspace workspace;
        workspace.NewRequest(kind, 3);
        workspace.ShowRequestTab();
        // A fatal failure inside a helper only returns from that helper; this wrapper ends the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(showActive(workspace.Form));
        TkyAdatlap3 *page = nullptr;
        TkyPaper *paper = workspace.View->Paper();
        for (TStripeReference *reference : paper->StripeReferenceList())
            if (IsPageClass(reference->StripeClass(), u"TkyAdatlap3"_s)) {
                // VertScrollBy takes a distance, so the current position is subtracted: a page top
                // at 900 with the view at 200 scrolls by 700. The stripe is asked for only after
                // that, as a page out of sight may have no frame.
                paper->VertScrollBy(paper->PaperTopOf(reference) - paper->VertScrollPosition());
                page = dynamic_cast<TkyAdatlap3 *>(reference->Stripe());
            }
        ASSERT_TRUE(page);
        const QPushButton *button = page->kyAddress1->Button1;
        ASSERT_TRUE(button->isVisible());
        // Its picture keeps a margin from its right edge.
        EXPECT_GE(button->width(), button->sizeHint().width() + 6);
        // QRect::right() is left + width - 1, so 1 is added to get the first pixel past the
        // button. A button at 10 with width 100 gives 110, and the boxes must start at 111 or
        // later, leaving at least one pixel free.
        EXPECT_LT(button->geometry().right() + 1,
                  page->kyAddress1->kyZipNoHandler1->geometry().left());
        saveShot(page, u"seatpage_"_s + QString::number(int(kind)));
        // The view goes before the next kind builds its own, and before the registry its pages
        // came from is cleared.
        workspace.FreeView();
    }
    ClearPageClassRegistry();
}

} // namespace request_pages_datasheetpages_test
} // namespace
