/*
 * Tests the closing chapter of several company forms: the choice of where notices are published,
 * the countersignature, the sole trader's name under the contract and the signature lines of a Bt.
 * Bind serves the bench's own frame; further parts, such as the signature lines or a second frame,
 * are given their node handler by hand and then have AssignControls called. Layout and print
 * checks come after the paper has been aligned, and they measure ink on an image of the frame.
 */
#include "contract/ui/sections/zaro.h"

#include "contract/model/tagok.h"
#include "contract/ui/sections/alairo.h"
#include "contract/ui/sections/tagok.h"
#include "contract/ui/szmnevcim.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"

#include "contract/ui/contractuitesting.h"
#include "support/gui/chapterbench.h"
#include "support/gui/printing.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {
namespace contract_ui_sections_zaro_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

IkyXMLHandlerComponent *Closing(TSzerződésminta *m)
{
    return m->ÁltalánosAdatok->ZáróRendelkezések;
}

// Clicks an option of a frame by its object name, as the user does.
void ClickOption(QWidget *frame, const char *name)
{
    auto *option = frame->findChild<TkyCheckText *>(QString::fromLatin1(name));
    // A failed ASSERT leaves just this helper, which therefore has to return void; the calling
    // test goes on.
    ASSERT_NE(option, nullptr) << name;
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(30, 6));
}

} // namespace

TEST(ClosingOptions, TheClickedOptionWritesItsOwnValue)
{
    // Generic, because the benches are of different types for the two company forms. It also binds
    // the frame, so the second click on the Kft frame goes through ClickOption directly.
    const auto publication = [](auto &bench, const char *option) {
        bench.Bind(Closing);
        ClickOption(bench.frame, option);
        return bench.Model()
            ->ÁltalánosAdatok->ZáróRendelkezések->KözzétételMódja->Érték->XMLNode()
            .text();
    };
    {
        ChapterBench<TkySZM_egyeb_rendelkezesek_kft> kft(kySZMKft);
        EXPECT_EQ(publication(kft, "kyCheckBox1"), u"a Cégközlönyben"_s);
        // The caption is a longer phrase than the value: "tesz eleget." is shown but not stored.
        EXPECT_EQ(kft.frame->findChild<TkyCheckText *>(u"kyCheckBox1"_s)->Caption(),
                  u"a Cégközlönyben tesz eleget. "_s);
        ClickOption(kft.frame, "kyCheckBox2");
        EXPECT_EQ(kft.Model()
                      ->ÁltalánosAdatok->ZáróRendelkezések->KözzétételMódja->Érték->XMLNode()
                      .text(),
                  u"a társaság honlapján"_s);
    }
    ChapterBench<TkySZM_zaro_rendelkezesek_zrt> zrt(kySZMZrt);
    EXPECT_EQ(publication(zrt, "kyCheckBox2"), u"a társaság honlapján"_s);
    // Here the stored value has the article "a" that this caption lacks.
    EXPECT_EQ(zrt.frame->findChild<TkyCheckText *>(u"kyCheckBox2"_s)->Caption(),
              u"társaság honlapján"_s);
}

TEST(TkySZM_egyeb_rendelkezesek_kft, TheCountersignatureIsStoredInBase64)
{
    ChapterBench<TkySZM_egyeb_rendelkezesek_kft> bench(kySZMKft);
    bench.Bind(Closing);
    TEllenjegyezte *countersignature =
        bench.Model()->ÁltalánosAdatok->ZáróRendelkezések->Ellenjegyezte;
    // The comparison with encoded text below makes sense only while this element encodes its text.
    ASSERT_TRUE(countersignature->Base64EncodeText());
    bench.frame->kyMemo1->setFocus();
    typeText(bench.frame->kyMemo1, u"Dr. Ügyvéd"_s);
    // In this code page the ten characters are ten bytes, with Ü as DC and é as E9. Three groups
    // of three bytes give twelve characters, and the last byte, 64 for "d", gives "ZA==". In UTF-8
    // the two accented letters would take two bytes each and the result would differ.
    EXPECT_EQ(countersignature->XMLNode().text(), u"RHIuINxneXbpZA=="_s); // code page 1250
    EXPECT_EQ(bench.frame->kyMemo1->toPlainText(), u"Dr. Ügyvéd"_s);
    // Bound again, the memo shows the decoded text.
    bench.frame->UnassignControls();
    // The memo is emptied after it has been unassigned, so the text seen after the next Bind has
    // to come from the node and not from what was left in the control.
    bench.frame->kyMemo1->SetText({});
    bench.Bind(Closing);
    EXPECT_EQ(bench.frame->kyMemo1->toPlainText(), u"Dr. Ügyvéd"_s);
}

