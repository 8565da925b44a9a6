/*
 * Runs the two stripes of the general data chapter, the company one and the bailiff offices' one,
 * against real document models. FilledGeneralData writes one set of values into the model and
 * ExpectFilledShows looks for the same values in the controls, so a change to either needs the
 * same change in the other. The remaining tests put a stripe on a FoundingPaper, work its controls
 * by mouse, keyboard or direct calls, and read the result from the elements, the rows and the
 * marks. Row changes are read after flush(), and marks after fp.Evaluate(), except where a test is
 * about a mark showing or hiding at once.
 */
#include "founding/ui/stripes/altalanos.h"

#include "founding/model/namedsequence.h"
#include "founding/ui/loaddressinput.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyshape.h"
#include "framework/recordhandlers.h"
#include "framework/usermessages.h"

#include "../chapterchecks.h"
#include "support/gui/typing.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {
namespace founding_ui_stripes_altalanos_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;
using chapterchecks::click;

namespace {

// The chapter has this element name in company and bailiff documents alike, so one constant serves
// f.As and AddStripe for both.
const QString kGeneral = u"ÁltalánosAdatok"_s;

// Runs the event queue three times, so that work queued by a handler in one round still gets its
// turn. The tests call it after rows are added or deleted and after the focus moves, before they
// count rows or ask for the focus widget.
void flush()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Names, the seat, the central administration at the seat, three sites (the second one empty)
// and a named branch.
void FilledGeneralData(FoundingPaper &f)
{
    // Fetched as the type that both kinds of document can give, which lets one filler serve them
    // all.
    auto *e = f.As<TVHIÁltalánosAdatok>(kGeneral);
    WriteText(e->Cégnév, u"Példa Kft."_s);
    WriteText(e->CégIdegenNeve, u"Example Ltd."_s);
    // Only a company's data is a TÁltalánosAdatok. For a bailiff office the cast gives null and
    // the short names are left out.
    if (auto *company = dynamic_cast<TÁltalánosAdatok *>(e)) {
        WriteText(company->CégRövidNeve, u"Példa"_s);
        WriteText(company->CégIdegenRövidNeve, u"Example"_s);
    }
    chapterchecks::fillAddress(e->Székhely->TagoltCím, u"9021"_s, u"Győr"_s);
    // With the seat chosen here, the central administration needs no address of its own, and
    // ExpectFilledShows expects its mark to be hidden.
    WriteText(e->KözpontiÜgyintézésHelye->MegegyezikASzekhellyel, u"true"_s);
    // The sequence already holds one item, so two additions make three: items 0 and 2 get an
    // address, and item 1 stays empty. The deletion test depends on exactly this layout.
    TNamedSequence *sites = e->CégTelephelyek->Telephely.get();
    sites->AddNewItemAfter(sites->Item(0));
    sites->AddNewItemAfter(sites->Item(1));
    chapterchecks::fillAddress(sites->ItemAs<TTagoltCím>(0)->TagoltCím, u"7621"_s, u"Pécs"_s);
    chapterchecks::fillAddress(sites->ItemAs<TTagoltCím>(2)->TagoltCím, u"6720"_s, u"Szeged"_s);
    // The first branch is there from the start too, so it is filled without adding one.
    auto *branch = e->CégFióktelepek->Fióktelep->ItemAs<TFióktelep>(0);
    WriteText(branch->Név, u"Soproni fióktelep"_s);
    chapterchecks::fillAddress(branch->Cím->TagoltCím, u"9400"_s, u"Sopron"_s);
}

// A template because the two stripes are separate types that share these member names. The short
// names are left to the callers, since the bailiff stripe has none. A failed ASSERT here ends only
// this function, and the calling check goes on.
template<class S>
void ExpectFilledShows(S *s)
{
    EXPECT_EQ(s->kymemName->toPlainText(), u"Példa Kft."_s);
    EXPECT_EQ(s->kymemForeignName->toPlainText(), u"Example Ltd."_s);
    EXPECT_TRUE(s->kyloaiSzekhely->kymemAddress->toPlainText().contains(u"Győr"_s));
    EXPECT_TRUE(s->kycbHelyeMegegyezikASzekhellyel->Checked());
    EXPECT_FALSE(s->shpKozpontiUgyintezesHiba->isVisible());
    const auto sites = s->kyLORSCTelephely->RepeatStripes();
    // Fatal, because the rows are indexed right below.
    ASSERT_EQ(sites.size(), 3);
    EXPECT_TRUE(static_cast<TkyLORSAltalanosTelephely *>(sites[0])
                    ->kyLOAddressInput->kymemAddress->toPlainText()
                    .contains(u"Pécs"_s));
    // The empty site in the middle must keep its own row. If rows were matched by anything but
    // position, Szeged's address could turn up here.
    EXPECT_TRUE(static_cast<TkyLORSAltalanosTelephely *>(sites[1])
                    ->kyLOAddressInput->kymemAddress->toPlainText()
                    .isEmpty());
    const auto branches = s->kyLORSCFioktelep->RepeatStripes();
    ASSERT_EQ(branches.size(), 1);
    auto *branch = static_cast<TkyLORSAltalanosFioktelep *>(branches[0]);
    EXPECT_EQ(branch->kymemFioktelepNeve->toPlainText(), u"Soproni fióktelep"_s);
    EXPECT_TRUE(branch->kyLOAddressInput->kymemAddress->toPlainText().contains(u"Sopron"_s));
}

} // namespace

