/*
 * Checks the stripe that edits the supervisory board against real founding papers. One test walks
 * a range of paper types and lets CheckChapter bind an empty and then a filled document. The other
 * plays a user who fills, adds and deletes members, and compares widgets, model and saved XML. The
 * helpers reach a member's widgets by row index, so rows and model items have to stay in the same
 * order.
 */
#include "founding/ui/stripes/felugyelobizottsag.h"

#include "founding/model/namedsequence.h"
#include "founding/ui/loaddressinput.h"
#include "founding/ui/stripes/common.h"
#include "founding/ui/stripes/commonszemely.h"
#include "founding/ui/stripes/vezetesugyvezeto.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydatesimple.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyshape.h"
#include "framework/usermessages.h"

#include "../chapterchecks.h"
#include "support/gui/typing.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {
namespace founding_ui_stripes_felugyelobizottsag_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;
using chapterchecks::click;

namespace {

const QString kBoard = u"FelügyelőBizottság"_s;

// The cast is unchecked: i must name an existing row, and the container must hold rows of this
// type. Call it again after a deletion, because the index then names another member.
TkyLORSFelugyeloBizottsagFelugyeloBizottsagiTag *
member(TkyLOFelugyeloBizottsagFelugyeloBizottsag *s, int i)
{
    return static_cast<TkyLORSFelugyeloBizottsagFelugyeloBizottsagiTag *>(
        s->kyLORSCFelugyelobizottsagiTag->RepeatStripes().at(i));
}

TkyLOCommonSzemely *personChoice(TkyLORSFelugyeloBizottsagFelugyeloBizottsagiTag *row)
{
    return row->kyLOCommonMegbizott->kyLOCommonSzemely;
}

// Writes straight into the model and not through the widgets, so a test using it checks the way
// from document to screen. The mandate gets a type and both dates, which leaves nothing in it for
// the stripe to mark as missing.
void fillMember(TMegbízott *m, const QString &name)
{
    m->SetSzemélyTípus(sztTermészetesSzemély);
    chapterchecks::fillPerson(m->TermészetesSzemély, name, u"Győr"_s);
    WriteText(m->Megbízatás->MegbízatásTípusa, u"MegbízásiJogviszony"_s);
    WriteText(m->Megbízatás->MegbízatásIdeje->MegbízatásKezdete, u"2026-01-02"_s);
    WriteText(m->Megbízatás->MegbízatásIdeje->MegbízatásLejárta, u"2031-01-01"_s);
}

} // namespace

TEST(TkyLOFelugyeloBizottsagFelugyeloBizottsag, BindsNewAndFilledDocumentsOfEveryType)
{
    // Item 0 is there without being added: a new board already holds one member.
    auto fill = [](FoundingPaper &f) {
        fillMember(f.As<TFelügyelőBizottság>(kBoard)->FelügyelőBizottságiTag->ItemAs<TMegbízott>(0),
                   u"Kiss Anna"_s);
    };
    // The lambda returns void, as ASSERT_NE requires. A failure leaves only the lambda, before the
    // null stripe would be used.
    auto shows = [](TkyLOFelugyeloBizottsagFelugyeloBizottsag *s) {
        TkyLOCommonSzemely *choice = personChoice(member(s, 0));
        ASSERT_NE(choice->TermeszetesSzemelyStripe(), nullptr);
        EXPECT_TRUE(choice->kyrbTermeszetesSzemely()->Checked());
        EXPECT_EQ(choice->TermeszetesSzemelyStripe()->kymemNev->toPlainText(), u"Kiss Anna"_s);
        auto *mandate = member(s, 0)->kyLOCommonMegbizott->kyLOCommonMegbizatas;
        EXPECT_TRUE(mandate->kyrbMegbizasiJogviszony->Checked());
        // Compared in XML form, so the result doesn't depend on how the control displays dates.
        EXPECT_EQ(mandate->kyLOCommonMegbizatasIdeje->kydsVegDatum->GetXMLValue(), u"2031-01-01"_s);
        EXPECT_EQ(chapterchecks::Overlaps(s), "");
    };
    // A member's person choice shows only the kind chosen: an untouched member shows neither, a
    // natural person no firm.
    const QStringList untouched{u"TagoltCím"_s, u"TermészetesSzemély"_s, u"Cégmutató"_s};
    const QStringList naturalPerson{u"TagoltCím"_s, u"Cégmutató"_s};
    // Counts through the enum values, so it relies on their declaration order: a type declared
    // between these two is tested too and needs a board under kBoard.
    for (int t = tlotBtTársaságiSzerződés; t <= tlotEszVégrehajtóiIrodaAlapítóOkirat; ++t) {
        SCOPED_TRACE(t);
        chapterchecks::CheckChapter<TkyLOFelugyeloBizottsagFelugyeloBizottsag>(
            TLOType(t), kBoard, {}, {}, {}, untouched);
        chapterchecks::CheckChapter<TkyLOFelugyeloBizottsagFelugyeloBizottsag>(
            TLOType(t), kBoard, fill, shows, {}, naturalPerson);
    }
}

