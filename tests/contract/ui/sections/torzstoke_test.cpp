/*
 * Types and clicks through the chapters on capital, members' contributions and share transfer, and
 * checks what follows from it: amounts in words, option values, letters and print settings. Each
 * test binds a ChapterBench to one model element, drives the controls with Retype, typeText or
 * mouse clicks, and reads the result from the model's nodes, mostly through Text. Where an edit
 * must have no side effects, Collect takes the texts of the whole template before and after it and
 * Changed compares the two. The forms have their own frames, so the same row type is tested in
 * more than one of them.
 */
#include "contract/ui/sections/reszveny.h"
#include "contract/ui/sections/torzstoke.h"

#include "contract/model/vagyon.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/printable.h"
#include "framework/docutils.h"

#include "contract/ui/contractuitesting.h"
#include "support/gui/chapterbench.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace contract_ui_sections_torzstoke_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

// Hands Bind the element as a general handler; tests that need its fields take it from the model
// again by its own type.
IkyXMLHandlerComponent *Assets(TSzerződésminta *m)
{
    return m->ÁltalánosAdatok->TársaságVagyona;
}

IkyXMLHandlerComponent *Contributions(TSzerződésminta *m)
{
    return m->ÁltalánosAdatok->TagokTörzsbetétje;
}

// Clears the field by key events, as a user would, before typing. An empty text therefore just
// leaves the field empty, which the percentage test relies on.
void Retype(TkyEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    typeText(edit, text);
}

QString Text(const TkyNodeHandler *handler)
{
    return handler->XMLNode().text();
}

// The texts of every element below node, by path, for telling which ones changed.
void Collect(const xml::Node &node, const QString &path, QMap<QString, QString> &out)
{
    // The index counts element siblings of every name, which keeps the paths unique: children A,
    // B, A become A[0], B[1] and A[2].
    int i = 0;
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        const QString here = path + u'/' + child.localName() + u'[' + QString::number(i++) + u']';
        // An element whose first child is an element is not recorded itself, so a change is
        // reported where it happened and not again for the elements around it.
        if (!child.firstChild() || !child.firstChild().isElement())
            out.insert(here, child.text());
        Collect(child, here, out);
    }
}

// Goes by the paths of after, so one that has vanished is not reported. A new path counts as
// changed only if it has text, since a missing key gives a null string and that equals an empty
// one. The result is in path order, as QMap sorts its keys.
QStringList Changed(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList changed;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key()) != it.value())
            changed << it.key();
    return changed;
}

} // namespace

