/*
 * Drives the Pótbefizetés chapter of several company forms as a user would and compares the
 * controls with the XML elements behind them. A ChapterBench holds the frame and a template model;
 * Bind ties the frame to the element that Payments picks, after which typing and clicking go
 * through the handlers under test. The one-member forms appear as bare frames with a fixed
 * sentence, and once bound to an amount set in the model beforehand.
 */
#include "contract/ui/sections/potbefizetes.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyshape.h"

#include "contract/ui/contractuitesting.h"
#include "support/gui/chapterbench.h"

#include <gtest/gtest.h>

namespace {
namespace contract_ui_sections_potbefizetes_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

// Handed to Bind as the way from a template to this chapter's element, so one accessor serves
// every form bound here.
IkyXMLHandlerComponent *Payments(TSzerződésminta *m)
{
    return m->CégformátólFüggőAdatok->Pótbefizetés;
}

// Hits a fixed point near the top left, since QTest would otherwise click the centre of the
// control.
void Click(TkyCheckText *option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(30, 6));
}

// Empties the edit by a real key press, so the handlers see the deletion as they would a user's;
// with the whole text selected, a single Backspace is enough.
void ClearByKeys(QLineEdit *edit)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
}

} // namespace

TEST(TkySZM_potbefizetes_kft, TheAmountFillsItsWordsAndTheOccasionsFollowTheOptions)
{
    ChapterBench<TkySZM_potbefizetes_kft> bench(kySZMKft);
    bench.Bind(Payments);
    TkySZM_potbefizetes_kft *f = bench.frame;
    TPótbefizetés *payments = bench.Model()->CégformátólFüggőAdatok->Pótbefizetés;

    f->kyEdit1->setFocus();
    typeText(f->kyEdit1, u"1000"_s);
    EXPECT_EQ(f->kyEdit2->text(), u"egyezer"_s);
    EXPECT_EQ(payments->Szövegesen->XMLNode().text(), u"egyezer"_s);
    ClearByKeys(f->kyEdit1);
    EXPECT_EQ(f->kyEdit2->text(), QString());
    EXPECT_EQ(payments->Szövegesen->XMLNode().text(), QString());

    // No option is clicked here: the typed 2 alone has to choose YearlyOption, write its value and
    // show the underline.
    f->OccasionsEdit->setFocus();
    typeText(f->OccasionsEdit, u"2"_s);
    EXPECT_TRUE(f->YearlyOption->Checked());
    EXPECT_EQ(payments->Gyakoriság->Érték->XMLNode().text(), u"üzleti évenként"_s);
    EXPECT_TRUE(f->kyShape1->isVisible());

    // The opposite choice must clear the number from both the edit and the XML, or a saved
    // template would state two contradictory frequencies.
    Click(f->findChild<TkyCheckText *>(u"kyCheckBox3"_s));
    EXPECT_EQ(f->OccasionsEdit->text(), QString());
    EXPECT_EQ(payments->Gyakoriság->Alkalom->XMLNode().text(), QString());
    EXPECT_FALSE(f->kyShape1->isVisible());
    EXPECT_EQ(payments->Gyakoriság->Érték->XMLNode().text(),
              u"üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót "
              u"jóváhagyó taggyűlésen"_s);

    // The changed mark of "üzleti évenként" bolds the occasions and what follows them.
    f->YearlyOption->SetChecked(true);
    f->YearlyOption->SetVáltozott(true);
    EXPECT_TRUE(f->OccasionsEdit->font().bold());
    EXPECT_TRUE(f->OccasionsCaption->font().bold());
}

TEST(TkySZM_potbefizetes, PartnershipsAndTheZrtLeaveTheOccasionsToTheUser)
{
    ChapterBench<TkySZM_potbefizetes_bt> bench(kySZMBt);
    bench.Bind(Payments);
    TkySZM_potbefizetes_bt *f = bench.frame;
    f->OccasionsEdit->setFocus();
    // Unlike in the Kft form above, a typed number chooses nothing, and the later click on
    // OnceOption leaves the 3 standing.
    typeText(f->OccasionsEdit, u"3"_s);
    EXPECT_FALSE(f->YearlyOption->Checked());
    EXPECT_FALSE(f->kyShape1->isVisible());
    Click(f->YearlyOption);
    EXPECT_TRUE(f->kyShape1->isVisible());
    Click(f->OnceOption);
    EXPECT_EQ(f->OccasionsEdit->text(), u"3"_s);
    EXPECT_FALSE(f->kyShape1->isVisible());
}