TEST(TkyLOFelugyeloBizottsagFelugyeloBizottsag,
     AnUntouchedBoardShowsNoMarksAndAFilledMemberGoesOnlyAfterYes)
{
    FoundingPaper fp(tlotZrtAlapszabály);
    // Switched on before anything is evaluated, so that a hidden mark below comes from the board
    // being optional and not from marks being off altogether.
    fp.SetErrorsDisplayed(true);
    auto *s = fp.AddStripe<TkyLOFelugyeloBizottsagFelugyeloBizottsag>(kBoard);
    TNamedSequence *members = s->Element()->FelügyelőBizottságiTag.get();
    // The board is optional: its one untouched member shows no marks, its name typed does.
    fp.Evaluate();
    EXPECT_FALSE(personChoice(member(s, 0))->ChoiceMark()->isVisible());
    click(personChoice(member(s, 0))->kyrbTermeszetesSzemely());
    typeText(personChoice(member(s, 0))->TermeszetesSzemelyStripe()->kymemNev, u"Kiss Anna"_s);
    fp.Evaluate();
    // Typing a name switched on the status display of this member, so the start of the mandate,
    // still empty, is now marked.
    EXPECT_TRUE(members->Item(0)->StatusDisplayEnabled());
    EXPECT_TRUE(member(s, 0)
                    ->kyLOCommonMegbizott->kyLOCommonMegbizatas->kyLOCommonMegbizatasIdeje
                    ->shpMegbizatasKezdeteHiba->isVisible());

    // A further member must be filled in or deleted: its missing choice shows at once.
    QTest::mouseClick(member(s, 0)->AddButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(members->Count(), 2);
    ASSERT_EQ(s->kyLORSCFelugyelobizottsagiTag->RepeatStripes().size(), 2);
    // Row and model item pair up by index, and the new row lies below the old one.
    EXPECT_EQ(member(s, 1)->Element(), members->Item(1));
    EXPECT_GT(member(s, 1)->y(), member(s, 0)->y());
    fp.Evaluate();
    EXPECT_TRUE(personChoice(member(s, 1))->ChoiceMark()->isVisible());
    click(personChoice(member(s, 1))->kyrbTermeszetesSzemely());
    typeText(personChoice(member(s, 1))->TermeszetesSzemelyStripe()->kymemNev, u"Nagy Béla"_s);
    EXPECT_EQ(chapterchecks::Overlaps(s), "");

    // The answer has to be queued before the click, since the question comes up while the click is
    // handled.
    fp.messages.queueAnswer(idNo);
    QTest::mouseClick(member(s, 0)->DeleteButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(fp.messages.shown.size(), 1);
    EXPECT_TRUE(fp.messages.last().text.contains(u"A felügyelőbizottsági tag"_s));
    EXPECT_EQ(members->Count(), 2);
    // No left the row in place, so the same button is pressed again. After Yes, index 0 means Nagy
    // Béla.
    fp.messages.queueAnswer(idYes);
    QTest::mouseClick(member(s, 0)->DeleteButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(members->Count(), 1);
    ASSERT_EQ(s->kyLORSCFelugyelobizottsagiTag->RepeatStripes().size(), 1);
    // The saved text shows that the deletion reached the document, and that it took the right
    // member.
    const QString saved = fp.SavedXml();
    EXPECT_FALSE(saved.contains(u"Kiss Anna"_s));
    EXPECT_TRUE(saved.contains(u"Nagy Béla"_s));
}

} // namespace founding_ui_stripes_felugyelobizottsag_test
} // namespace