TEST(TkyLOAltalanosAltalanosAdatok, BindsEveryTypesGeneralDataNewAndFilled)
{
    // The loop passes no filler, so it covers new documents of these types. Filled values are
    // checked afterwards on one type only.
    const TLOType companies[] = {tlotBtTársaságiSzerződés,         tlotKftTársaságiSzerződés,
                                 tlotEgyszemélyesKftAlapítóOkirat, tlotZrtAlapszabály,
                                 tlotEgyszemélyesZrtAlapszabály,   tlotKKTTársaságiSzerződés,
                                 tlotEgyéniCégAlapítóOkirat};
    for (TLOType type : companies) {
        SCOPED_TRACE(int(type));
        chapterchecks::CheckChapter<TkyLOAltalanosAltalanosAdatok>(type, kGeneral, {}, {}, {});
    }
    chapterchecks::CheckChapter<TkyLOAltalanosAltalanosAdatok>(
        tlotKftTársaságiSzerződés, kGeneral, FilledGeneralData,
        [](TkyLOAltalanosAltalanosAdatok *s) {
            ExpectFilledShows(s);
            EXPECT_EQ(s->kymemShortName->toPlainText(), u"Példa"_s);
            EXPECT_EQ(s->kymemForeignShortName->toPlainText(), u"Example"_s);
        },
        {});
}

TEST(TkyLOAltalanosVHIAltalanosAdatok, TheBailiffOfficesHaveNoShortNames)
{
    for (TLOType type : {tlotVégrehajtóiIrodaAlapítóOkirat, tlotEszVégrehajtóiIrodaAlapítóOkirat}) {
        SCOPED_TRACE(int(type));
        chapterchecks::CheckChapter<TkyLOAltalanosVHIAltalanosAdatok>(
            type, kGeneral, FilledGeneralData,
            [](TkyLOAltalanosVHIAltalanosAdatok *s) {
                ExpectFilledShows(s);
                // findChild gives null when no descendant has this type and name, so the check
                // fails as soon as a short name memo appears on this stripe under the company
                // stripe's name.
                EXPECT_EQ(s->findChild<TkyMemo *>(u"kymemShortName"_s), nullptr);
                EXPECT_EQ(s->findChild<TkyMemo *>(u"kymemForeignShortName"_s), nullptr);
            },
            {});
    }
    // The company stripe takes no bailiff office's data: it is no TÁltalánosAdatok.
    FoundingPaper fp(tlotVégrehajtóiIrodaAlapítóOkirat);
    // The stripe still gets an element, as the assertion below shows, but that element has no
    // short name to write to. Comparing the whole XML before and after the typing catches a write
    // to any place, not just to a short name.
    auto *s = fp.AddStripe<TkyLOAltalanosAltalanosAdatok>(kGeneral);
    ASSERT_NE(s->Element(), nullptr);
    const QString before = fp.Xml();
    typeText(s->kymemShortName, u"Rövid"_s);
    EXPECT_EQ(fp.Xml(), before);
}

