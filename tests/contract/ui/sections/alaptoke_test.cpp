/*
 * Drives the share capital chapters of the two Zrt forms by keys and mouse clicks and checks what
 * reaches the contract's XML. A test makes a bench for one frame and company form, binds the frame
 * to a part of the model, acts on the frame's controls, then reads the model's nodes and the
 * widgets' state. The small helpers come first: Assets names the node to bind, Retype and Click
 * act on a control, Text reads the stored value. Bind has to come before the typing and clicking,
 * because the edits are expected to arrive in the bound model.
 */
#include "contract/ui/sections/alaptoke.h"

#include "contract/model/vagyon.h"
#include "contract/ui/szmaddress.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyshape.h"
#include "framework/docutils.h"
#include "framework/kydocument.h"

#include "framework/usermessages.h"

#include "contract/ui/contractuitesting.h"
#include "support/gui/chapterbench.h"
#include "support/gui/pickertesting.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {
namespace contract_ui_sections_alaptoke_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

// The node three of the tests bind their frame to. It is looked up from the model passed in, so a
// second bench gets the node of its own document.
IkyXMLHandlerComponent *Assets(TSzerződésminta *m)
{
    return m->ÁltalánosAdatok->TársaságVagyona;
}

// Replaces the whole value with real key events, so the control's own handling runs. Without the
// select and Backspace the new digits would join the old ones: 500 typed over 1200 could end as
// 1200500.
void Retype(TkyEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    typeText(edit, text);
}

// Reads the XML node and not the control, so an expectation holds only if the edit reached the
// document.
QString Text(const TkyNodeHandler *handler)
{
    return handler->XMLNode().text();
}

// QTest clicks the centre when given no point. This one presses 4 pixels from the left edge at
// half height, so a widget 20 high is hit at (4, 10) whatever its width.
void Click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
}

// Finds the label by its text, counting in the order findChildren returns them. Null when there
// are not enough matches, so callers check it first.
TkyLabel *LabelWithText(QWidget *parent, const QString &text, int index = 0)
{
    int seen = 0;
    // The count rises only for labels whose text matches, as the second half of the condition is
    // skipped otherwise. With index 1 the first match compares 0 and moves on, the second compares
    // 1 and is returned.
    for (TkyLabel *label : parent->findChildren<TkyLabel *>())
        if (label->text() == text && seen++ == index)
            return label;
    return nullptr;
}

} // namespace

// The Zrt's amounts fill their words; the issue value's b) is chosen by typing its amount and
// underlined while chosen, a) empties amount and words again.
TEST(TkySZM_tarsasag_alaptokeje_zrt, AmountsFillWordsAndTheIssueValueFollowsItsAmount)
{
    ChapterBench<TkySZM_tarsasag_alaptokeje_zrt> bench(kySZMZrt);
    bench.Bind(Assets);
    TkySZM_tarsasag_alaptokeje_zrt *f = bench.frame;
    TTársaságVagyona *assets = bench.Model()->ÁltalánosAdatok->TársaságVagyona;

    Retype(f->kyNumEdit1, u"3000000"_s);
    EXPECT_EQ(Text(assets->Összeg), u"3000000"_s);
    EXPECT_EQ(Text(assets->Szövegesen), u"hárommillió"_s);
    // Zero counts as an amount and has its word; it is not treated as an empty field.
    Retype(f->kyNumEdit2, u"0"_s);
    EXPECT_EQ(Text(assets->Készpénz->Szövegesen), u"nulla"_s);
    Retype(f->kyNumEdit4, u"1000"_s);
    EXPECT_EQ(Text(assets->NemPénzbeliHozzájárulás->Szövegesen), u"egyezer"_s);

    // Hidden before anything is typed, so its showing further down can only come from the typed
    // amount.
    EXPECT_FALSE(f->kyShape1->isVisible());
    // Nothing clicks b) here: the amount alone has to check it and store its letter.
    Retype(f->kyNumEdit8, u"1200"_s);
    EXPECT_TRUE(f->kyCheckText10->Checked());
    EXPECT_EQ(Text(assets->Részvények->KibocsátásiÉrtéke), u"b"_s);
    EXPECT_EQ(Text(assets->Részvények->KibocsátásiÉrtékeSzövegesen), FillAmountInWords(u"1200"_s));
    EXPECT_TRUE(f->kyShape1->isVisible());

    Click(f->kyCheckText9);
    EXPECT_EQ(Text(assets->Részvények->KibocsátásiÉrtéke),
              u"megegyezik a részvények névértékével."_s);
    EXPECT_EQ(Text(assets->Részvények->KibocsátásiÉrtékeÖsszeg), QString());
    EXPECT_EQ(Text(assets->Részvények->KibocsátásiÉrtékeSzövegesen), QString());
    EXPECT_FALSE(f->kyShape1->isVisible());
    bench.Shot(u"szm-zrt-alaptoke"_s);
}

