/*
 * Checks the profit sharing chapter across the forms: who is entitled to a dividend, the repeated
 * rows of shares, and the texts the options write. Profit picks the component to bind, RowAt
 * reaches a row as its concrete type, and SavedItems counts the list's items in the saved XML. The
 * tests follow a value from the control to the model, and where it matters on to the printed page
 * or the saved file, since an empty row or an empty percentage is treated differently in each.
 */
#include "contract/ui/sections/nyereseg.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyshape.h"
#include "framework/docutils.h"
#include "framework/xml/dom.h"
#include "framework/xmlreading.h"

#include "contract/ui/chapterprinting.h"
#include "contract/ui/contractuitesting.h"
#include "support/gui/chapterbench.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {
namespace contract_ui_sections_nyereseg_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

IkyXMLHandlerComponent *Profit(TSzerződésminta *m)
{
    return m->ÁltalánosAdatok->NyereségFelosztása;
}

void Click(TkyCheckText *option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(30, 6));
}

// The items of the profit list in a saved file.
int SavedItems(const QString &saved)
{
    auto dom = xml::Document::parse(saved.toUtf8(), DocumentReadOptions());
    xml::Node node = dom->documentElement();
    // Each pass goes one level deeper, from the root element to the list itself, so the order of
    // the names is the path in the file.
    for (const QString &name : {u"ÁltalánosAdatok"_s, u"NyereségFelosztása"_s, u"Felsorolás"_s})
        node = FindChildElement(node, name);
    int items = 0;
    // Only elements are counted, because text between them, such as line breaks, also appears as
    // child nodes.
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        items += child.isElement() ? 1 : 0;
    return items;
}

template<class Row>
Row *RowAt(TkyRepeatStripeContainer *container, int index)
{
    // QList::value gives a null pointer for an index out of range, and dynamic_cast gives null for
    // a row of another type. Both mistakes thus come back as null, which the caller has to check
    // before using the row.
    return dynamic_cast<Row *>(container->RepeatStripes().value(index));
}

} // namespace

TEST(TkySZM_nyereseg_felosztasa_kft, AMonthChoosesTheYearAndTheOtherOptionEmptiesIt)
{
    ChapterBench<TkySZM_nyereseg_felosztasa_kft> bench(kySZMKft);
    bench.Bind(Profit);
    TkySZM_nyereseg_felosztasa_kft *f = bench.frame;
    TOsztalékraJogosultTag *entitled =
        bench.Model()->ÁltalánosAdatok->NyereségFelosztása->OsztalékraJogosultTag;
    // Counts the lines on show by adding each bool as 0 or 1, so 3 means that three of them are
    // visible and 0 that none is.
    const auto underlined = [f] {
        int shown = 0;
        for (kyShape *line : f->Underlines)
            shown += line->isVisible();
        return shown;
    };
    EXPECT_EQ(underlined(), 0);

    // Typing the month is enough to choose the year option: kyCheckText2 becomes checked, Érték
    // takes "a tárgyév" and three underlines appear, all without a click.
    f->kyEdit1->setFocus();
    typeText(f->kyEdit1, u"május"_s);
    EXPECT_TRUE(f->kyCheckText2->Checked());
    EXPECT_EQ(entitled->Érték->XMLNode().text(), u"a tárgyév"_s);
    EXPECT_EQ(underlined(), 3);
    f->kyNumEdit1->setFocus();
    typeText(f->kyNumEdit1, u"31"_s);
    EXPECT_EQ(entitled->Nap->XMLNode().text(), u"31"_s);
    bench.Shot(u"kft-profit"_s);

    // The other option takes everything back: month and day are emptied in the controls and in the
    // model, and the underlines go. The day was typed above so that there is something to clear in
    // both fields.
    Click(f->kyCheckText1);
    EXPECT_FALSE(f->kyCheckText2->Checked());
    EXPECT_EQ(underlined(), 0);
    EXPECT_EQ(f->kyEdit1->text(), QString());
    EXPECT_EQ(f->kyNumEdit1->text(), QString());
    EXPECT_EQ(entitled->Hónap->XMLNode().text(), QString());
    EXPECT_EQ(entitled->Nap->XMLNode().text(), QString());
    EXPECT_EQ(entitled->Érték->XMLNode().text(),
              u"az osztalékfizetésről szóló döntés meghozatalának időpontjában"_s);

    // The month is taken untrimmed: a blank alone chooses the year again.
    f->kyEdit1->setFocus();
    typeText(f->kyEdit1, u" "_s);
    EXPECT_TRUE(f->kyCheckText2->Checked());

    // The changed mark of the year bolds its five companions.
    f->kyCheckText2->SetVáltozott(true);
    // The object name is added to the message because the five widgets share one check, and a
    // failure would not otherwise say which of them stayed plain.
    for (QWidget *w : QList<QWidget *>{f->kyEdit1, f->kyNumEdit1, f->kyLabelHonap,
                                       f->kyLabelNapjaig, f->kyLabelJogosult})
        EXPECT_TRUE(w->font().bold()) << w->objectName().toStdString();
}

