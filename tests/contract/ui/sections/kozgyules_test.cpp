/*
 * Checks the general meeting chapter of a Zrt: how often the meeting is held, where, and who calls
 * it. Each test binds a fresh chapter to the component that Meeting picks, acts on it as a user
 * would by clicking options and typing, and compares the model's XML text after each step. The
 * steps build on each other within a test, since the rules concern how a new choice undoes the one
 * before it.
 */
#include "contract/ui/sections/kozgyules.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyshape.h"
#include "framework/paper/kyaddressedit.h"

#include "contract/ui/contractuitesting.h"
#include "support/gui/chapterbench.h"

#include <gtest/gtest.h>

namespace {
namespace contract_ui_sections_kozgyules_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

IkyXMLHandlerComponent *Meeting(TSzerződésminta *m)
{
    return m->CégformátólFüggőAdatok->Közgyűlés;
}

void Click(TkyCheckText *option)
{
    // The position is given because QTest would otherwise click the middle of the widget. The
    // click lands 30 pixels from the left edge and 6 below the top.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(30, 6));
}

} // namespace

TEST(TkySZM_kozgyules_zrt, FrequencyRules)
{
    ChapterBench<TkySZM_kozgyules_zrt> bench(kySZMZrt);
    bench.Bind(Meeting);
    TkySZM_kozgyules_zrt *f = bench.frame;
    TKözgyűlésPeriódus *period =
        bench.Model()->CégformátólFüggőAdatok->Közgyűlés->KözgyűlésPeriódus;
    // With no frequency chosen the element holds the group's own text.
    EXPECT_EQ(period->Érték->XMLNode().text(), u"megadott gyakorisággal"_s);
    EXPECT_EQ(bench.Model()
                  ->CégformátólFüggőAdatok->Közgyűlés->KözgyűlésHelyszíne->Érték->XMLNode()
                  .text(),
              u"megadott címre"_s);
    EXPECT_FALSE(f->kyShape1->isVisible());

    // No option is clicked here. Typing 6 must choose kyCheckText11 by itself, write the number to
    // Hónapok, put the option's text into Érték and show the line kyShape1.
    f->kyNumEdit1->setFocus();
    typeText(f->kyNumEdit1, u"6"_s);
    EXPECT_TRUE(f->kyCheckText11->Checked());
    EXPECT_EQ(period->Érték->XMLNode().text(), u"hónapi gyakorisággal"_s);
    EXPECT_EQ(period->Hónapok->XMLNode().text(), u"6"_s);
    EXPECT_TRUE(f->kyShape1->isVisible());
    bench.Shot(u"zrt-general-meeting"_s);

    // Choosing another option undoes all of that: the 6 goes from both the control and the model,
    // Érték takes the new option's text and the line is hidden.
    Click(f->kyCheckText2b);
    EXPECT_EQ(f->kyNumEdit1->text(), QString());
    EXPECT_EQ(period->Hónapok->XMLNode().text(), QString());
    EXPECT_EQ(period->Érték->XMLNode().text(), u"legalább egyszer"_s);
    EXPECT_FALSE(f->kyShape1->isVisible());

    Click(f->kyCheckText2b); // unchosen: the group's own text
    EXPECT_EQ(period->Érték->XMLNode().text(), u"megadott gyakorisággal"_s);
}

TEST(TkySZM_kozgyules_zrt, PlaceRules)
{
    ChapterBench<TkySZM_kozgyules_zrt> bench(kySZMZrt);
    bench.Bind(Meeting);
    TkySZM_kozgyules_zrt *f = bench.frame;
    TKözgyűlésHelyszíne *place =
        bench.Model()->CégformátólFüggőAdatok->Közgyűlés->KözgyűlésHelyszíne;
    // The address is written straight to the model with its fourth part left empty, so the field
    // is then told to update its memo. The assertion after it makes sure there is an address to
    // lose before the option is clicked.
    place->TagoltCím->SetTexts({u"HU"_s, u"6720"_s, u"Szeged"_s, {}, u"Fő"_s, u"tér"_s, u"1"_s});
    f->kySZM_Address_field1->UpdateMemo();
    ASSERT_FALSE(f->kySZM_Address_field1->kyMemo1->toPlainText().isEmpty());

    // The option and a given address exclude each other. Choosing the option empties each part of
    // the address, and that emptying must not count as an edit, which would uncheck the option
    // again.
    Click(f->kyCheckText3a);
    EXPECT_EQ(place->Érték->XMLNode().text(), u"székhelyére vagy telephelyére"_s);
    for (TkyParentedInputNH *part : place->TagoltCím->Parts())
        EXPECT_EQ(part->XMLNode().peekText(), QString());
    EXPECT_TRUE(f->kyCheckText3a->Checked()); // the emptied line unchecks nothing

    // Typing an address unchecks it.
    f->kySZM_Address_field1->OpenEditor();
    // The address is typed into the editor's own controls, so the editor is used only between
    // OpenEditor and CloseEditor.
    f->kySZM_Address_field1->Editor()->kyedtKozterulet->setFocus();
    typeText(f->kySZM_Address_field1->Editor()->kyedtKozterulet, u"Kossuth"_s);
    EXPECT_FALSE(f->kyCheckText3a->Checked());
    EXPECT_EQ(place->Érték->XMLNode().text(), u"megadott címre"_s);
    f->kySZM_Address_field1->CloseEditor();

    // Choosing kyCheckText12 writes "címre.", which differs from the group's own text "megadott
    // címre" that typing an address left behind.
    Click(f->kyCheckText12);
    EXPECT_EQ(place->Érték->XMLNode().text(), u"címre."_s);
    EXPECT_TRUE(f->kyShape2->isVisible());
}

TEST(TkySZM_kozgyules_zrt, OptionValuesDifferFromCaptions)
{
    ChapterBench<TkySZM_kozgyules_zrt> bench(kySZMZrt);
    bench.Bind(Meeting);
    TKözgyűlés *meeting = bench.Model()->CégformátólFüggőAdatok->Közgyűlés;
    struct Case
    {
        const char *option;
        QString value;
    };
    const Case cases[] = {{"kyCheckText1", u"a vezérigazgató"_s},
                          {"kyCheckText2", u"az igazgatóság"_s}};
    // Both clicks go to the same chapter, so the second case also shows that the new choice
    // replaces the value written by the first.
    for (const Case &c : cases) {
        Click(bench.frame->findChild<TkyCheckText *>(QString::fromLatin1(c.option)));
        EXPECT_EQ(meeting->KözgyűléstÖsszehívja->Érték->XMLNode().text(), c.value) << c.option;
    }
}

} // namespace contract_ui_sections_kozgyules_test
} // namespace
