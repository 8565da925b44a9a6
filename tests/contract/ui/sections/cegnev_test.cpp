/*
 * Drives the chapter frame for company names, seat and sites in several company forms, through
 * simulated clicks and typing. Each test builds a ChapterBench for one form, in some cases with a
 * function that fills the model first, and then binds the frame to the general data element.
 * Binding comes before any look at the rows, since they stand for items of that element. Results
 * are read from the widgets (text, visibility, geometry) and from the model's items and XML nodes,
 * so both directions of the binding are covered.
 */
#include "contract/ui/sections/cegnev.h"

#include "contract/model/szerzodesminta.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/paper/kyaddressedit.h"

#include "contract/ui/contractuitesting.h"
#include "support/gui/chapterbench.h"
#include "support/gui/widgettesting.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {
namespace contract_ui_sections_cegnev_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

// Passed to Bind, which takes a function from the model to the element the frame is to show; the
// tests here all bind this same element.
IkyXMLHandlerComponent *General(TSzerződésminta *model)
{
    return model->ÁltalánosAdatok;
}

// Fills site 0 with the address 6720 Szeged, Kárász utca 5. The texts go in by position, so the
// empty fourth entry has to stay for the street to land in its own part.
void OneSite(TSzerződésminta *model)
{
    static_cast<TAlrovat_Cím *>(ItemAt(model->ÁltalánosAdatok->CégTelephelye, 0))
        ->Cím->SetTexts({u"HU"_s, u"6720"_s, u"Szeged"_s, {}, u"Kárász"_s, u"utca"_s, u"5"_s});
}

// Gives one entry per row, with "-" where the numbering label is hidden. A hidden label is thus
// told apart from a shown one, whatever text it still holds.
QStringList SiteLetters(TkyRepeatStripeContainer *container)
{
    QStringList letters;
    for (TkyRepeatStripe *row : container->RepeatStripes()) {
        auto *site = static_cast<TkySZMRS_telep_cim *>(row);
        letters << (site->kylblNumbering->isVisibleTo(site) ? site->kylblNumbering->text()
                                                            : u"-"_s);
    }
    return letters;
}

} // namespace

// A lone site carries no letter and its address field starts at x = 1. Adding a second site
// letters both rows, so the first row has to be laid out again too, not just the new one.
TEST(TkySZM_cegnev_szekhely_telephely_kft, ASecondSiteLettersBoth)
{
    ChapterBench<TkySZM_cegnev_szekhely_telephely_kft> bench(kySZMKft, OneSite);
    bench.Bind(General);
    TkyRepeatStripeContainer *sites = bench.frame->kyRepeatStripeContainer2;
    EXPECT_EQ(SiteLetters(sites), QStringList{u"-"_s});
    auto *first = static_cast<TkySZMRS_telep_cim *>(sites->RepeatStripes().at(0));
    EXPECT_EQ(first->kySZM_Address_field1->x(), 1);
    EXPECT_TRUE(first->kySZM_Address_field1->kyMemo1->toPlainText().contains(u"Szeged"_s));
    bench.Shot(u"first-chapter-kft"_s);

    // The row pointer taken before the click is read again after it, so the check also relies on
    // the first row's widget outliving the addition.
    QTest::mouseClick(first->AddButton(), Qt::LeftButton);
    EXPECT_EQ(SiteLetters(sites), (QStringList{u"a)"_s, u"b)"_s}));
    // QRect::right() is the last pixel column inside the label, so + 4 leaves three free columns
    // between letter and address; likewise - 2 leaves one before the add button.
    EXPECT_EQ(first->kySZM_Address_field1->x(), first->kylblNumbering->geometry().right() + 4);
    EXPECT_EQ(first->kySZM_Address_field1->geometry().right(), first->AddButton()->x() - 2);
    // The new row has its own item in the model, not merely a widget on the frame.
    EXPECT_EQ(bench.Model()->ÁltalánosAdatok->CégTelephelye->AlrovatCount(), 2);
}