TEST(TkySZM_nyereseg_felosztasa_kft, RowsCaptionThemselvesAndPrintThePercentOnlyWithAValue)
{
    ChapterBench<TkySZM_nyereseg_felosztasa_kft> bench(kySZMKft, [](TSzerződésminta *m) {
        auto *list = m->ÁltalánosAdatok->NyereségFelosztása->Felsorolás;
        ItemAt(list, 0)->SetMustKeep(true); // empty, and kept
        auto *second = static_cast<TAlrovat_NyereségFelosztása *>(ItemAt(list, 1));
        Enter(second->Név, u"Kiss Anna"_s);
        Enter(second->Arány, u"25"_s);
    });
    bench.Bind(Profit);
    TkyRepeatStripeContainer *rows = bench.frame->kyRepeatStripeContainer1;
    // The empty first item counts as a row of its own, so the rows are numbered 4.1. and 4.2. The
    // lookups below rely on there being two.
    ASSERT_EQ(rows->RepeatStripes().size(), 2);
    auto *first = RowAt<TkySZMRS_nyereseg_felosztasa_kft>(rows, 0);
    auto *second = RowAt<TkySZMRS_nyereseg_felosztasa_kft>(rows, 1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->kyLabel1->text(),
              u"4.1. A tagot megillető, a törzsbetét arányától eltérő részesedés:  "_s);
    EXPECT_EQ(second->kyLabel1->text(),
              u"4.2. A tagot megillető, a törzsbetét arányától eltérő részesedés:  "_s);

    // Both labels are measured on the same page. The second row, with its 25, must show ink, which
    // proves that the page and the measuring work and gives the zero of the first row its meaning.
    const QImage page = PrintedAlone(bench.frame);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(InkOf(page, bench.frame, first->kyLabel2), 0);
    EXPECT_GT(InkOf(page, bench.frame, second->kyLabel2), 0);

    // Typing a percentage into the first row makes its label print.
    first->kyEdit1->setFocus();
    // The chapter is printed again for this check, since the earlier image was taken before the
    // percentage was typed.
    typeText(first->kyEdit1, u"12.5"_s);
    EXPECT_GT(InkOf(PrintedAlone(bench.frame), bench.frame, first->kyLabel2), 0);
}

