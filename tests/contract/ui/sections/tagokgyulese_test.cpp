/*
 * Exercises the members' meeting chapters of the Bt and the Kft: options that write wording to the
 * XML, numbers and addresses that select or lose their option, and the rows that divide the votes.
 * Each test binds a frame through one of two accessors, acts by mouse and keyboard, and compares
 * the model with what is shown. A shared template runs the same address scenario on both forms,
 * and one test measures the printed page.
 */
#include "contract/ui/sections/tagokgyulese.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyshape.h"
#include "framework/paper/kyaddressedit.h"

#include "contract/ui/chapterprinting.h"
#include "contract/ui/contractuitesting.h"
#include "support/gui/chapterbench.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {
namespace contract_ui_sections_tagokgyulese_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

// The two forms keep the meeting in different elements, so a frame has to be bound through the
// accessor that matches it.
IkyXMLHandlerComponent *PartnershipMeeting(TSzerződésminta *m)
{
    return m->CégformátólFüggőAdatok->TagokGyűlése;
}

IkyXMLHandlerComponent *KftMeeting(TSzerződésminta *m)
{
    return m->CégformátólFüggőAdatok->TársaságTaggyűlése;
}

// Aims at the middle of the width but a fixed 6 pixels from the top, so the height of the option
// doesn't matter.
void Click(TkyCheckText *option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(option->width() / 2, 6));
}

// Choosing the seat empties every part of the meeting's address, through the handlers.
template<class Frame>
void SeatEmptiesTheAddress(Frame *f, TSZM_TagoltCím *address, TkyParentedInputNH *place)
{
    // Fills seven parts, one of them empty. They go directly into the model, which is why the memo
    // has to be refreshed by hand on the next line.
    address->SetTexts({u"HU"_s, u"6720"_s, u"Szeged"_s, {}, u"Fő"_s, u"tér"_s, u"1"_s});
    f->kySZM_Address_field1->UpdateMemo();
    // Makes sure there is an address to lose; otherwise the emptiness checked below would mean
    // nothing.
    ASSERT_FALSE(f->kySZM_Address_field1->kyMemo1->toPlainText().isEmpty());
    Click(f->kyCheckText3);
    // Pins the number of parts, so the loop covers more than the seven filled above and cannot
    // pass on an empty list.
    ASSERT_EQ(address->Parts().size(), 11);
    for (TkyParentedInputNH *part : address->Parts())
        EXPECT_EQ(part->XMLNode().peekText(), QString());
    EXPECT_TRUE(f->kyCheckText3->Checked()); // the emptied line chooses nothing
    EXPECT_EQ(place->XMLNode().text(), u"székhelyére vagy telephelyére."_s);
    EXPECT_FALSE(f->kyShapeAddress->isVisible());

    // Typing an address chooses the other place and underlines its caption.
    f->kySZM_Address_field1->OpenEditor();
    f->kySZM_Address_field1->Editor()->kyedtKozterulet->setFocus();
    typeText(f->kySZM_Address_field1->Editor()->kyedtKozterulet, u"Kossuth"_s);
    f->kySZM_Address_field1->CloseEditor();
    EXPECT_TRUE(f->kyCheckText4->Checked());
    EXPECT_EQ(place->XMLNode().text(), u"címre."_s);
    EXPECT_TRUE(f->kyShapeAddress->isVisible());
}

} // namespace

TEST(TkySZM_tagok_gyulese, MonthsAndQuorumFollowTheirOptions)
{
    ChapterBench<TkySZM_tagok_gyulese_bt> bench(kySZMBt);
    bench.Bind(PartnershipMeeting);
    TkySZM_tagok_gyulese_bt *f = bench.frame;
    TTagokGyűlése *meeting = bench.Model()->CégformátólFüggőAdatok->TagokGyűlése;

    // Typing 6 must select the months option by itself, with its wording and underline.
    f->kyNumEdit1->setFocus();
    typeText(f->kyNumEdit1, u"6"_s);
    EXPECT_TRUE(f->kyCheckText2->Checked());
    EXPECT_EQ(meeting->Gyakoriság->XMLNode().text(), u"hónapi gyakorisággal"_s);
    EXPECT_TRUE(f->kyShapeMonths->isVisible());
    EXPECT_EQ(f->MonthsCaption->text(), u"hónapi gyakorisággal"_s);

    // Going back to the other frequency has to clear the 6 from edit and XML alike, so no stray
    // number is saved beside "legalább egyszer".
    Click(f->kyCheckText1);
    EXPECT_EQ(f->kyNumEdit1->text(), QString());
    EXPECT_EQ(meeting->Hónap->XMLNode().text(), QString());
    EXPECT_EQ(meeting->Gyakoriság->XMLNode().text(), u"legalább egyszer"_s);
    EXPECT_FALSE(f->kyShapeMonths->isVisible());

    f->kyNumEdit2->setFocus();
    // The quorum follows the same pattern: a percentage brings its own wording and underline, and
    // choosing kyCheckText5 removes the number again.
    typeText(f->kyNumEdit2, u"60"_s);
    EXPECT_EQ(meeting->Határozatképesség->XMLNode().text(),
              u"%-át képviselő szavazásra jogosult tag"_s);
    EXPECT_TRUE(f->kyShapeQuorum->isVisible());
    Click(f->kyCheckText5);
    EXPECT_EQ(meeting->HatározatképességSzázalék->XMLNode().text(), QString());
    EXPECT_FALSE(f->kyShapeQuorum->isVisible());
    EXPECT_EQ(f->kyRepeatStripeContainer1->RepeatStripes().size(), 2);
}