// With one foreign name present, the Bt and Kft frames hide the row's add button, while the Kkt
// frame lets the list grow.
TEST(TkySZM_cegnev_szekhely_telephely, ForeignNamesLimitedWhereTheFormSaysSo)
{
    // Asks about visibility relative to the row, so the answer does not depend on the window being
    // on screen. The container must hold at least one row.
    const auto addButtonShown = [](TkyRepeatStripeContainer *container) {
        TkyRepeatStripe *row = container->RepeatStripes().at(0);
        return row->AddButton()->isVisibleTo(row);
    };
    const auto foreignName = [](TSzerződésminta *model) {
        Enter(static_cast<TAlrovat_CégIdegenNeveÉsRövidNeve *>(
                  ItemAt(model->ÁltalánosAdatok->CégIdegenNeveÉsRövidNeve, 0))
                  ->CégNév,
              u"Alpha Ltd."_s);
    };
    {
        ChapterBench<TkySZM_cegnev_szekhely_telephely_bt> bt(kySZMBt, foreignName);
        bt.Bind(General);
        EXPECT_FALSE(addButtonShown(bt.frame->kyRepeatStripeContainer1));
    }
    {
        ChapterBench<TkySZM_cegnev_szekhely_telephely_kft> kft(kySZMKft, foreignName);
        kft.Bind(General);
        EXPECT_FALSE(addButtonShown(kft.frame->kyRepeatStripeContainer1));
    }
    ChapterBench<TkySZM_cegnev_szekhely_telephely_kkt> kkt(kySZMKkt, foreignName);
    kkt.Bind(General);
    TkyRepeatStripeContainer *names = kkt.frame->kyRepeatStripeContainer1;
    // Stops the test here if the button is hidden, as the clicks below depend on it.
    ASSERT_TRUE(addButtonShown(names));
    QTest::mouseClick(names->RepeatStripes().at(0)->AddButton(), Qt::LeftButton);
    // Clicks the row the previous click made, so that row must exist at once, with no event loop
    // run between; 1 + 1 + 1 gives the three rows expected.
    QTest::mouseClick(names->RepeatStripes().at(1)->AddButton(), Qt::LeftButton);
    EXPECT_EQ(names->RepeatStripes().size(), 3);
    // The added rows come after the filled one, so row 0 still shows the prepared name.
    auto *row = static_cast<TkySZMRS_tarsasag_idegen_cegneve *>(names->RepeatStripes().at(0));
    EXPECT_EQ(row->kyMemo3->toPlainText(), u"Alpha Ltd."_s);
}

// A foreign name deleted once the user agrees in the program's own box: Ctrl+Z in the name above,
// where the focus lands, takes back nothing typed before.
TEST(TkySZM_cegnev_szekhely_telephely, UndoAfterAForeignNameDeletedInARealBoxStaysInItsRow)
{
    ChapterBench<TkySZM_cegnev_szekhely_telephely_kkt> kkt(kySZMKkt, [](TSzerződésminta *model) {
        Enter(static_cast<TAlrovat_CégIdegenNeveÉsRövidNeve *>(
                  ItemAt(model->ÁltalánosAdatok->CégIdegenNeveÉsRövidNeve, 0))
                  ->CégNév,
              u"Minta 10"_s);
    });
    kkt.Bind(General);
    ExpectUndoStaysInItsRowAfterADeleteConfirmedInABox(
        kkt.window, kkt.frame->kyRepeatStripeContainer1, 0,
        [](TkyRepeatStripe *row) {
            // This memo shows CégNév, the same node that is read back at the end.
            return static_cast<TkySZMRS_tarsasag_idegen_cegneve *>(row)->kyMemo3;
        },
        u"A sor"_s);
    // The prepared text was "Minta 10"; the Q added during the helper's run must still be there,
    // and nothing before it may be lost.
    EXPECT_EQ(static_cast<TAlrovat_CégIdegenNeveÉsRövidNeve *>(
                  kkt.Model()->ÁltalánosAdatok->CégIdegenNeveÉsRövidNeve->GetAlrovat(0))
                  ->CégNév->XMLNode()
                  .text(),
              u"Minta 10Q"_s);
}

