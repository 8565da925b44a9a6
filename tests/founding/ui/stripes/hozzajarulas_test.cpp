/*
 * Exercises the stripes for members' contributions: money amounts, items in kind, cash with its
 * place of payment, and share counts. The tests type and click in the controls, then read the
 * model nodes, the error marks and the messages shown. Items in kind live in a container nested in
 * the contribution stripe, so adding or deleting a row must change the height of both. Marks are
 * read after an evaluation where the input has changed.
 */
#include "founding/ui/stripes/hozzajarulas.h"

#include "founding/model/namedsequence.h"
#include "founding/ui/stripes/common.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydatesimple.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyshape.h"
#include "framework/docutils.h"
#include "framework/usermessages.h"

#include "support/gui/foundingpaper.h"
#include "support/gui/typing.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {
namespace founding_ui_stripes_hozzajarulas_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;

namespace {

// Leads to the contribution of a member in a Kft paper. The money test appends a further step to
// it.
const QString kKftContribution = u"Tagok/Tag/TörzsBetét"_s;

// Presses 6 pixels from the left edge at half height, where a check box or radio button draws its
// indicator. The centre of a control wider than its caption may lie outside the part that reacts
// to the mouse.
void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    QCoreApplication::processEvents();
}

// Several passes, because handling one event may post another: a new row resizes its container,
// which in turn resizes the stripe around it. Heights are read only after this.
void flush()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A Kft member's contribution with two items in kind, the first one named.
void twoInKind(FoundingPaper &f)
{
    auto *contribution = f.As<TTörzsBetét>(kKftContribution);
    TNamedSequence *items = contribution->NemPénzbeliVagyoniHozzájárulás.get();
    // A new contribution already holds one item, so a single addition makes two. Both get a name,
    // so neither counts as empty.
    items->AddNewItemAfter(items->Item(0));
    WriteText(items->ItemAs<TNemPénzbeliVagyoniHozzájárulás>(0)->Megnevezés, u"Gépkocsi"_s);
    WriteText(items->ItemAs<TNemPénzbeliVagyoniHozzájárulás>(1)->Megnevezés, u"Szerszámok"_s);
}

} // namespace

TEST(TkyLOCommonMoneyType, TypingFillsTheWordsAndClearingEmptiesBoth)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *money = fp.AddStripe<TkyLOCommonMoneyType>(kKftContribution + u"/Összeg"_s);
    TMoneyType *amount = money->Element();
    typeText(money->kynedtOsszeg, u"1000"_s);
    EXPECT_EQ(amount->Számmal->NodeText(), u"1000"_s);
    // The expected words come from the same function the program can use, so an empty result would
    // match an empty node. The next check rules that out.
    EXPECT_EQ(amount->Betűvel->NodeText(), FillAmountInWords(u"1000"_s));
    EXPECT_FALSE(amount->Betűvel->NodeText().isEmpty());
    // Deletes the figure as a user would, by selecting it all. The words must go with it, or the
    // document would state an amount without a figure.
    money->kynedtOsszeg->selectAll();
    QTest::keyClick(money->kynedtOsszeg, Qt::Key_Delete);
    EXPECT_EQ(amount->Számmal->NodeText(), QString());
    EXPECT_EQ(amount->Betűvel->NodeText(), QString());

    // Small letters are stored as capitals and the code stops at three: "huf" followed by "X"
    // gives HUF, not HUFX.
    typeText(money->kyedtPenznem, u"huf"_s);
    typeText(money->kyedtPenznem, u"X"_s); // a fourth letter
    EXPECT_EQ(amount->Pénznem->NodeText(), u"HUF"_s);
}