TEST(TkySZM_tagok_gyulese, ChoosingTheSeatEmptiesTheAddress)
{
    {
        // A block for each form ends its bench before the next one is created, and the trace tells
        // which form failed in the shared template.
        SCOPED_TRACE("Bt");
        ChapterBench<TkySZM_tagok_gyulese_bt> bench(kySZMBt);
        bench.Bind(PartnershipMeeting);
        TTagokGyűlése *meeting = bench.Model()->CégformátólFüggőAdatok->TagokGyűlése;
        SeatEmptiesTheAddress(bench.frame, meeting->TagoltCím, meeting->Helyszín);
    }
    {
        SCOPED_TRACE("Kft");
        ChapterBench<TkySZM_tarsasag_taggyulese_kft> bench(kySZMKft);
        bench.Bind(KftMeeting);
        TTársaságTaggyűlése *meeting = bench.Model()->CégformátólFüggőAdatok->TársaságTaggyűlése;
        SeatEmptiesTheAddress(bench.frame, meeting->TagoltCím, meeting->Helyszín);
    }
}

TEST(TkySZM_tarsasag_taggyulese_kft, VotingRowsPrintThePercentOnlyWithAValue)
{
    // The model is prepared with three rows: a share of 50, a name without a share, and another
    // 50. The middle one shows that a name alone doesn't bring out the percent sign.
    ChapterBench<TkySZM_tarsasag_taggyulese_kft> bench(kySZMKft, [](TSzerződésminta *m) {
        auto *list = m->CégformátólFüggőAdatok->TársaságTaggyűlése->SzavazatMegosztása;
        auto *first = static_cast<TAlrovat_SzavazatMegosztása2 *>(ItemAt(list, 0));
        auto *second = static_cast<TAlrovat_SzavazatMegosztása2 *>(ItemAt(list, 1));
        auto *third = static_cast<TAlrovat_SzavazatMegosztása2 *>(ItemAt(list, 2));
        Enter(first->Arány, u"50"_s);
        Enter(second->Név, u"Kiss Anna"_s);
        Enter(third->Arány, u"50"_s);
    });
    bench.Bind(KftMeeting);
    const QList<TkyRepeatStripe *> &rows = bench.frame->kyRepeatStripeContainer1->RepeatStripes();
    // Needed before the loop, which indexes three rows whatever the list holds.
    ASSERT_EQ(rows.size(), 3);
    // Printing is judged from pixels, because what a label holds on screen doesn't tell whether it
    // is printed.
    const QImage page = PrintedAlone(bench.frame);
    const bool filled[] = {true, false, true};
    for (int i = 0; i < 3; ++i) {
        auto *row = dynamic_cast<TkySZMRS_tarsasag_taggyulese_kft *>(rows[i]);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kyLabel1->text(), u"5.%1. A tag szavazata "_s.arg(i + 1));
        // Any ink in the label's area counts as printed; rows 1 and 3 must have some and row 2
        // none.
        EXPECT_EQ(InkOf(page, bench.frame, row->kyLabel2) > 0, filled[i]) << "row " << i + 1;
    }
}

TEST(TkySZM_tarsasag_taggyulese_kft, AListOfOneShowsOneRowWithoutDelete)
{
    ChapterBench<TkySZM_tarsasag_taggyulese_kft> bench(kySZMKft);
    bench.Bind(KftMeeting);
    // Confirms the starting point in the model, so that a changed default isn't mistaken for a
    // fault in the rows.
    ASSERT_EQ(bench.Model()
                  ->CégformátólFüggőAdatok->TársaságTaggyűlése->SzavazatMegosztása->AlrovatCount(),
              1);
    const QList<TkyRepeatStripe *> &rows = bench.frame->kyRepeatStripeContainer1->RepeatStripes();
    ASSERT_EQ(rows.size(), 1);
    // The last row can't be deleted, but the list can still grow. Visibility is asked relative to
    // the row, so it doesn't depend on the window being shown.
    EXPECT_FALSE(rows[0]->DeleteButton()->isVisibleTo(rows[0]));
    EXPECT_TRUE(rows[0]->AddButton()->isVisibleTo(rows[0]));
}

TEST(TkySZM_tarsasag_taggyulese_kft, OptionValuesDifferFromCaptions)
{
    ChapterBench<TkySZM_tarsasag_taggyulese_kft> bench(kySZMKft);
    bench.Bind(KftMeeting);
    TTársaságTaggyűlése *meeting = bench.Model()->CégformátólFüggőAdatok->TársaságTaggyűlése;
    // Pairs the option to click with the element it writes to and the text expected there.
    struct Case
    {
        const char *option;
        TkyParentedInputNH *element;
        QString value;
    };
    // The first two options share an element, so the second click must replace the value of the
    // first; all the clicks act on the same frame, one after another.
    const Case cases[] = {
        {"kyCheckBox6", meeting->HatározatMódja->Érték, u"írásbeli döntéshozatallal is"_s},
        {"kyCheckBox5", meeting->HatározatMódja->Érték, u"taggyűlés tartásával"_s},
        {"kyCheckText1", meeting->Gyakoriság, u"legalább egyszer"_s},
        {"kyCheckText3", meeting->Helyszín, u"székhelyére vagy telephelyére."_s},
        {"kyCheckText6", meeting->Megismételt,
         u"az eredeti időpontot legfeljebb tizenöt nappal követő időpontra hívható össze."_s},
    };
    for (const Case &c : cases) {
        // Options are looked up by object name, so renaming one in the form breaks this table at
        // run time, not at compile time.
        Click(bench.frame->findChild<TkyCheckText *>(QString::fromLatin1(c.option)));
        EXPECT_EQ(c.element->XMLNode().text(), c.value) << c.option;
    }
    bench.Shot(u"kft-members-meeting"_s);
}

} // namespace contract_ui_sections_tagokgyulese_test
} // namespace