TEST(TkySZM_potbefizetes, TheOnceAYearValueOfEachForm)
{
    // Serves as the caption of both the Bt and the Kkt option, while the Kkt writes a different
    // text to the XML; caption and value are therefore compared separately.
    const QString btWording = u"üzleti évenként egy alkalommal, a számviteli törvény szerinti "
                              u"beszámolót jóváhagyó tagok gyűlésén"_s;
    struct Case
    {
        const char *name;
        QString caption, value;
    };
    // Generic because each form has its own frame type. The option is found by object name, and
    // the ASSERT leaves the lambda before a null pointer could be clicked.
    const auto check = [](auto &bench, const Case &c) {
        SCOPED_TRACE(c.name);
        bench.Bind(Payments);
        TkyCheckText *once = bench.frame->template findChild<TkyCheckText *>(u"kyCheckBox5"_s);
        ASSERT_NE(once, nullptr);
        EXPECT_EQ(once->Caption(), c.caption);
        Click(once);
        EXPECT_EQ(bench.Model()
                      ->CégformátólFüggőAdatok->Pótbefizetés->Gyakoriság->Érték->XMLNode()
                      .text(),
                  c.value);
    };
    ChapterBench<TkySZM_potbefizetes_bt> bt(kySZMBt);
    check(bt, {"Bt", btWording, btWording});
    ChapterBench<TkySZM_potbefizetes_kkt> kkt(kySZMKkt);
    check(kkt, {"Kkt", btWording,
                u"üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót "
                u"jóváhagyó taggyűlésen"_s});
    const QString zrt = u"üzleti évenként egy alkalommal, a számviteli törvény szerinti "
                        u"beszámolót jóváhagyó közgyűlésen"_s;
    ChapterBench<TkySZM_potbefizetes_zrt> zrtBench(kySZMZrt);
    check(zrtBench, {"Zrt", zrt, zrt});
}

TEST(TkySZM_potbefizetes, TheOneMemberFormsShowOneSentence)
{
    const QString sentence =
        u"A pótbefizetés esetén annak feltételeit az egyedüli tag a határozatában állapítja meg."_s;
    // No bench or model is needed: the sentence has to be there from construction.
    TkySZM_potbefizetes_egysz_kft kft;
    TkySZM_potbefizetes_egysz_zrt zrt;
    EXPECT_EQ(kft.kyLabel1->text(), sentence + u" "_s);
    EXPECT_EQ(zrt.kyLabel1->text(), sentence);
}

// An older one-member template's highest amount stands in view and follows typing.
TEST(TkySZM_potbefizetes, TheOneMemberKftShowsAnOlderTemplatesAmount)
{
    ChapterBench<TkySZM_potbefizetes_egysz_kft> bench(kySZM1szKft);
    TPótbefizetés *payments = bench.Model()->CégformátólFüggőAdatok->Pótbefizetés;
    (void)payments->Összeg->NodeText(); // the element made
    // Set before Bind, so the frame meets the amount as part of the template and not as an edit.
    payments->Összeg->SetXMLNodeText(u"200000"_s);
    bench.Bind(Payments);
    TkySZM_potbefizetes_egysz_kft *f = bench.frame;
    EXPECT_TRUE(f->kyEdit9->isVisibleTo(f));
    // Strips ordinary and no-break spaces, so a grouped "200 000" still compares equal to 200000.
    EXPECT_EQ(f->kyEdit9->text().remove(u' ').remove(QChar(0x00a0)), u"200000"_s);
    // Being visible is not enough: the frame must also be tall enough for the edit not to be cut
    // off.
    EXPECT_LE(f->kyEdit9->geometry().bottom(), f->height());
    ClearByKeys(f->kyEdit9);
    typeText(f->kyEdit9, u"300000"_s);
    EXPECT_EQ(payments->Összeg->XMLNode().text(), u"300000"_s);
}

} // namespace contract_ui_sections_potbefizetes_test
} // namespace