TEST(TkyLOHozzajarulasTorzsBetet, AKftContributionShowsItsRowsInKindAndDeletesWithTheMembersSubject)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés, twoInKind);
    auto *stripe = fp.AddStripe<TkyLOHozzajarulasTorzsBetet>(kKftContribution);
    TkyLORepeatStripeContainer *rows = stripe->kyLORSCTorzsbetetNemPenzbeli();
    ASSERT_EQ(rows->RepeatStripes().size(), 2);
    // The checked cast proves that a Kft contribution creates the row type with an availability
    // date. The next test relies on that with a plain static_cast.
    auto *first = dynamic_cast<TkyLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal *>(
        rows->RepeatStripes()[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->kymemTorzsbetetNemPenzbeliMegnevezes->toPlainText(), u"Gépkocsi"_s);
    // Rows are stacked without a gap from the top of the container: the second begins where the
    // first ends.
    EXPECT_EQ(rows->RepeatStripes()[1]->y(), rows->RepeatStripes()[0]->height());
    EXPECT_GE(stripe->height(), rows->y() + rows->height());
    fp.Shot(u"founding-kft-contribution"_s);

    // Adding inside the nested container grows the contribution.
    const int height = stripe->height();
    QTest::mouseClick(rows->RepeatStripes()[1]->AddButton(), Qt::LeftButton);
    flush();
    ASSERT_EQ(rows->RepeatStripes().size(), 3);
    EXPECT_EQ(stripe->height(), height + rows->RepeatStripes()[2]->height());

    // A row with data asks with the container's subject; No keeps it.
    rows->SetRSWarningNaming(u"A tag nem pénzbeli vagyoni hozzájárulásának"_s);
    fp.messages.queueAnswer(idNo);
    QTest::mouseClick(rows->RepeatStripes()[0]->DeleteButton(), Qt::LeftButton);
    flush();
    ASSERT_EQ(fp.messages.shown.size(), 1);
    EXPECT_EQ(fp.messages.last().text,
              u"Figyelem!\r\n\r\nA tag nem pénzbeli vagyoni hozzájárulásának adatai törlésre "
              u"kerülnek.\r\nBiztosan tovább szeretne lépni?"_s);
    EXPECT_EQ(rows->RepeatStripes().size(), 3);
    // The empty third row goes without a question.
    QTest::mouseClick(rows->RepeatStripes()[2]->DeleteButton(), Qt::LeftButton);
    flush();
    // The count is still 1 from the earlier question, so deleting the empty row asked nothing.
    EXPECT_EQ(fp.messages.shown.size(), 1);
    EXPECT_EQ(rows->RepeatStripes().size(), 2);
    EXPECT_EQ(stripe->height(), height);
}

TEST(TkyLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal, AvailabilityMarkAndPair)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés, twoInKind);
    auto *stripe = fp.AddStripe<TkyLOHozzajarulasTorzsBetet>(kKftContribution);
    auto *row = static_cast<TkyLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal *>(
        stripe->kyLORSCTorzsbetetNemPenzbeli()->RepeatStripes()[0]);
    auto *item =
        static_cast<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *>(row->Element());
    EXPECT_TRUE(row->shpRendelkezesreBocsatasHiba->isVisible()); // neither given
    // Turning the display off hides the mark although the answer is still missing; turning it on
    // again brings the mark back for the steps below.
    fp.SetErrorsDisplayed(false);
    EXPECT_FALSE(row->shpRendelkezesreBocsatasHiba->isVisible());
    fp.SetErrorsDisplayed(true);

    click(row->kycbAlapitaskor);
    fp.Evaluate();
    EXPECT_EQ(item->RendelkezésreBocsátás->Alapításkor->NodeText(), u"true"_s);
    EXPECT_FALSE(row->shpRendelkezesreBocsatasHiba->isVisible());

    // The date is set on the control, not in the model, so this also tests the way into the
    // document. It replaces the ticked box, whose node becomes empty, not "false".
    row->kydsDatumig->SetXMLValue(u"2025-05-31"_s);
    fp.Evaluate();
    EXPECT_EQ(item->RendelkezésreBocsátás->Dátumig->NodeText(), u"2025-05-31"_s);
    EXPECT_EQ(item->RendelkezésreBocsátás->Alapításkor->NodeText(), QString());
    EXPECT_FALSE(row->kycbAlapitaskor->Checked());

    // The reverse: ticking the box removes the date, so the document never holds both answers.
    click(row->kycbAlapitaskor);
    fp.Evaluate();
    EXPECT_TRUE(row->kycbAlapitaskor->Checked());
    EXPECT_EQ(item->RendelkezésreBocsátás->Dátumig->NodeText(), QString());

    // The row is still read after this call, so unassigning may detach the controls but must leave
    // the row widget alive.
    stripe->UnassignControls();
    EXPECT_FALSE(row->shpRendelkezesreBocsatasHiba->isVisible());
}