// The short name and the foreign short name exclude each other: while both are typed, a red frame
// stands around the two of them, grown with them; emptying either takes it away.
TEST(TkyLOAltalanosAltalanosAdatok, BothShortNamesTypedAreFramedTogether)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    fp.SetErrorsDisplayed(true);
    auto *s = fp.AddStripe<TkyLOAltalanosAltalanosAdatok>(kGeneral);
    auto *mark = s->findChild<kyShape *>(u"shpRovidNevekHiba"_s);
    ASSERT_NE(mark, nullptr);
    typeText(s->kymemShortName, u"Példa"_s);
    fp.Evaluate();
    EXPECT_FALSE(mark->isVisible());
    // Long enough to wrap, so that the memo grows and the frame has to follow its new height.
    typeText(s->kymemForeignShortName,
             u"Example Trading and Consulting Limited Liability Company of the Hungarian "
             u"Lowlands and Beyond"_s);
    fp.Evaluate();
    ASSERT_TRUE(mark->isVisible());
    const QRect frame = mark->geometry();
    for (const QWidget *memo : {static_cast<QWidget *>(s->kymemShortName),
                                static_cast<QWidget *>(s->kymemForeignShortName)}) {
        // Shrinking the frame by 2 on each side asks for a margin: a frame 100 wide starting at x
        // = 10 becomes 96 wide starting at 12, and the memo must still fit inside. Both rectangles
        // are relative to their parents, so the comparison needs the frame and the memos to be
        // siblings.
        EXPECT_TRUE(frame.adjusted(2, 2, -2, -2).contains(memo->geometry()))
            << memo->objectName().toStdString();
    }
    EXPECT_GT(s->kymemForeignShortName->height(), 30); // grown with its text
    s->kymemShortName->selectAll();
    QTest::keyClick(s->kymemShortName, Qt::Key_Delete);
    fp.Evaluate();
    EXPECT_FALSE(mark->isVisible());
}

// Walks through one chain of states: nothing given, the seat, an address, the seat again, nothing.
// Each step starts from what the one before it left, so the steps can't be reordered or split
// without setting up that state again.
TEST(TkyLOAltalanosVHIAltalanosAdatok, TheCentralAdministrationIsTheSeatOrAnAddress)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    fp.SetErrorsDisplayed(false); // the mark does not wait for the document's error display
    auto *s = fp.AddStripe<TkyLOAltalanosAltalanosAdatok>(kGeneral);
    TKözpontiÜgyintézésHelye *place = s->Element()->KözpontiÜgyintézésHelye;
    // At once, before the document shows its errors.
    EXPECT_TRUE(s->shpKozpontiUgyintezesHiba->isVisible());

    click(s->kycbHelyeMegegyezikASzekhellyel);
    fp.Evaluate();
    EXPECT_EQ(place->MegegyezikASzekhellyel->NodeText(), u"true"_s);
    EXPECT_FALSE(s->shpKozpontiUgyintezesHiba->isVisible());

    // An address (as the address editor leaves it) unticks the seat.
    chapterchecks::fillAddress(place->Cím->TagoltCím, u"1051"_s, u"Budapest"_s);
    // The address was written straight into the elements, past the control. UpdateMemo brings the
    // control up to date, and the untick is expected only after it.
    s->kyloaiAKozpontiUgyintezesCime->UpdateMemo();
    fp.Evaluate();
    EXPECT_FALSE(s->kycbHelyeMegegyezikASzekhellyel->Checked());
    // Unticking empties the element; it does not write "false".
    EXPECT_EQ(place->MegegyezikASzekhellyel->NodeText(), QString());
    EXPECT_TRUE(place->Cím->Changed());
    EXPECT_FALSE(s->shpKozpontiUgyintezesHiba->isVisible());

    // Ticking again clears the address element.
    click(s->kycbHelyeMegegyezikASzekhellyel);
    fp.Evaluate();
    EXPECT_TRUE(s->kycbHelyeMegegyezikASzekhellyel->Checked());
    // The address must go from the model as well as from the memo, or the document would hold both
    // the seat and an address.
    EXPECT_FALSE(place->Cím->Changed());
    EXPECT_EQ(s->kyloaiAKozpontiUgyintezesCime->kymemAddress->toPlainText(), QString());

    // Unticked with no address: marked again; unbound: never.
    click(s->kycbHelyeMegegyezikASzekhellyel);
    fp.Evaluate();
    EXPECT_TRUE(s->shpKozpontiUgyintezesHiba->isVisible());
    s->UnassignControls();
    EXPECT_FALSE(s->shpKozpontiUgyintezesHiba->isVisible());
}

