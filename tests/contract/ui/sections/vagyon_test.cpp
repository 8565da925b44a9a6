/*
 * Tests the chapters on the company's assets and on the members' contributions, for the Kkt and
 * the Bt. The frames are bound to a new or a prefilled template, and the tests check how many rows
 * appear, how they are numbered, and what typing and clicking write to the model. Amounts in the
 * assets chapter also fill a field with the number in words, while those in the contribution rows
 * do not.
 */
#include "contract/ui/sections/vagyon.h"

#include "contract/model/vagyon.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"

#include "contract/ui/contractuitesting.h"
#include "support/gui/chapterbench.h"

#include <gtest/gtest.h>

namespace {
namespace contract_ui_sections_vagyon_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

IkyXMLHandlerComponent *Assets(TSzerződésminta *m)
{
    return m->ÁltalánosAdatok->TársaságVagyona;
}

IkyXMLHandlerComponent *Contributions(TSzerződésminta *m)
{
    return m->ÁltalánosAdatok->TagokTörzsbetétje;
}

// Leaves the list with a single filled item, the starting point for the test that a loaded
// template is given a second row.
void OneAsset(TSzerződésminta *m)
{
    auto *list = m->ÁltalánosAdatok->TársaságVagyona->NemPénzbeliHozzájárulás->Felsorolás;
    Enter(static_cast<TAlrovat_Hozzájárulás *>(ItemAt(list, 0))->Megnevezés, u"Gépkocsi"_s);
}

} // namespace

TEST(TkySZM_tarsasag_vagyona, NewTemplatesShowTwoRowsAndALoadedOneGetsASecond)
{
    {
        ChapterBench<TkySZM_tarsasag_vagyona_kkt> kkt(kySZMKkt);
        kkt.Bind(Assets);
        EXPECT_EQ(kkt.frame->kyRepeatStripeContainer1->RepeatStripes().size(), 2);
    }
    ChapterBench<TkySZM_tarsasag_vagyona_bt> bt(kySZMBt, OneAsset);
    bt.Bind(Assets);
    auto *list = bt.Model()->ÁltalánosAdatok->TársaságVagyona->NemPénzbeliHozzájárulás->Felsorolás;
    // The template was filled with one item, so the second was added by binding, in the model as
    // well as on screen.
    ASSERT_EQ(list->AlrovatCount(), 2);
    EXPECT_EQ(bt.frame->kyRepeatStripeContainer1->RepeatStripes().size(), 2);
    auto *first = static_cast<TkySZMRS_tarsasag_vagyona_kkt_bt *>(
        bt.frame->kyRepeatStripeContainer1->RepeatStripes().at(0));
    EXPECT_EQ(first->kyMemo1->toPlainText(), u"Gépkocsi"_s);

    // The amounts fill their words.
    struct Case
    {
        TkyNumEdit *number;
        TkyEdit *words;
        const char *typed;
        QString expected;
    };
    // An empty expectation stands for "some text": for 3000 and 12 the test asks just that the
    // words are not empty, while 0 has to give exactly "nulla".
    const Case cases[] = {{bt.frame->kyEdit1, bt.frame->kyEdit2, "0", u"nulla"_s},
                          {bt.frame->kyEdit3, bt.frame->kyEdit4, "3000", QString()},
                          {bt.frame->kyEdit5, bt.frame->kyEdit6, "12", QString()}};
    for (const Case &c : cases) {
        c.number->setFocus();
        typeText(c.number, QString::fromLatin1(c.typed));
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(c.words->text(), c.expected);
        }
        EXPECT_FALSE(c.words->text().isEmpty()) << c.typed;
    }
    // The words of the first amount reach this node, and typing the other two amounts has left it
    // alone.
    EXPECT_EQ(bt.Model()->ÁltalánosAdatok->TársaságVagyona->Szövegesen->XMLNode().text(),
              u"nulla"_s);
}

TEST(TkySZM_tagok_vagyoni_hozzajarulasa, RowsCaptionsAndThePaymentOptions)
{
    {
        ChapterBench<TkySZM_tagok_vagyoni_hozzajarulasa_kkt> kkt(kySZMKkt);
        kkt.Bind(Contributions);
        ASSERT_EQ(kkt.frame->kyRepeatStripeContainer1->RepeatStripes().size(), 2);
        auto *row = static_cast<TkySZMRS_tagok_vagyoni_hozzajarulasa *>(
            kkt.frame->kyRepeatStripeContainer1->RepeatStripes().at(0));
        EXPECT_EQ(row->kyLabel15->text(), u"7.1."_s);
    }
    ChapterBench<TkySZM_tagok_vagyoni_hozzajarulasa_bt> bt(kySZMBt);
    bt.Bind(Contributions);
    ASSERT_EQ(bt.frame->kyRepeatStripeContainer1->RepeatStripes().size(), 2);
    auto *row = static_cast<TkySZMRS_tagok_vagyoni_hozzajarulasa *>(
        bt.frame->kyRepeatStripeContainer1->RepeatStripes().at(1));
    // The chapter number depends on the company form, 7 for the Kkt and 8 for the Bt. Row index 1
    // gives the 2 after the point.
    EXPECT_EQ(row->kyLabel15->text(), u"8.2."_s);
    TkyNodeHandler *mode = row->Element()->Készpénz->SzolgáltatásMódja1;
    QTest::mouseClick(row->kyCheckText2, Qt::LeftButton, {}, QPoint(30, 6));
    EXPECT_EQ(mode->XMLNode().text(), u"házipénztár"_s);
    // Clicked second, so that the test sees the stored value replaced and the other option lose
    // its tick.
    QTest::mouseClick(row->kyCheckText1, Qt::LeftButton, {}, QPoint(30, 6));
    EXPECT_EQ(mode->XMLNode().text(), u"számla"_s);
    EXPECT_FALSE(row->kyCheckText2->Checked());

    // The contribution rows fill no words; the non-cash part is the list's first item.
    row->kyNumEdit1->setFocus();
    typeText(row->kyNumEdit1, u"500"_s);
    EXPECT_EQ(row->Element()->Szövegesen->XMLNode().peekText(), QString());
    row->kyMemo2->setFocus();
    typeText(row->kyMemo2, u"Laptop"_s);
    EXPECT_EQ(row->Element()->NemPénzbeliHozzájárulás->GetAlrovat(0)->Megnevezés->XMLNode().text(),
              u"Laptop"_s);
}

} // namespace contract_ui_sections_vagyon_test
} // namespace