TEST(TkySZM_nyereseg_felosztasa_bt, PartnershipsAlwaysShowTwoRows)
{
    // The Bt and the Kkt have different chapter classes but the same rules, so a generic lambda
    // checks both. The model is not filled beforehand: the two rows come with an empty contract
    // and offer no delete button.
    const auto check = [](auto &bench) {
        bench.Bind(Profit);
        TkyRepeatStripeContainer *rows = bench.frame->kyRepeatStripeContainer1;
        EXPECT_EQ(rows->RepeatStripes().size(), 2);
        for (TkyRepeatStripe *row : rows->RepeatStripes())
            EXPECT_FALSE(row->DeleteButton()->isVisibleTo(row));
        // A name in the first row: the chapter is saved, with its second, empty row.
        auto *first = dynamic_cast<TkySZMRS_nyereseg_felosztasa *>(rows->RepeatStripes().first());
        first->kyMemo1->setFocus();
        typeText(first->kyMemo1, u"Bel Tag"_s);
        // Only the first row has a name, yet the file has to hold two items. The model is counted
        // as well, so that saving is shown not to drop the empty item from it.
        EXPECT_EQ(SavedItems(bench.SavedXml()), 2);
        EXPECT_EQ(bench.Model()->ÁltalánosAdatok->NyereségFelosztása->Felsorolás->AlrovatCount(),
                  2);
    };
    {
        SCOPED_TRACE("Bt");
        ChapterBench<TkySZM_nyereseg_felosztasa_bt> bench(kySZMBt);
        check(bench);
    }
    {
        SCOPED_TRACE("Kkt");
        ChapterBench<TkySZM_nyereseg_felosztasa_kkt> bench(kySZMKkt);
        check(bench);
    }
}

TEST(TkySZM_nyereseg_felosztasa, OptionValuesDifferFromCaptions)
{
    struct Case
    {
        const char *option;
        QString value;
    };
    {
        ChapterBench<TkySZM_nyereseg_felosztasa_kft> bench(kySZMKft);
        bench.Bind(Profit);
        TNyereségFelosztása *profit = bench.Model()->ÁltalánosAdatok->NyereségFelosztása;
        const Case cases[] = {{"kyCheckBox2", u"az alábbi arányban oszlik meg:"_s},
                              {"kyCheckBox1", u"a törzsbetétek arányában oszlik meg."_s}};
        // The options are clicked one after the other on the same chapter, so the second value
        // also has to replace the first.
        for (const Case &c : cases) {
            Click(bench.frame->findChild<TkyCheckText *>(QString::fromLatin1(c.option)));
            EXPECT_EQ(profit->Érték->XMLNode().text(), c.value) << c.option;
        }
        // This option belongs to another element than the two above and writes "jogosult" to
        // OsztalékelőlegHatározat.
        Click(bench.frame->kyCheckText3);
        EXPECT_EQ(profit->OsztalékelőlegHatározat->XMLNode().text(), u"jogosult"_s);
    }
    {
        ChapterBench<TkySZM_nyereseg_felosztasa_bt> bench(kySZMBt);
        bench.Bind(Profit);
        // Caption and value differ in one character here: the caption ends in a full stop, the
        // stored text in a comma. Writing the caption to the model would therefore fail the second
        // check.
        EXPECT_EQ(bench.frame->kyCheckBox1->Caption(),
                  u"a vagyoni hozzájárulásuk arányában oszlik meg."_s);
        Click(bench.frame->kyCheckBox1);
        EXPECT_EQ(bench.Model()->ÁltalánosAdatok->NyereségFelosztása->Érték->XMLNode().text(),
                  u"a vagyoni hozzájárulásuk arányában oszlik meg,"_s);
    }
    {
        ChapterBench<TkySZM_nyereseg_felosztasa_egysz_zrt> bench(kySZM1szZrt);
        bench.Bind(Profit);
        // In the one-member Zrt the option for the dividend advance is named kyCheckText1, whereas
        // in the Kft it is kyCheckText3. The element and the text written are the same.
        Click(bench.frame->findChild<TkyCheckText *>(u"kyCheckText1"_s));
        EXPECT_EQ(bench.Model()
                      ->ÁltalánosAdatok->NyereségFelosztása->OsztalékelőlegHatározat->XMLNode()
                      .text(),
                  u"jogosult"_s);
    }
}

} // namespace contract_ui_sections_nyereseg_test
} // namespace