TEST(TkyLOAltalanosAltalanosAdatok, DeletingAFilledSiteAsksAnEmptyOneGoesSilently)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés, FilledGeneralData);
    auto *s = fp.AddStripe<TkyLOAltalanosAltalanosAdatok>(kGeneral);
    TNamedSequence *sites = s->Element()->CégTelephelyek->Telephely.get();
    // A copy of the row list as it stands now. Once a row has been deleted, the list is fetched
    // again instead of indexing this one.
    auto rows = s->kyLORSCTelephely->RepeatStripes();
    ASSERT_EQ(rows.size(), 3);
    // The branches moved down below the three sites.
    EXPECT_GE(s->kyLORSCFioktelep->y(), s->kyLORSCTelephely->y() + s->kyLORSCTelephely->height());
    EXPECT_GE(s->height(), s->kyLORSCFioktelep->y() + s->kyLORSCFioktelep->height());
    fp.Shot(u"founding-general-data"_s);

    // The answer has to be queued before the click, because the question comes up while the
    // deletion is handled. After the No all three sites remain, so rows[1] below is still the
    // empty one.
    fp.messages.queueAnswer(idNo);
    QTest::mouseClick(rows[0]->DeleteButton(), Qt::LeftButton);
    flush();
    ASSERT_EQ(fp.messages.shown.size(), 1);
    EXPECT_EQ(fp.messages.last().text, u"Figyelem!\r\n\r\nA telephely adatai törlésre kerülnek.\r\n"
                                       u"Biztosan tovább szeretne lépni?"_s);
    EXPECT_EQ(sites->Count(), 3);

    QTest::mouseClick(rows[1]->DeleteButton(), Qt::LeftButton); // the empty one
    flush();
    // Still the one message from before, so the empty site went without a question.
    EXPECT_EQ(fp.messages.shown.size(), 1);
    EXPECT_EQ(sites->Count(), 2);
    EXPECT_EQ(s->kyLORSCTelephely->RepeatStripes().size(), 2);

    // A filled branch asks with its own subject.
    s->kyLORSCFioktelep->RepeatStripes()[0]->AddButton()->click();
    flush();
    ASSERT_EQ(s->kyLORSCFioktelep->RepeatStripes().size(), 2);
    fp.messages.queueAnswer(idYes);
    QTest::mouseClick(s->kyLORSCFioktelep->RepeatStripes()[0]->DeleteButton(), Qt::LeftButton);
    flush();
    ASSERT_EQ(fp.messages.shown.size(), 2);
    EXPECT_TRUE(fp.messages.last().text.contains(u"A fióktelep adatai"_s));
    EXPECT_EQ(s->Element()->CégFióktelepek->Fióktelep->Count(), 1);
    // The branch name began with this word. The town alone, "Sopron", would not match it.
    EXPECT_FALSE(fp.Xml().contains(u"Soproni"_s));
}

// Tab runs down the chapter as it stands on the paper: the company name, the foreign name, the
// two short names, then the seat. What is typed after each Tab lands in the field below.
TEST(TkyLOAltalanosAltalanosAdatok, TabFollowsTheFieldsFromTheNameToTheSeat)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *s = fp.AddStripe<TkyLOAltalanosAltalanosAdatok>(kGeneral);
    auto *e = dynamic_cast<TÁltalánosAdatok *>(s->Element());
    ASSERT_NE(e, nullptr);
    // One stop of the Tab order: the field that should have the focus, the text typed there and
    // the element that should receive it. The order of the array is the expected order.
    struct Step
    {
        QWidget *field;
        QString typed;
        TkyNodeHandler *element;
    };
    const Step steps[] = {
        {s->kymemName, u"Minta Kft"_s, e->Cégnév},
        {s->kymemForeignName, u"Sample Ltd"_s, e->CégIdegenNeve},
        {s->kymemShortName, u"SUN"_s, e->CégRövidNeve},
        {s->kymemForeignShortName, u"SUN Ltd"_s, e->CégIdegenRövidNeve},
    };
    // The focus is set by hand only here; from now on Tab alone moves it.
    s->kymemName->setFocus();
    flush();
    for (const Step &step : steps) {
        SCOPED_TRACE(step.field->objectName().toStdString());
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // The focus may sit on a widget inside the field, so a descendant counts as well.
        EXPECT_TRUE(focus == step.field || step.field->isAncestorOf(focus))
            << "the focus is on " << focus->objectName().toStdString() << " of "
            << (focus->parentWidget() ? focus->parentWidget()->objectName().toStdString() : "");
        // The keys go to whatever has the focus, not to step.field, so a wrong Tab order also
        // shows as text in the wrong element. The exact comparison below also fails if Tab is
        // typed into the memo as a character.
        QTest::keyClicks(focus, step.typed);
        QTest::keyClick(focus, Qt::Key_Tab);
        flush();
        EXPECT_EQ(step.element->NodeText(), step.typed);
    }
    // Then the seat, still empty.
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // The focus may be on the address control, inside it, or in its editor. Editor() can be null,
    // so it is tested before use.
    EXPECT_TRUE(focus == s->kyloaiSzekhely || s->kyloaiSzekhely->isAncestorOf(focus) ||
                (s->kyloaiSzekhely->Editor() && s->kyloaiSzekhely->Editor()->isAncestorOf(focus)))
        << "the focus is on " << focus->objectName().toStdString();
    // Merely arriving at the seat must write nothing, not even a country.
    EXPECT_EQ(e->Székhely->TagoltCím->Ország->NodeText(), QString());
    EXPECT_FALSE(e->Székhely->TagoltCím->Changed());
}

} // namespace founding_ui_stripes_altalanos_test
} // namespace