TEST(TkySZM_cegnev_szekhely_telephely, SuffixesFollowTheirNameMemos)
{
    ChapterBench<TkySZM_cegnev_szekhely_telephely_bt> bench(kySZMBt);
    bench.Bind(General);
    TkySZM_cegnev_szekhely_telephely *f = bench.frame;
    EXPECT_EQ(f->kylblSuffix1->text(), u" Betéti Társaság"_s);
    EXPECT_EQ(f->kylblSuffix2->text(), u" Bt."_s);
    // Measures between bottom edges, so the suffix has to move down with the last line when the
    // memo grows.
    const auto fiveAbove = [](TkyLabel *suffix, TkyMemo *memo) {
        return memo->geometry().bottom() - suffix->geometry().bottom() == 5;
    };
    EXPECT_TRUE(fiveAbove(f->kylblSuffix1, f->kyMemo1));
    const int before = f->kyMemo1->height();
    f->kyMemo1->setFocus();
    typeText(f->kyMemo1, QString(u"Nagyon hosszú nevű kereskedelmi és szolgáltató "_s).repeated(3));
    // Without real growth the alignment checks after it would pass with nothing having moved.
    ASSERT_GT(f->kyMemo1->height(), before);
    EXPECT_TRUE(fiveAbove(f->kylblSuffix1, f->kyMemo1));
    EXPECT_TRUE(fiveAbove(f->kylblSuffix2, f->kyMemo2));
    f->kyMemo2->setFocus();
    typeText(f->kyMemo2, QString(u"Hosszú rövid név "_s).repeated(8));
    EXPECT_TRUE(fiveAbove(f->kylblSuffix2, f->kyMemo2));
    // The repeated text ends in a space that the node does not keep, hence the trimmed comparison.
    EXPECT_EQ(bench.Model()->ÁltalánosAdatok->CégNeveÉsRövidNeve->CégNév->XMLNode().text(),
              f->kyMemo1->toPlainText().trimmed());
}

// The Kft frames show the company form beside the names as the other forms do, clear of their
// hints; a name that already ends with the form, in either spelling, stands without it, as the
// deed writes it.
TEST(TkySZM_cegnev_szekhely_telephely_kft, TheFormStandsBesideEachNameOnce)
{
    // Expects a bench with no names entered: the suffixes are first checked as visible beside
    // untouched memos, and only then are names typed.
    const auto check = [](TkySZM_cegnev_szekhely_telephely *f) {
        ASSERT_NE(f->kylblSuffix1, nullptr);
        ASSERT_NE(f->kylblSuffix2, nullptr);
        EXPECT_EQ(f->kylblSuffix1->text(), u" Korlátolt Felelősségű Társaság"_s);
        EXPECT_EQ(f->kylblSuffix2->text(), u" Kft."_s);
        for (const auto &[suffix, memo] :
             {std::pair{f->kylblSuffix1, f->kyMemo1}, std::pair{f->kylblSuffix2, f->kyMemo2}}) {
            EXPECT_TRUE(suffix->isVisibleTo(f));
            EXPECT_EQ(memo->geometry().bottom() - suffix->geometry().bottom(), 5);
            EXPECT_GT(suffix->x(), memo->geometry().right());
            // geometry() is relative to the parent, so only hints that are direct children of the
            // frame can be compared with the suffix's rectangle.
            for (const TkyInfo *hint : f->findChildren<TkyInfo *>(Qt::FindDirectChildrenOnly))
                EXPECT_FALSE(hint->geometry().intersects(suffix->geometry()))
                    << suffix->objectName().toStdString();
        }
        struct Case
        {
            QString name;
            bool suffixShown;
        };
        // Letter case does not matter, and the long and the short spelling both count in either
        // memo. The form must be a word of its own: "Példakft" keeps the suffix.
        const Case cases[] = {
            {u"Példa Kft."_s, false}, {u"Példa korlátolt felelősségű társaság"_s, false},
            {u"Példa KFT"_s, false},  {u"Példakft"_s, true},
            {u"Példa"_s, true},
        };
        for (TkyMemo *memo : {f->kyMemo1, f->kyMemo2}) {
            TkyLabel *suffix = memo == f->kyMemo1 ? f->kylblSuffix1 : f->kylblSuffix2;
            for (const Case &c : cases) {
                SCOPED_TRACE(c.name.toStdString());
                memo->setFocus();
                // Selecting everything makes each name replace the one before; otherwise the cases
                // would run together into one text.
                memo->selectAll();
                typeText(memo, c.name);
                EXPECT_EQ(suffix->isVisibleTo(f), c.suffixShown);
            }
        }
    };
    {
        SCOPED_TRACE("Kft");
        ChapterBench<TkySZM_cegnev_szekhely_telephely_kft> bench(kySZMKft);
        bench.Bind(General);
        check(bench.frame);
        bench.frame->kyMemo1->selectAll();
        typeText(bench.frame->kyMemo1, u"Példa Építő"_s);
        bench.Shot(u"cegnev-kft"_s);
    }
    {
        SCOPED_TRACE("one-member Kft");
        ChapterBench<TkySZM_cegnev_szekhely_telephely_egysz_kft> bench(kySZM1szKft);
        bench.Bind(General);
        check(bench.frame);
    }
    // A template saved with the form in the name opens without the suffix.
    ChapterBench<TkySZM_cegnev_szekhely_telephely_kft> saved(kySZMKft, [](TSzerződésminta *m) {
        Enter(m->ÁltalánosAdatok->CégNeveÉsRövidNeve->CégNév, u"Régi Kft."_s);
    });
    saved.Bind(General);
    EXPECT_FALSE(saved.frame->kylblSuffix1->isVisibleTo(saved.frame));
    // Only the long name was saved with the form, so the short name's suffix stays: each suffix
    // depends on its own memo.
    EXPECT_TRUE(saved.frame->kylblSuffix2->isVisibleTo(saved.frame));
}