// "(i)" and "(ii)" toggle the option after them, in the cash and in the non-cash part alike.
TEST(TkySZM_tarsasag_alaptokeje, TheRomanNumeralsToggleTheirOptions)
{
    ChapterBench<TkySZM_tarsasag_alaptokeje_zrt> bench(kySZMZrt);
    bench.Bind(Assets);
    TTársaságVagyona *assets = bench.Model()->ÁltalánosAdatok->TársaságVagyona;
    struct Case
    {
        const char *what;
        QString caption;
        // Both parts have labels with the same captions, so the text alone can't tell them apart.
        int index; // 0 the cash part's, 1 the non-cash part's
        TkyParentedInputNH *element;
        QString value;
    };
    const Case cases[] = {
        {"cash (i)", u"(i)"_s, 0, assets->Készpénz->RészvényÉrtékTípus, u"névértékének"_s},
        {"non-cash (ii)", u"(ii)"_s, 1, assets->NemPénzbeliHozzájárulás->RészvényÉrtékTípus,
         u"kibocsátási értékének."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TkyLabel *numeral = LabelWithText(bench.frame, c.caption, c.index);
        ASSERT_TRUE(numeral);
        QTest::mouseClick(numeral, Qt::LeftButton);
        EXPECT_EQ(Text(c.element), c.value);
        // The second click on the same numeral takes the choice back and leaves the element empty.
        QTest::mouseClick(numeral, Qt::LeftButton);
        EXPECT_EQ(Text(c.element), QString());
    }
}

// The auditor firm comes from the firm picker: name, the registration number as the picker's
// boxes hold it, and the seat.
TEST(TkySZM_tarsasag_alaptokeje_zrt, TheAuditorPickerFillsNameNumberAndSeat)
{
    MemoryClientBase clients(
        FirmXml(u"Revizor Kft."_s, AddressXml(u"HU"_s, u"1051"_s, u"Budapest"_s, u"Fő"_s, u"1"_s)));
    ChapterBench<TkySZM_tarsasag_alaptokeje_zrt> bench(kySZMZrt);
    bench.Bind(Assets);
    // Set up before the click, since a modal dialog holds up the click that opens it until it is
    // closed.
    ScriptedModal modal([](QDialog &dialog) { return PickFirm(dialog, 1, u"Revizor Kft."_s); });
    QTest::mouseClick(bench.frame->Button1, Qt::LeftButton);
    ASSERT_EQ(modal.runs, 1);
    TCégAzonosító *firm =
        bench.Model()->ÁltalánosAdatok->TársaságVagyona->Könyvvizsgáló->Cégmutató->CégAzonosító;
    EXPECT_EQ(Text(firm->Név), u"Revizor Kft."_s);
    EXPECT_EQ(Text(firm->Cégjegyzékszám), u"0109123456"_s);
    EXPECT_EQ(firm->TagoltCím->Hely->XMLNode().peekText(), u"Budapest"_s);
    EXPECT_TRUE(bench.frame->kySZM_Address_field1->kyMemo1->toPlainText().contains(u"Budapest"_s));
}

// The one-member Zrt: an issue amount deselects a) and leaves its element empty; its two options
// whose stored values differ from their captions write those values, and a file holding them
// opens with them chosen and unmodified.
TEST(TkySZM_tarsasag_alaptokeje_egysz_zrt, IssueAmountAndTheStoredValuesOfItsOptions)
{
    {
        ChapterBench<TkySZM_tarsasag_alaptokeje_egysz_zrt> bench(kySZM1szZrt);
        bench.Bind(Assets);
        TkySZM_tarsasag_alaptokeje_egysz_zrt *f = bench.frame;
        TTársaságVagyona *assets = bench.Model()->ÁltalánosAdatok->TársaságVagyona;
        Click(f->kyCheckText9);
        EXPECT_EQ(Text(assets->Részvények->KibocsátásiÉrtéke), u"nyomdai úton történik."_s);
        Retype(f->kyNumEdit8, u"500"_s);
        EXPECT_FALSE(f->kyCheckText9->Checked());
        // Unlike the Zrt above, where an amount stores "b", here it leaves this element empty and
        // only the amount is stored.
        EXPECT_EQ(Text(assets->Részvények->KibocsátásiÉrtéke), QString());
        EXPECT_EQ(Text(assets->Részvények->KibocsátásiÉrtékeÖsszeg), u"500"_s);
        Click(f->kyCheckText9);
        EXPECT_EQ(Text(assets->Részvények->KibocsátásiÉrtékeÖsszeg), QString());

        auto *none = f->findChild<TkyCheckText *>(u"kyCheckText6"_s);
        ASSERT_TRUE(none);
        Click(none);
        EXPECT_EQ(Text(assets->KönyvvizsgálóIgénybevétel), u"igénybe vettek"_s);
        // The rest of the cash and the non-cash items reach their elements.
        Retype(f->kyEdit7, u"2027.01.31."_s);
        EXPECT_EQ(Text(assets->FennmaradóBefizetésHatáridő), u"2027.01.31."_s);
        auto *row = static_cast<TkySZMRS_tarsasag_alaptokeje_egysz_zrt *>(
            f->kyRepeatStripeContainer1->RepeatStripes().at(0));
        Retype(row->kyEdit1, u"gép"_s);
        EXPECT_EQ(Text(assets->NemPénzbeliHozzájárulás->Felsorolás->GetAlrovat(0)->Megnevezés),
                  u"gép"_s);
        bench.Shot(u"szm-egysz-zrt-alaptoke"_s);
    }

    // The values are entered in the model and not through the controls, so the checks below see
    // what binding alone does. Two elements hold the same text, and each has to choose its own
    // option.
    ChapterBench<TkySZM_tarsasag_alaptokeje_egysz_zrt> bench(kySZM1szZrt, [](TSzerződésminta *m) {
        TTársaságVagyona *assets = m->ÁltalánosAdatok->TársaságVagyona;
        Enter(assets->KönyvvizsgálóIgénybevétel, u"igénybe vettek"_s);
        Enter(assets->Részvények->KibocsátásiÉrtéke, u"nyomdai úton történik."_s);
        Enter(assets->Részvények->ElőállításánakMódja, u"nyomdai úton történik."_s);
    });
    bench.Bind(Assets);
    EXPECT_TRUE(bench.frame->findChild<TkyCheckText *>(u"kyCheckText6"_s)->Checked());
    EXPECT_TRUE(bench.frame->kyCheckText9->Checked());
    EXPECT_TRUE(bench.frame->findChild<TkyCheckText *>(u"kyCheckText7"_s)->Checked());
    // Showing stored values must not write them back, or merely opening a file would mark it as
    // changed.
    EXPECT_FALSE(bench.document.IsDocumentModified());
}

// The distribution of the shares: a list of one shareholder shows two rows; the closing point
// follows the last row, also after one is deleted; the row's elements are reached.
TEST(TkySZM_reszvenyek_megoszlasa_zrt, TheClosingPointFollowsTheLastShareholder)
{
    ChapterBench<TkySZM_reszvenyek_megoszlasa_zrt> bench(kySZMZrt, [](TSzerződésminta *m) {
        auto *item = static_cast<TAlrovat_TagokTörzsbetétje *>(
            ItemAt(m->ÁltalánosAdatok->TagokTörzsbetétje, 0));
        Enter(item->Összeg, u"5000000"_s);
    });
    // Bound to the whole model, because the chapter also writes the deadline under
    // CégformátólFüggőAdatok, outside the list's branch.
    bench.Bind([](TSzerződésminta *m) -> IkyXMLHandlerComponent * { return m; });
    TkySZM_reszvenyek_megoszlasa_zrt *f = bench.frame;
    TkyRepeatStripeContainer *rows = f->kyRepeatStripeContainer1;
    ASSERT_EQ(rows->RepeatStripes().size(), 2);
    // The second row is a real item in the model too, though only one was entered.
    EXPECT_EQ(bench.Model()->ÁltalánosAdatok->TagokTörzsbetétje->AlrovatCount(), 2);
    // The closing number is one past the last row's: two rows take 6.1 and 6.2, so it is 6.3, and
    // a third row moves it to 6.4.
    EXPECT_EQ(f->kyLabelClosing->text(), u"6.3."_s);
    auto *first = static_cast<TkySZMRS_reszvenyek_megoszlasa_zrt *>(rows->RepeatStripes().at(0));
    EXPECT_EQ(first->kyLabel1->text(), u"6.1."_s);
    EXPECT_EQ(first->kyNumEdit1->text(), u"5000000"_s);
    // With just two rows the first offers no delete; the deletion below comes after a third is
    // added.
    EXPECT_FALSE(first->DeleteButton()->isVisibleTo(first));

    QTest::mouseClick(rows->RepeatStripes().at(1)->AddButton(), Qt::LeftButton);
    ASSERT_EQ(rows->RepeatStripes().size(), 3);
    EXPECT_EQ(f->kyLabelClosing->text(), u"6.4."_s);
    auto *third = static_cast<TkySZMRS_reszvenyek_megoszlasa_zrt *>(rows->RepeatStripes().at(2));
    EXPECT_EQ(third->kyLabel1->text(), u"6.3."_s);
    Retype(third->kyNumEdit5, u"12"_s);
    // Index 2 is the new row's item: rows and model items have to keep the same order.
    auto *item = static_cast<TAlrovat_TagokTörzsbetétje *>(
        bench.Model()->ÁltalánosAdatok->TagokTörzsbetétje->GetAlrovat(2));
    EXPECT_EQ(Text(item->RészvényekSzáma->Összesen), u"12"_s);

    // Counted beforehand, so the check after the delete sees exactly one new question whatever was
    // shown earlier.
    const qsizetype asked = bench.messages.shown.size();
    bench.messages.queueAnswer(idYes); // the row holds data: the user agrees to its going
    QTest::mouseClick(rows->RepeatStripes().at(0)->DeleteButton(), Qt::LeftButton);
    // Lets pending events run before the rows are counted again.
    QCoreApplication::processEvents();
    EXPECT_EQ(bench.messages.shown.size(), asked + 1);
    EXPECT_EQ(rows->RepeatStripes().size(), 2);
    EXPECT_EQ(f->kyLabelClosing->text(), u"6.3."_s);

    Retype(f->kyEdit1, u"2027.06.30."_s);
    EXPECT_EQ(
        Text(bench.Model()->CégformátólFüggőAdatok->TörzsbetétekHatárideje->PénzbeliHozzájárulás),
        u"2027.06.30."_s);
    bench.Shot(u"szm-zrt-megoszlas"_s);
}

} // namespace contract_ui_sections_alaptoke_test
} // namespace
