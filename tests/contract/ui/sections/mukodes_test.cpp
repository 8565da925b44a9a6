/*
 * Checks how the date, the fixed term and the indefinite term of a company's duration affect one
 * another, form by form. CheckVariant holds the shared sequence, and a Variant tells it which
 * rules the form follows, so one body serves seven forms. Its steps depend on the state left by
 * the steps before them. Two further tests cover what the sequence does not reach: a bare click
 * into the date, and a file that already holds both a term and a date.
 */
#include "contract/ui/sections/mukodes.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kyshape.h"

#include "contract/ui/contractuitesting.h"
#include "support/gui/chapterbench.h"

#include <gtest/gtest.h>

namespace {
namespace contract_ui_sections_mukodes_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

IkyXMLHandlerComponent *Duration(TSzerződésminta *m)
{
    return m->ÁltalánosAdatok->MűködésBefejezése;
}

void Click(TkyCheckText *option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(30, 6));
}

// The tests fill this by position with brace lists, so a change in the order of the fields has to
// be made in each list too.
struct Variant
{
    const char *name;
    TkySZMType form;
    bool linked;       // a date chooses the fixed term, the indefinite term clears the date
    bool underlined;   // " -ig." is underlined while the fixed term is chosen
    const char *bold;  // the caption the changed mark bolds beside the date
    const char *plain; // the caption that stays as it is
};

// Frame must offer the same member names in each form, since they are resolved when the template
// is instantiated. The expected results are taken from the Variant and not from the frame's type.
template<class Frame>
void CheckVariant(const Variant &v)
{
    SCOPED_TRACE(v.name);
    ChapterBench<Frame> bench(v.form);
    bench.Bind(Duration);
    Frame *f = bench.frame;
    TAlrovat_MűködésBefejezése *item = f->MűködésBefejezése0();
    ASSERT_NE(item, nullptr);

    f->kyEdit1->setFocus();
    typeText(f->kyEdit1, u"2030-12-31"_s);
    EXPECT_EQ(item->BefejezésIdeje->XMLNode().text(), u"2030-12-31"_s);
    // With linked set, as for the Bt, typing the date checks kyCheckBox2 and writes "határozott".
    // Without it, as for the Ec, the date is stored alone, and Érték stays empty until an option
    // is clicked.
    EXPECT_EQ(f->kyCheckBox2->Checked(), v.linked);
    EXPECT_FALSE(f->kyCheckBox1->Checked());
    EXPECT_EQ(item->Érték->XMLNode().text(), v.linked ? u"határozott"_s : QString());

    Click(f->kyCheckBox1);
    EXPECT_EQ(item->Érték->XMLNode().text(), u"határozatlan"_s);
    // The date shows the link in the other direction: a linked form empties it in both the edit
    // and the model, while an unlinked form keeps 2030-12-31 beside the indefinite term.
    EXPECT_EQ(f->kyEdit1->text(), v.linked ? QString() : u"2030-12-31"_s);
    EXPECT_EQ(item->BefejezésIdeje->XMLNode().text(), v.linked ? QString() : u"2030-12-31"_s);

    // Forms without the underline have no shape at all, so kyShape1 is null there and may be used
    // only in this branch. The indefinite term is still chosen from the click above, which is why
    // the shape starts hidden.
    if (v.underlined) {
        ASSERT_NE(f->kyShape1, nullptr);
        EXPECT_FALSE(f->kyShape1->isVisible());
        Click(f->kyCheckBox2);
        EXPECT_TRUE(f->kyShape1->isVisible());
        Click(f->kyCheckBox1);
        EXPECT_FALSE(f->kyShape1->isVisible());
    } else {
        EXPECT_EQ(f->kyShape1, nullptr);
    }

    // The changed mark of the fixed term bolds the date and one caption, and only their bold bit.
    f->kyCheckBox2->SetChecked(true);
    auto *bold = f->template findChild<TkyLabel *>(QString::fromLatin1(v.bold));
    auto *plain = f->template findChild<TkyLabel *>(QString::fromLatin1(v.plain));
    ASSERT_TRUE(bold && plain);
    // The caption is underlined beforehand so that the test can tell setting the bold bit from
    // replacing the whole font: the underline and the point size have to outlast the mark.
    QFont underlined = bold->font();
    underlined.setUnderline(true);
    bold->setFont(underlined);
    const QFont before = bold->font();
    f->kyCheckBox2->SetVáltozott(true);
    EXPECT_TRUE(f->kyEdit1->font().bold());
    EXPECT_TRUE(bold->font().bold());
    EXPECT_FALSE(plain->font().bold());
    EXPECT_TRUE(bold->font().underline());
    EXPECT_EQ(bold->font().pointSizeF(), before.pointSizeF());
    // Taking the mark back must clear bold on the date and the caption, and again leave the
    // underline alone.
    f->kyCheckBox2->SetVáltozott(false);
    EXPECT_FALSE(f->kyEdit1->font().bold());
    EXPECT_FALSE(bold->font().bold());
    EXPECT_TRUE(bold->font().underline());
}

} // namespace