// Runs on a Zrt with one site, so that three address fields can be compared: the seat, the site
// and the second address of the frame.
TEST(TkySZM_cegnev_szekhely_telephely, TheSeatChecksItsPublicSpaceTypeAndTheOptionsWriteAOrB)
{
    ChapterBench<TkySZM_cegnev_szekhely_telephely_zrt> bench(kySZMZrt, OneSite);
    bench.Bind(General);
    TkySZM_cegnev_szekhely_telephely *f = bench.frame;
    auto *site = static_cast<TkySZMRS_cim *>(f->kyRepeatStripeContainer2->RepeatStripes().at(0));
    EXPECT_TRUE(f->kySZM_Address_field1->CheckJelleg());
    EXPECT_FALSE(site->kySZM_Address_field1->CheckJelleg());
    EXPECT_FALSE(f->kySZM_Address_field2->CheckJelleg());
    // The same unknown type, "utcx", goes into both editors, and only the seat's may warn. Each
    // editor is closed before the next one opens.
    for (TkySZM_Address_field *field : {f->kySZM_Address_field1, site->kySZM_Address_field1}) {
        field->OpenEditor();
        field->Editor()->kyedtJelleg->SetText(u"utcx"_s);
        EXPECT_EQ(field->Editor()->JellegWarningShown(), field == f->kySZM_Address_field1);
        field->CloseEditor();
    }

    TAlrovat_Székhely *seat = static_cast<TAlrovat_Székhely *>(
        bench.Model()->ÁltalánosAdatok->CégSzékhelye->GetAlrovat(0));
    // The second option is clicked first, so the "a" read afterwards must have been written by a
    // click and cannot be a value left from the start.
    QTest::mouseClick(f->kyCheckBox2, Qt::LeftButton, {}, QPoint(20, 5));
    EXPECT_EQ(seat->ÜgyintézésHelye->Érték->XMLNode().text(), u"b"_s);
    QTest::mouseClick(f->kyCheckBox1, Qt::LeftButton, {}, QPoint(20, 5));
    EXPECT_EQ(seat->ÜgyintézésHelye->Érték->XMLNode().text(), u"a"_s);
    EXPECT_EQ(f->kyCheckBox2->Caption(), u"nem azonos a központi ügyintézés helyével:"_s);
    // The second address is the place of central administration.
    EXPECT_EQ(f->kySZM_Address_field2->TagoltCím(), seat->ÜgyintézésHelye->Cím);
}

// In the one-member Kft the first option is numbered "e)" and the second has no number. The second
// caption ends in a full stop here, where the Zrt's ends in a colon.
TEST(TkySZM_cegnev_szekhely_telephely_egysz_kft, OptionNumbering)
{
    ChapterBench<TkySZM_cegnev_szekhely_telephely_egysz_kft> bench(kySZM1szKft);
    bench.Bind(General);
    EXPECT_EQ(bench.frame->kyCheckBox1->NumberingValue(), u"e)"_s);
    EXPECT_FALSE(bench.frame->kyCheckBox2->Numbered());
    EXPECT_EQ(bench.frame->kyCheckBox2->Caption(), u"nem azonos a központi ügyintézés helyével."_s);
}

} // namespace contract_ui_sections_cegnev_test
} // namespace