TEST(TkySZM_egyeb_rendelkezesek_egysz_ec, TheSignatureFollowsTheSoleTradersName)
{
    ChapterBench<TkySZM_tag_adatai_ec> bench(kySZMEc);
    auto *closing = new TkySZM_egyeb_rendelkezesek_egysz_ec(&bench.window);
    bench.paper->AddStripe(closing);
    // The bench binds the member data frame, so this second frame on the same paper gets its
    // element by hand, before its controls are assigned.
    closing->SetNodeHandler(bench.Model()->ÁltalánosAdatok->ZáróRendelkezések);
    closing->AssignControls();
    bench.Bind([](TSzerződésminta *m) { return m->CégformátólFüggőAdatok->EcTagAdatai; });
    // Set before the callback below is installed, so the element is in place when the first key is
    // typed.
    closing->EcTagAdatai = bench.Model()->CégformátólFüggőAdatok->EcTagAdatai;
    bench.frame->SetTagChange([closing](QObject *sender) { closing->UpdateName(sender); });

    TkyEdit *name = bench.frame->kySZM_nev_an_cim1->kyEdit1;
    name->setFocus();
    const TkyNodeHandler *név = closing->EcTagAdatai->TermészetesSzemély->Személymutató->Név;
    QString typed;
    // Typed one character at a time, because the label has to keep up with every key and not just
    // with the finished name.
    for (const QChar ch : u"Kis Ede "_s) {
        typeText(name, QString(ch));
        typed += ch;
        EXPECT_EQ(closing->kyLabel12->text(), név->XMLNode().text());
        // The comparison ignores a trailing space: after "Kis " it asks for a label that starts
        // with "Kis".
        EXPECT_TRUE(closing->kyLabel12->text().startsWith(typed.trimmed()));
    }
    // The sole trader's other data reach the model through the frame bound with its element.
    typeText(bench.frame->kyEdit1, u"EV-1"_s);
    EXPECT_EQ(closing->EcTagAdatai->EgyéniVállalkozóiNyilvántartásiSzáma->XMLNode().text(),
              u"EV-1"_s);
}

TEST(TkySZM_zaro_rendelkezesek_bt, PrintsSignatureLinesAndNamesButNoButtons)
{
    const auto members = [](TSzerződésminta *m) {
        auto *partner = static_cast<TAlrovat_BetétiTársaságBeltagja *>(
            ItemAt(m->CégformátólFüggőAdatok->BetétiTársaságBeltagja, 0));
        Enter(partner->TermészetesSzemély->Személymutató->Név, u"Bel Béla"_s);
    };
    ChapterBench<TkySZM_zaro_rendelkezesek_bt> bench(kySZMBt, members);
    bench.Bind(Closing);
    TkySZM_Alairo *lines = bench.frame->kySZM_Alairo1;
    // The signature lines take their names from the partners, which lie in the part that depends
    // on the company form, not in the closing element the frame is bound to.
    lines->SetNodeHandler(bench.Model()->CégformátólFüggőAdatok);
    lines->AssignControls();
    lines->UpdateChildren();
    bench.paper->AlignPaper();
    // One partner was entered but two lines are expected, the second without a name.
    ASSERT_EQ(lines->Names(), (QStringList{u"Bel Béla"_s, QString()}));

    const QImage page = [&] {
        QImage image = blankPage(bench.frame->size());
        QPainter painter(&image);
        // Printed at offset 0, 0 onto an image of the frame's size, so a widget's position within
        // the frame is also its place on the page.
        bench.frame->DoPrintTo(&painter, 0, 0);
        return image;
    }();
    auto *first = static_cast<TkySZMRS_egyeb_rendelkezesek_alairo *>(
        lines->kyRepeatStripeContainer1->RepeatStripes().at(0));
    const QRect name(first->kyLabel2->mapTo(bench.frame, QPoint(0, 0)), first->kyLabel2->size());
    EXPECT_GT(inkIn(page, name), 0);
    auto *dots = first->findChild<TkyLabel *>(u"kyLabel1"_s);
    EXPECT_GT(inkIn(page, QRect(dots->mapTo(bench.frame, QPoint(0, 0)), dots->size())), 0);
    const QRect button(first->AddButton()->mapTo(bench.frame, QPoint(0, 0)),
                       first->AddButton()->size());
    // The add button lies within the printed area and still must leave no ink.
    EXPECT_EQ(inkIn(page, button), 0);
    bench.Shot(u"closing-bt"_s);
}