TEST(TkySZM_mukodes_idotartama, RulesPerVariant)
{
    // The two captions swap roles between forms: the Kft variants bold kyLabel1 and leave
    // kyLabelIg plain, the others do the reverse. The flags vary independently, as the Kft is
    // linked without an underline, the Ec underlined without a link, and the Bt both.
    CheckVariant<TkySZM_mukodes_idotartama_kft>(
        {"Kft", kySZMKft, true, false, "kyLabel1", "kyLabelIg"});
    CheckVariant<TkySZM_mukodes_idotartama_egysz_kft>(
        {"one-member Kft", kySZM1szKft, true, false, "kyLabel1", "kyLabelIg"});
    CheckVariant<TkySZM_mukodes_idotartama>({"Bt", kySZMBt, true, true, "kyLabelIg", "kyLabel1"});
    CheckVariant<TkySZM_mukodes_idotartama>({"Kkt", kySZMKkt, true, true, "kyLabelIg", "kyLabel1"});
    CheckVariant<TkySZM_mukodes_idotartama_ec>(
        {"Ec", kySZMEc, false, true, "kyLabelIg", "kyLabel1"});
    CheckVariant<TkySZM_mukodes_idotartama_zrt>(
        {"Zrt", kySZMZrt, false, true, "kyLabelIg", "kyLabel1"});
    CheckVariant<TkySZM_mukodes_idotartama_zrt>(
        {"one-member Zrt", kySZM1szZrt, false, true, "kyLabelIg", "kyLabel1"});
}

TEST(TkySZM_mukodes_idotartama, AClickIntoTheDateChoosesTheFixedTermOfAPartnership)
{
    ChapterBench<TkySZM_mukodes_idotartama> bench(kySZMBt);
    bench.Bind(Duration);
    TkySZM_mukodes_idotartama *f = bench.frame;
    ASSERT_FALSE(f->kyCheckBox2->Checked());
    // Nothing is typed, so the click alone has to choose the term, write its value and show the
    // underline.
    QTest::mouseClick(f->kyEdit1, Qt::LeftButton);
    EXPECT_TRUE(f->kyCheckBox2->Checked());
    EXPECT_EQ(f->MűködésBefejezése0()->Érték->XMLNode().text(), u"határozott"_s);
    EXPECT_TRUE(f->kyShape1->isVisible());
    bench.Shot(u"bt-duration"_s);

    // A click into the Ec's date changes nothing.
    ChapterBench<TkySZM_mukodes_idotartama_ec> ec(kySZMEc);
    ec.Bind(Duration);
    QTest::mouseClick(ec.frame->kyEdit1, Qt::LeftButton);
    EXPECT_FALSE(ec.frame->kyCheckBox2->Checked());
}

// The Kft is a linked form, where typing a date chooses the fixed term and choosing the indefinite
// term empties the date. Those rules must answer only to the user: binding a model with
// "határozatlan" and a date keeps both as they were read.
TEST(TkySZM_mukodes_idotartama, OpeningAFileWithBothChangesNeither)
{
    ChapterBench<TkySZM_mukodes_idotartama_kft> bench(kySZMKft, [](TSzerződésminta *m) {
        auto *item = static_cast<TAlrovat_MűködésBefejezése *>(
            ItemAt(m->ÁltalánosAdatok->MűködésBefejezése, 0));
        Enter(item->Érték, u"határozatlan"_s);
        Enter(item->BefejezésIdeje, u"2031-01-01"_s);
    });
    bench.Bind(Duration);
    EXPECT_TRUE(bench.frame->kyCheckBox1->Checked());
    EXPECT_EQ(bench.frame->kyEdit1->text(), u"2031-01-01"_s);
    EXPECT_EQ(bench.frame->MűködésBefejezése0()->Érték->XMLNode().text(), u"határozatlan"_s);
}

} // namespace contract_ui_sections_mukodes_test
} // namespace