// Every amount of the Kft capital fills its words: three million in words, nought as "nulla";
// the percentage sign prints only beside a percentage.
TEST(TkySZM_tarsasag_torzstokeje, AmountsFillTheirWordsAndThePercentSignFollowsItsValue)
{
    ChapterBench<TkySZM_tarsasag_torzstokeje_kft> bench(kySZMKft);
    bench.Bind(Assets);
    TkySZM_tarsasag_torzstokeje_kft *f = bench.frame;
    TTársaságVagyona *assets = bench.Model()->ÁltalánosAdatok->TársaságVagyona;
    struct Case
    {
        TkyNumEdit *number;
        TkyEdit *words;
        const TkyNodeHandler *element;
        QString typed;
        QString expected;
    };
    // Each row ties an amount field to its words field and to the element that stores the words:
    // the whole capital, the cash part and the part in kind.
    const Case cases[] = {
        {f->kyEdit1, f->kyEdit2, assets->Szövegesen, u"3000000"_s, NumberToWords(3000000)},
        {f->kyEdit3, f->kyEdit4, assets->Készpénz->Szövegesen, u"0"_s, u"nulla"_s},
        {f->kyEdit5, f->kyEdit6, assets->NemPénzbeliHozzájárulás->Szövegesen, u"250000"_s,
         NumberToWords(250000)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Retype(c.number, c.typed);
        // The words must appear on screen and in the element, without leaving the field first.
        EXPECT_EQ(c.words->text(), c.expected);
        EXPECT_EQ(Text(c.element), c.expected);
    }
    // The table takes its expected words from NumberToWords itself, so an empty result would match
    // an empty field. This rules that out.
    EXPECT_FALSE(NumberToWords(3000000).isEmpty());

    TPrintable *percent = f->kyLabelPercent->PrintSettings();
    EXPECT_FALSE(percent->Printable());
    Retype(f->kyEdit10, u"25"_s);
    EXPECT_TRUE(percent->Printable());
    EXPECT_EQ(Text(assets->NemPénzbeliHozzájárulás->TörzstőkeSzázalék), u"25"_s);
    // Emptying the field must switch the sign off again, not only leave it off at the start.
    Retype(f->kyEdit10, {});
    EXPECT_FALSE(percent->Printable());
}

// The sole trader's words carry no currency word: the caption after them says "forint".
TEST(TkySZM_tarsasag_torzstokeje_ec, TheCashWordsNameForintOnce)
{
    ChapterBench<TkySZM_tarsasag_torzstokeje_ec> bench(kySZMEc);
    bench.Bind(Assets);
    Retype(bench.frame->kyEdit3, u"500000"_s);
    // The words must equal the bare result of NumberToWords, with nothing added by the form.
    EXPECT_EQ(bench.frame->kyEdit4->text(), NumberToWords(500000));
    EXPECT_FALSE(bench.frame->kyEdit4->text().contains(u"forint"_s));
    // Adds one for each label that starts with the caption. Since the words field has no "forint",
    // this caption is what names it beside the amount.
    int forints = 0;
    for (const TkyLabel *label : bench.frame->findChildren<TkyLabel *>())
        forints += label->text().startsWith(u"forint készpénzből"_s);
    EXPECT_EQ(forints, 1);
    // The interim dividend is one of two options.
    auto *never = bench.frame->findChild<TkyCheckText *>(u"kyCheckText4"_s);
    ASSERT_TRUE(never);
    // The value stored is the option's wording, full stop included.
    QTest::mouseClick(never, Qt::LeftButton);
    EXPECT_EQ(Text(bench.Model()->ÁltalánosAdatok->TársaságVagyona->Osztalékelőleg->Érték),
              u"nem kerülhet sor."_s);
}

// A Kft member's two ways of paying exclude each other; each writes its own element.
TEST(TkySZMRS_tagok_torzsbeteje, TheCashDeskAfterTheAccountLeavesOnlyTheCashDesk)
{
    ChapterBench<TkySZM_tag_torzsbetetje_kft> bench(kySZMKft);
    bench.Bind(Contributions);
    auto *row = static_cast<TkySZMRS_tagok_torzsbeteje *>(
        bench.frame->kyRepeatStripeContainer1->RepeatStripes().at(0));
    auto *item = static_cast<TAlrovat_TagokTörzsbetétje *>(
        bench.Model()->ÁltalánosAdatok->TagokTörzsbetétje->GetAlrovat(0));
    QTest::mouseClick(row->kyCheckText1, Qt::LeftButton);
    EXPECT_EQ(Text(item->Készpénz->SzolgáltatásMódja1), u"számla"_s);
    // The two ways of paying have separate elements, so writing the second does not overwrite the
    // first. The click has to clear SzolgáltatásMódja1 as well, or the file would name both.
    QTest::mouseClick(row->kyCheckText2, Qt::LeftButton);
    EXPECT_EQ(Text(item->Készpénz->SzolgáltatásMódja1), QString());
    EXPECT_EQ(Text(item->Készpénz->SzolgáltatásMódja2), u"házipénztár"_s);
    EXPECT_FALSE(row->kyCheckText1->Checked());
}

// The non-cash contributions of a Kft member are lettered by their place: three read ba-bc,
// bd-bf, bg-bi; a lone one ba-bc. The one-member row takes two letters each.
TEST(TkySZMRS_tagok_torzsbeteje_nem_penzbeli, ContributionsAreLetteredByTheirPlace)
{
    // Makes a prepare function that gives the first member count contributions, "Gép 1" and so on.
    // It keeps count by value, because it runs after this call has returned.
    const auto items = [](int count) {
        return [count](TSzerződésminta *m) {
            auto *member = static_cast<TAlrovat_TagokTörzsbetétje *>(
                ItemAt(m->ÁltalánosAdatok->TagokTörzsbetétje, 0));
            for (int i = 0; i < count; ++i)
                Enter(static_cast<TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás *>(
                          ItemAt(member->NemPénzbeliHozzájárulás, i))
                          ->Megnevezés,
                      u"Gép %1"_s.arg(i + 1));
        };
    };
    // Generic, as the two forms have different bench types. Goes through the contributions of the
    // first member's row and gives one string for each, its letters joined by commas.
    const auto letters = [](auto &bench) {
        auto *row = static_cast<TkySZMRS_tagok_torzsbeteje *>(
            bench.frame->kyRepeatStripeContainer1->RepeatStripes().at(0));
        QStringList all;
        for (TkyRepeatStripe *inKind : row->kyRepeatStripeContainer1->RepeatStripes())
            all << static_cast<TkySZMRS_tagok_torzsbeteje_nem_penzbeli *>(inKind)->Letters().join(
                u',');
        return all;
    };
    {
        ChapterBench<TkySZM_tag_torzsbetetje_kft> three(kySZMKft, items(3));
        three.Bind(Contributions);
        // Each row goes on where the one before it stopped: with three letters apiece, the second
        // starts at d and the third at g.
        EXPECT_EQ(letters(three), (QStringList{u"a,b,c"_s, u"d,e,f"_s, u"g,h,i"_s}));
        auto *row = static_cast<TkySZMRS_tagok_torzsbeteje *>(
            three.frame->kyRepeatStripeContainer1->RepeatStripes().at(0));
        auto *second = row->kyRepeatStripeContainer1->RepeatStripes().at(1);
        // Letters() gives the bare letter and the caption puts a "b" before it, so the second
        // row's d reads "bd)" and its f reads "bf)".
        EXPECT_EQ(second->findChild<TkyLabel *>(u"kyLabelName"_s)->text(), u"bd) megnevezése "_s);
        EXPECT_EQ(second->findChild<TkyLabel *>(u"kyLabelWhen"_s)->text(),
                  u"bf) A tag a nem pénzbeli vagyoni hozzájárulást "_s);
    }
    {
        ChapterBench<TkySZM_tag_torzsbetetje_kft> one(kySZMKft, items(1));
        one.Bind(Contributions);
        EXPECT_EQ(letters(one), QStringList{u"a,b,c"_s});
    }
    ChapterBench<TkySZM_tag_torzsbetetje_egysz_kft> founder(kySZM1szKft, items(2));
    founder.Bind(Contributions);
    // With two letters to a row, the second contribution starts at c instead of d.
    EXPECT_EQ(letters(founder), (QStringList{u"a,b"_s, u"c,d"_s}));
}

// The one-member Kft's cash amount writes its own element and nothing else of the template.
TEST(TkySZMRS_tagok_torzsbeteje, TheFoundersCashAmountWritesOnlyItsElement)
{
    ChapterBench<TkySZM_tag_torzsbetetje_egysz_kft> bench(kySZM1szKft);
    bench.Bind(Contributions);
    EXPECT_EQ(bench.frame->kyRepeatStripeContainer1->RepeatStripes().size(), 1);
    auto *row = static_cast<TkySZMRS_tagok_torzsbeteje *>(
        bench.frame->kyRepeatStripeContainer1->RepeatStripes().at(0));
    // Refers to the live tree, so the second Collect sees the edit, while the first map keeps the
    // old texts.
    const xml::Node root = bench.Model()->XMLNode();
    QMap<QString, QString> before;
    Collect(root, {}, before);
    Retype(row->kyEdit4, u"1200"_s);
    QMap<QString, QString> after;
    Collect(root, {}, after);
    const QStringList changed = Changed(before, after);
    // The amount and its words, nothing else.
    ASSERT_EQ(changed.size(), 2) << changed.join(u' ').toStdString();
    // Both indexes rely on the ASSERT above, which ends the test unless exactly two paths changed.
    EXPECT_TRUE(changed[0].contains(u"Készpénz"_s) && changed[1].contains(u"Készpénz"_s));
    auto *item = static_cast<TAlrovat_TagokTörzsbetétje *>(
        bench.Model()->ÁltalánosAdatok->TagokTörzsbetétje->GetAlrovat(0));
    EXPECT_EQ(Text(item->Készpénz->Összeg), u"1200"_s);
    // The time of payment belongs to the same item and must stay empty when an amount is typed.
    EXPECT_EQ(Text(item->RendelkezésreBocsátásIdeje), QString());
}

// The share transfer writes the option's value and the reasons.
TEST(TkySZM_reszveny_atruhazasanak_korlatozasa, OptionsAndReasonsReachTheirElements)
{
    ChapterBench<TkySZM_reszveny_atruhazasanak_korlatozasa> bench(kySZMZrt);
    bench.Bind([](TSzerződésminta *m) { return m->CégformátólFüggőAdatok->RészvényÁtruházás; });
    auto *consent = bench.frame->findChild<TkyCheckText *>(u"kyCheckBox2"_s);
    QTest::mouseClick(consent, Qt::LeftButton);
    TRészvényÁtruházás *transfer = bench.Model()->CégformátólFüggőAdatok->RészvényÁtruházás;
    // Choosing consent marks the transfer as restricted: Korlátozás gets the plain value "igen".
    EXPECT_EQ(transfer->Korlátozás->XMLNode().text(), u"igen"_s);
    // The memo takes the focus first, so that the typed text arrives as a user's would.
    bench.frame->kyMemo1->setFocus();
    typeText(bench.frame->kyMemo1, u"Versenytárs"_s);
    EXPECT_EQ(transfer->MegtagadásOka->XMLNode().text(), u"Versenytárs"_s);
}

} // namespace contract_ui_sections_torzstoke_test
} // namespace