// A firm member's line names the firm and its representative in full: the name wraps to the
// line's width and the row grows with it, on screen and on paper; the next line starts below.
TEST(TkySZM_zaro_rendelkezesek_bt, AFirmMembersLongNameIsShownAndPrintedWhole)
{
    const QString firm = u"Nagyon Hosszú Nevű Befektetési és Vagyonkezelő Korlátolt "
                         u"Felelősségű Társaság"_s;
    const QString representative = u"Dr. Képviselő Kornélia Mária"_s;
    // The names are captured by reference, so they have to be declared before the bench that uses
    // this callback.
    const auto members = [&](TSzerződésminta *m) {
        auto *partner = static_cast<TAlrovat_BetétiTársaságBeltagja *>(
            ItemAt(m->CégformátólFüggőAdatok->BetétiTársaságBeltagja, 0));
        TCégAzonosító *id = partner->Cégmutató->CégAzonosító;
        Enter(id->Név, firm);
        Enter(static_cast<TKépviselőAdatai *>(ItemAt(id->KépviseletreJogosultak, 0))->Név,
              representative);
    };
    ChapterBench<TkySZM_zaro_rendelkezesek_bt> bench(kySZMBt, members);
    bench.Bind(Closing);
    TkySZM_Alairo *lines = bench.frame->kySZM_Alairo1;
    lines->SetNodeHandler(bench.Model()->CégformátólFüggőAdatok);
    lines->AssignControls();
    lines->UpdateChildren();
    bench.paper->AlignPaper();
    // The firm comes first and the representative last, joined by "képviseletében"; no role was
    // entered, and none is expected.
    const QString whole = firm + u" képviseletében "_s + representative;
    ASSERT_EQ(lines->Names().value(0), whole);

    const auto rows = lines->kyRepeatStripeContainer1->RepeatStripes();
    ASSERT_EQ(rows.size(), 2);
    auto *first = static_cast<TkySZMRS_egyeb_rendelkezesek_alairo *>(rows.at(0));
    TkyLabel *name = first->kyLabel2;
    // The label has to be at least as high as its wrapped text needs at the present width, or the
    // end of the name would be cut off.
    EXPECT_GE(name->height(), name->heightForWidth(name->width()));
    EXPECT_GT(name->height(), 2 * name->fontMetrics().height()); // more than one line
    // bottom() is the last pixel row inside a rectangle, and the last one of a row with height 40
    // is 39. A label at y 10 may thus be 30 high at most. The same reckoning puts the next row at
    // bottom() + 1 or lower.
    EXPECT_LE(name->geometry().bottom(), first->height() - 1);
    EXPECT_GE(rows.at(1)->y(), first->geometry().bottom() + 1);
    EXPECT_LE(lines->kyRepeatStripeContainer1->geometry().bottom(), lines->height() - 1);

    const QImage page = [&] {
        QImage image = blankPage(bench.frame->size());
        QPainter painter(&image);
        bench.frame->DoPrintTo(&painter, 0, 0);
        return image;
    }();
    // The name's last line is printed too.
    const QPoint at = name->mapTo(bench.frame, QPoint(0, 0));
    const int lineHeight = name->fontMetrics().height();
    // The strip is the lowest text line of the label: with a height of 45 and lines of 15 it
    // starts 30 below the top. Ink higher up would not show that the end of the name was printed.
    EXPECT_GT(
        inkIn(page, QRect(at.x(), at.y() + name->height() - lineHeight, name->width(), lineHeight)),
        0);
    bench.Shot(u"closing-bt-firm"_s);
}

} // namespace contract_ui_sections_zaro_test
} // namespace