TEST(TkyLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel, ThePlaceOfPaymentMark)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *stripe = fp.AddStripe<TkyLOHozzajarulasTorzsBetet>(kKftContribution);
    // CashPart() returns a more general type. The place of payment exists only in this variant,
    // which is the one a Kft contribution creates.
    auto *cash =
        static_cast<TkyLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel *>(stripe->CashPart());
    auto *element = static_cast<TPénzbeliVagyoniBetétBefizetésHelyével *>(cash->Element());
    ASSERT_NE(element, nullptr);
    // Whether an empty cash part is already an error depends on the element, so the expected value
    // is taken from the model and not fixed here.
    const bool required = element->Mandatory();
    EXPECT_EQ(cash->shpBefizetesHelyeHiba->isVisible(), required);
    // Once an amount is given, the place is needed even where the cash part itself is optional.
    typeText(cash->kyLOMoneyTypePenzbeliVagyoniBetet->kynedtOsszeg, u"500000"_s);
    fp.Evaluate();
    EXPECT_TRUE(cash->shpBefizetesHelyeHiba->isVisible()); // filled, no place
    click(cash->findChild<TkyRadioButton *>(u"kyrbHaziPenztar"_s));
    fp.Evaluate();
    EXPECT_EQ(element->BefizetésHelye->NodeText(), u"HáziPénztár"_s);
    EXPECT_FALSE(cash->shpBefizetesHelyeHiba->isVisible());
}

TEST(TkyLOHozzajarulasZrtVagyoniHozzajarulas, TheShareCountsGetTheirWords)
{
    FoundingPaper fp(tlotZrtAlapszabály);
    auto *stripe = fp.AddStripe<TkyLOHozzajarulasZrtVagyoniHozzajarulas>(
        u"Részvényesek/Részvényes/TörzsBetét"_s);
    TkyLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek *shares = stripe->kyLOHozzajarulasReszvenyek;
    struct Case
    {
        TkyLOCommonNumber *number;
        QString typed;
    };
    // The total is typed like the other two (10 + 5 = 15); the test doesn't expect the stripe to
    // add it up.
    const Case cases[] = {{shares->kyLOCNumPenzbeliVagyoniHjUtan, u"10"_s},
                          {shares->kyLOCNumNemPenzbeliVagyoniHjUtan, u"5"_s},
                          {shares->kyLOCNumOsszesen, u"15"_s}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        typeText(c.number->kynedtSzammal, c.typed);
        EXPECT_EQ(c.number->Element()->Számmal->NodeText(), c.typed);
        EXPECT_EQ(c.number->Element()->Betűvel->NodeText(), FillAmountInWords(c.typed));
    }
    // A new paper already offers one row for a contribution in kind, without anyone pressing the
    // add button.
    EXPECT_EQ(stripe->kyLORSCNemPenzbeli()->RepeatStripes().size(), 1);
}

TEST(TkyLOHozzajarulasVagyoniHozzajarulas, ABtMembersContributionBindsEveryTextElement)
{
    FoundingPaper fp(tlotBtTársaságiSzerződés);
    auto *stripe = fp.AddStripe<TkyLOHozzajarulasVagyoniHozzajarulas>(u"Beltagok/Tag/TörzsBetét"_s);
    // An empty list means that every text element of the contribution has a control bound to it.
    EXPECT_EQ(FoundingPaper::UnboundTextElements(stripe->Element()), QStringList());
    stripe->UnassignControls();
    // The counter-check: with the controls detached, the same function must report elements, so
    // the empty list above can't come from a search that finds nothing. Element() may be null by
    // now, in which case the element is fetched by its path.
    EXPECT_FALSE(FoundingPaper::UnboundTextElements(stripe->Element() ? stripe->Element()
                                                                      : fp.At(u"Beltagok/Tag/"
                                                                              u"TörzsBetét"_s))
                     .isEmpty());
}

} // namespace founding_ui_stripes_hozzajarulas_test
} // namespace
