/*
 * Checks the members' chapters of the company types: partners, shareholders, founders, the sole
 * proprietor and bailiffs. CheckBoth runs a chapter on a new and on a filled document; the other
 * tests add a stripe, take a row from its repeat container and compare its widgets with the
 * matching item of the model's sequence. They cover row binding, numeric limits, status icons,
 * questions before deletion and the layout after a row grows. Rows are cast to the class that
 * belongs to the chapter, so the path, the document type and the row class must be chosen
 * together.
 */
#include "founding/ui/stripes/tagsag.h"

#include "founding/model/namedsequence.h"
#include "founding/ui/loaddressinput.h"
#include "founding/ui/stripes/common.h"
#include "founding/ui/stripes/commonszemely.h"
#include "founding/ui/stripes/hozzajarulas.h"

#include "framework/controls/kydatesimple.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyshape.h"
#include "framework/controls/kystatusthumbnail.h"
#include "framework/recordhandlers.h"
#include "framework/usermessages.h"

#include "../chapterchecks.h"
#include "support/gui/typing.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {
namespace founding_ui_stripes_tagsag_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;
using chapterchecks::click;

namespace {

// Several rounds, because an event handled in one may post another that is handled in the next.
void flush()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// What the members' stripes leave without a control: the person choice shows an alternative only
// once it is chosen (or holds data), so the one not chosen is not entered; addresses are bound as
// a whole.
const QStringList kUnchosen{u"TagoltCím"_s, u"Cégmutató"_s, u"TermészetesSzemély"_s};
// Once the natural person is filled its fields are shown, so its name leaves the skip list and its
// nodes must be bound.
const QStringList kFirmUnchosen{u"TagoltCím"_s, u"Cégmutató"_s};

// A natural person with a contribution amount, as the members of most types hold them.
void FillPerson(TTermészetesSzemély *person, const QString &name)
{
    chapterchecks::fillPerson(person, name, u"Győr"_s);
}

// The words are worked out from the same amount, so the number and its wording cannot contradict
// each other.
void FillMoney(TMoneyType *money, const QString &amount)
{
    WriteText(money->Számmal, amount);
    WriteText(money->Betűvel, FillAmountInWords(amount));
    WriteText(money->Pénznem, u"HUF"_s);
}

// The person block of the first member shows the name.
bool ShowsName(QWidget *stripe)
{
    // The search goes through all levels, and a stripe may hold several memos of this name, one
    // for each row or person block. One match is enough.
    for (TkyMemo *memo : stripe->findChildren<TkyMemo *>(u"kymemNev"_s))
        if (memo->toPlainText() == u"Kiss Anna"_s)
            return true;
    return false;
}

// Runs the same chapter without and with data. The two skip lists differ because filling a person
// brings its fields onto the stripe. The fill callback must enter the name Kiss Anna, since
// ShowsName looks for that text.
template<class S>
void CheckBoth(TLOType type, const QString &path, const std::function<void(FoundingPaper &)> &fill,
               const QStringList &newSkip, const QStringList &filledSkip)
{
    {
        // Separate traces tell which of the two runs failed, as the type and the path are the same
        // in both.
        SCOPED_TRACE("new");
        chapterchecks::CheckChapter<S>(type, path, {}, {}, {}, newSkip);
    }
    {
        SCOPED_TRACE("filled");
        chapterchecks::CheckChapter<S>(
            type, path, fill, [](S *s) { EXPECT_TRUE(ShowsName(s)); }, {}, filledSkip);
    }
}

} // namespace

// Goes through the members' chapters type by type. Where a member may be a person or a firm the
// two skip lists are used; where only a natural person is possible the address parts alone are
// skipped, in the new document as well.
TEST(TkyLOTagsagChapters, EveryMembersChapterBindsNewAndFilledDocuments)
{
    CheckBoth<TkyLOTagsagBTTagok>(
        tlotBtTársaságiSzerződés, u"Beltagok"_s,
        [](FoundingPaper &f) {
            // The path names the sequence and then Tag, without an index, to reach a single member
            // to fill.
            auto *m = f.As<TBTTag>(u"Beltagok/Tag"_s);
            FillPerson(m->SzemélyAdatok->TermészetesSzemély, u"Kiss Anna"_s);
            FillMoney(m->TörzsBetét->Összege, u"100000"_s);
            WriteText(m->SzavazatSzám, u"3"_s);
            WriteText(m->Részesedés->NyereségArány, u"40"_s);
        },
        kUnchosen, kFirmUnchosen);
    CheckBoth<TkyLOTagsagBTTagok>(
        tlotBtTársaságiSzerződés, u"Kültagok"_s,
        [](FoundingPaper &f) {
            FillPerson(f.As<TBTTag>(u"Kültagok/Tag"_s)->SzemélyAdatok->TermészetesSzemély,
                       u"Kiss Anna"_s);
        },
        kUnchosen, kFirmUnchosen);
    CheckBoth<TkyLOTagsagKFTTagok>(
        tlotKftTársaságiSzerződés, u"Tagok"_s,
        [](FoundingPaper &f) {
            // The sequence already holds members when the callback runs. All are filled, since a
            // member left empty would keep its person fields hidden while the skip list for the
            // filled run no longer excuses them.
            TNamedSequence *members = f.As<TKFTTagok>(u"Tagok"_s)->Tag();
            for (int i = 0; i < members->Count(); ++i) {
                auto *m = members->ItemAs<TKFTTag>(i);
                FillPerson(m->SzemélyAdatok->TermészetesSzemély, u"Kiss Anna"_s);
                FillMoney(m->TörzsBetét->Összeg, u"3000000"_s);
                WriteText(m->Szavazat->SzavazatSzám, u"30"_s);
                WriteText(m->Üzletrész->ÜzletrészMértéke, u"50"_s);
            }
        },
        kUnchosen, kFirmUnchosen);
    CheckBoth<TkyLOTagsagEKFTTag>(
        tlotEgyszemélyesKftAlapítóOkirat, u"Alapító"_s,
        [](FoundingPaper &f) {
            FillPerson(f.As<TEKFTTag>(u"Alapító"_s)->SzemélyAdatok->TermészetesSzemély,
                       u"Kiss Anna"_s);
        },
        kUnchosen, kFirmUnchosen);
    CheckBoth<TkyLOTagsagZRTTagok>(
        tlotZrtAlapszabály, u"Részvényesek"_s,
        [](FoundingPaper &f) {
            // As with the Kft, the holders present are all filled, so that no row stays without a
            // chosen person.
            TNamedSequence *holders = f.As<TZRTTagok>(u"Részvényesek"_s)->Részvényes();
            for (int i = 0; i < holders->Count(); ++i) {
                auto *m = holders->ItemAs<TZRTTag>(i);
                FillPerson(m->SzemélyAdatok->TermészetesSzemély, u"Kiss Anna"_s);
                WriteText(m->Részesedés->Arány, u"12.5"_s);
            }
        },
        kUnchosen, kFirmUnchosen);
    CheckBoth<TkyLOTagsagEZRTTag>(
        tlotEgyszemélyesZrtAlapszabály, u"Részvényes"_s,
        [](FoundingPaper &f) {
            FillPerson(f.As<TEZRTTag>(u"Részvényes"_s)->SzemélyAdatok->TermészetesSzemély,
                       u"Kiss Anna"_s);
        },
        kUnchosen, kFirmUnchosen);
    CheckBoth<TkyLOTagsagKKTTagok>(
        tlotKKTTársaságiSzerződés, u"Tagok"_s,
        [](FoundingPaper &f) {
            // The same loop for the Kkt, with the way of representation added so that the
            // management part of the row has data too.
            TNamedSequence *members = f.As<TKKTTagok>(u"Tagok"_s)->Tag();
            for (int i = 0; i < members->Count(); ++i) {
                auto *m = members->ItemAs<TKKTTag>(i);
                FillPerson(m->SzemélyAdatok->TermészetesSzemély, u"Kiss Anna"_s);
                WriteText(m->Ügyvezetés->Képviselet, u"Önálló"_s);
            }
        },
        kUnchosen, kFirmUnchosen);
    // The sole proprietor and the bailiffs are natural persons: nothing is left unchosen.
    CheckBoth<TkyLOTagsagECTag>(
        tlotEgyéniCégAlapítóOkirat, u"Tag"_s,
        [](FoundingPaper &f) {
            auto *m = f.As<TECTag>(u"Tag"_s);
            FillPerson(m->SzemélyAdatok->TermészetesSzemély, u"Kiss Anna"_s);
            // The mother's name is a field of the member's person data, beside the natural person
            // and not inside it, so FillPerson does not cover it.
            WriteText(m->SzemélyAdatok->AnyjaNeve, u"Nagy Éva"_s);
        },
        chapterchecks::AddressParts(), chapterchecks::AddressParts());
    CheckBoth<TkyLOTagsagVHITagok>(
        tlotVégrehajtóiIrodaAlapítóOkirat, u"Tagok"_s,
        [](FoundingPaper &f) {
            auto *m = f.As<TVHITag>(u"Tagok/Tag"_s);
            FillPerson(m->SzemélyAdatok->TermészetesSzemély, u"Kiss Anna"_s);
            // The place of service is likewise written beside the natural person, in the bailiff's
            // own person data.
            WriteText(m->SzemélyAdatok->SzolgálatiHely, u"Győri Járásbíróság"_s);
        },
        chapterchecks::AddressParts(), chapterchecks::AddressParts());
    CheckBoth<TkyloTagsagEVHITag>(
        tlotEszVégrehajtóiIrodaAlapítóOkirat, u"Alapító"_s,
        [](FoundingPaper &f) {
            FillPerson(f.As<TEVHITag>(u"Alapító"_s)->SzemélyAdatok->TermészetesSzemély,
                       u"Kiss Anna"_s);
        },
        chapterchecks::AddressParts(), chapterchecks::AddressParts());
}

// A bailiff member's office and premises: each caption, input and help icon in its own place.
TEST(TkyLOTagsagVHITagok, TheOfficeAndPremisesInputsClearTheirCaptionsAndIcons)
{
    FoundingPaper fp(tlotVégrehajtóiIrodaAlapítóOkirat);
    auto *s = fp.AddStripe<TkyLOTagsagVHITagok>(u"Tagok"_s);
    // Positions are measured below, so pending layout events are handled first.
    flush();
    auto *data = s->findChild<TkyLOTagsagVHISzemelyAdatok *>();
    ASSERT_NE(data, nullptr);
    chapterchecks::ExpectNothingCoveredOrCut(data);
    // Every help icon takes the mouse where it is shown: no input lies over it.
    const QList<TkyInfo *> icons = data->findChildren<TkyInfo *>(Qt::FindDirectChildrenOnly);
    // Keeps the loop from passing on an empty or nearly empty list.
    ASSERT_GE(icons.size(), 2);
    for (TkyInfo *icon : icons) {
        QWidget *window = icon->window();
        // The icon's centre is turned into window coordinates, and the window is asked which
        // widget lies there. An input covering the icon would be returned in its place; a child of
        // the icon is accepted.
        QWidget *hit = window->childAt(icon->mapTo(window, icon->rect().center()));
        EXPECT_TRUE(hit == icon || icon->isAncestorOf(hit))
            << (hit ? hit->objectName().toStdString() : "nothing");
    }
}

// At the minimum number of members no row may be removed, so none offers its delete button.
TEST(TkyLOTagsagKFTTagok, ANewKftShowsTheMinimumOfRowsWithoutDeleteButtons)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *s = fp.AddStripe<TkyLOTagsagKFTTagok>(u"Tagok"_s);
    const TNamedSequence *members = s->Element()->Tag();
    const auto rows = s->kyLORSCTag->RepeatStripes();
    // With a minimum of zero the loop would have nothing to check.
    ASSERT_GE(members->MinOccurrences(), 1);
    ASSERT_EQ(rows.size(), members->MinOccurrences());
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_FALSE(rows[i]->DeleteButton()->isVisible()) << i;
        // Row i must stand for item i, so the order on the screen is the order in the document.
        EXPECT_EQ(static_cast<TkyLORSTagsagKFTTag *>(rows[i])->Element(), members->Item(i));
    }
}

// Both chapters use the same stripe class on different paths of one document. The test guards
// against a row that binds to the members of the other chapter.
TEST(TkyLOTagsagBTTagok, BeltagokAndKultagokEachBindTheirOwnMembers)
{
    FoundingPaper fp(tlotBtTársaságiSzerződés);
    auto *inner = fp.AddStripe<TkyLOTagsagBTTagok>(u"Beltagok"_s);
    auto *outer = fp.AddStripe<TkyLOTagsagBTTagok>(u"Kültagok"_s);
    ASSERT_EQ(inner->kyLORSCTag->RepeatStripes().size(), 1);
    ASSERT_EQ(outer->kyLORSCTag->RepeatStripes().size(), 1);
    // The cast is unchecked, so it relies on this container building rows of the Bt class; the
    // size assertions above make index 0 valid.
    auto *innerRow = static_cast<TkyLORSTagsagBTTag *>(inner->kyLORSCTag->RepeatStripes()[0]);
    auto *outerRow = static_cast<TkyLORSTagsagBTTag *>(outer->kyLORSCTag->RepeatStripes()[0]);
    EXPECT_EQ(innerRow->Element(), fp.At(u"Beltagok/Tag"_s));
    EXPECT_EQ(outerRow->Element(), fp.At(u"Kültagok/Tag"_s));
    EXPECT_EQ(innerRow->height(), outerRow->height()); // the same layout twice

    // The value is typed into one row, then looked for in both members: it must arrive in the
    // first and leave the second empty.
    typeText(innerRow->kyneSzavazatszam, u"7"_s);
    EXPECT_EQ(fp.As<TBTTag>(u"Beltagok/Tag"_s)->SzavazatSzám->NodeText(), u"7"_s);
    EXPECT_EQ(fp.As<TBTTag>(u"Kültagok/Tag"_s)->SzavazatSzám->NodeText(), QString());
    // The captions the deed prints.
    QStringList captions;
    // Collected from the whole row, nested stripes included, so the test does not depend on which
    // of them holds the label.
    for (TkyLabel *label : innerRow->findChildren<TkyLabel *>())
        captions << label->text();
    EXPECT_TRUE(captions.contains(u"Tagok gyűlésén a tag szavazatszáma: "_s));
}

// Types too much into three percentage fields of one member row and expects the surplus characters
// to be refused, in the edit as well as in the node.
TEST(TkyLOTagsagSmallStripes, PercentagesTakeFiveCharactersAndTwoDecimals)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *s = fp.AddStripe<TkyLOTagsagKFTTagok>(u"Tagok"_s);
    auto *row = static_cast<TkyLORSTagsagKFTTag *>(s->kyLORSCTag->RepeatStripes()[0]);
    TKFTTag *member = row->Element();
    struct Case
    {
        TkyNumEdit *edit;
        TkyNodeHandler *element;
        QString typed, kept;
    };
    // The samples part the two limits. 12.345 has six characters and three decimals, so 12.34
    // satisfies both. 100000 has no decimals, so the length alone cuts it to 10000. 1.234 fits
    // into five characters, so it is the limit of two decimals that leaves 1.23.
    const Case cases[] = {
        {row->kyLOFelosztasReszesedes->kyneReszesedes, member->Részesedés->Arány, u"12.345"_s,
         u"12.34"_s},
        {row->kyLOUzletreszOnallo->kyneOnalloUzletresz, member->Üzletrész->ÜzletrészMértéke,
         u"100000"_s, u"10000"_s},
        {row->kyLOGyulesSzavazat->kyneSzavazatiArany, member->Szavazat->SzavazatiArány, u"1.234"_s,
         u"1.23"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        typeText(c.edit, c.typed);
        EXPECT_EQ(c.edit->text(), c.kept);
        EXPECT_EQ(c.element->NodeText(), c.kept);
    }
    // The vote count has no length limit.
    typeText(row->kyLOGyulesSzavazat->kyneSzavazatszam, u"1234567"_s);
    // Seven digits pass whole, which a limit of five characters would have cut to 12345.
    EXPECT_EQ(member->Szavazat->SzavazatSzám->NodeText(), u"1234567"_s);
}

// Uses a member whose person data are in order while the member as a whole is in error, since only
// then do the two possible sources of the icon give different answers.
TEST(TkyLORSTagsagKFTTag, TheKftIconFollowsTheMemberTheBtIconThePersonData)
{
    // The person complete, the rest of the member missing: the two icons part.
    auto person = [](TSzemély *p) { FillPerson(p->TermészetesSzemély, u"Kiss Anna"_s); };
    FoundingPaper kft(tlotKftTársaságiSzerződés, [&](FoundingPaper &f) {
        person(f.As<TKFTTag>(u"Tagok/Tag"_s)->SzemélyAdatok);
    });
    kft.SetErrorsDisplayed(true);
    auto *kftRow = static_cast<TkyLORSTagsagKFTTag *>(
        kft.AddStripe<TkyLOTagsagKFTTagok>(u"Tagok"_s)->kyLORSCTag->RepeatStripes()[0]);
    kft.Evaluate();
    // These two assertions establish the difference in states. If both were in error, the icon
    // check below would prove nothing.
    ASSERT_EQ(kftRow->Element()->State(), kysError);
    ASSERT_NE(kftRow->Element()->SzemélyAdatok->State(), kysError);
    EXPECT_EQ(kftRow->kystTag->KYState(), kysError);

    FoundingPaper bt(tlotBtTársaságiSzerződés, [&](FoundingPaper &f) {
        person(f.As<TBTTag>(u"Beltagok/Tag"_s)->SzemélyAdatok);
    });
    bt.SetErrorsDisplayed(true);
    auto *btRow = static_cast<TkyLORSTagsagBTTag *>(
        bt.AddStripe<TkyLOTagsagBTTagok>(u"Beltagok"_s)->kyLORSCTag->RepeatStripes()[0]);
    bt.Evaluate();
    ASSERT_EQ(btRow->Element()->State(), kysError);
    // The same situation as above with the opposite result: this icon takes the state of the
    // person data, and the next line makes sure that it is not the error of the member.
    EXPECT_EQ(btRow->kystTag->KYState(), btRow->Element()->SzemélyAdatok->State());
    EXPECT_NE(btRow->kystTag->KYState(), kysError);
    // The contribution's icon follows the contribution.
    EXPECT_EQ(btRow->kystTorzsbetet->KYState(), btRow->Element()->TörzsBetét->State());
}

// Presses delete on rows with and without data. A filled row has to ask first, naming what would
// be lost in words that suit the company type, and No must keep it.
TEST(TkyLOTagsagRows, DeletingFilledRowsAsksWithTheirSubjects)
{
    // A Bt member's second contribution in kind, the first one named.
    FoundingPaper bt(tlotBtTársaságiSzerződés, [](FoundingPaper &f) {
        TNamedSequence *items =
            f.As<TBTTag>(u"Beltagok/Tag"_s)->TörzsBetét->NemPénzbeliVagyoniHozzájárulás.get();
        // A second item is added so that there is one row more than the single one to start with;
        // naming the first gives it data worth asking about.
        items->AddNewItemAfter(items->Item(0));
        WriteText(items->ItemAs<TNemPénzbeliVagyoniHozzájárulás>(0)->Megnevezés, u"Autó"_s);
    });
    auto *row = static_cast<TkyLORSTagsagBTTag *>(
        bt.AddStripe<TkyLOTagsagBTTagok>(u"Beltagok"_s)->kyLORSCTag->RepeatStripes()[0]);
    TkyLORepeatStripeContainer *inKind =
        row->kyLOHozzajarulasVagyoniHozzajarulas->kyLORSCNemPenzbeli();
    // Makes sure that both items have rows before the first one is pressed.
    ASSERT_EQ(inKind->RepeatStripes().size(), 2);
    // The answer has to be queued first, as the question comes up in response to the button.
    bt.messages.queueAnswer(idNo);
    QTest::mouseClick(inKind->RepeatStripes()[0]->DeleteButton(), Qt::LeftButton);
    flush();
    ASSERT_EQ(bt.messages.shown.size(), 1);
    // The whole text is compared, line breaks included, because the subject in the middle is what
    // changes from one kind of row to another.
    EXPECT_EQ(bt.messages.last().text,
              u"Figyelem!\r\n\r\nA tag nem pénzbeli vagyoni hozzájárulásának adatai törlésre "
              u"kerülnek.\r\nBiztosan tovább szeretne lépni?"_s);
    EXPECT_EQ(inKind->RepeatStripes().size(), 2);

    // A filled shareholder asks with "A részvényes"; an empty one goes without a question.
    FoundingPaper zrt(tlotZrtAlapszabály, [](FoundingPaper &f) {
        auto *holders = f.As<TZRTTagok>(u"Részvényesek"_s)->Részvényes();
        // Each call takes the last item afresh, so the two new holders go to the end in turn. The
        // first can then be filled while the last stays empty for the deletion without a question.
        holders->AddNewItemAfter(holders->Item(holders->Count() - 1));
        holders->AddNewItemAfter(holders->Item(holders->Count() - 1));
        auto *first = holders->ItemAs<TZRTTag>(0);
        // The kind of person is set before the firm's fields are written, so the firm is the
        // chosen branch of this holder.
        first->SzemélyAdatok->SetSzemélyTípus(sztCégmutató);
        WriteText(first->SzemélyAdatok->Cégmutató->Elnevezés, u"Alfa Zrt."_s);
        WriteText(first->SzemélyAdatok->Cégmutató->Cégjegyzékszám, u"01-10-012345"_s);
        chapterchecks::fillAddress(first->SzemélyAdatok->Cégmutató->Székhely->TagoltCím, u"1051"_s,
                                   u"Budapest"_s);
        WriteText(first->Részesedés->Arány, u"60"_s);
    });
    auto *holders = zrt.AddStripe<TkyLOTagsagZRTTagok>(u"Részvényesek"_s);
    const auto rows = holders->kyLORSCZRTTagok->RepeatStripes();
    ASSERT_GE(rows.size(), 3);
    auto *first = static_cast<TkyLORSTagsagZrtTag *>(rows[0]);
    // The share stripe is also used for other members, so its caption must be worded for a
    // shareholder here.
    EXPECT_EQ(first->kyLOFelosztasReszesedes->kylblReszesedes->text(),
              u"A részvényes részesedésének mértéke: "_s);
    EXPECT_TRUE(first->kyLOCSZSzemelyAdatok->kyrbCeg()->Checked());
    // A row with a firm is tall, so window and paper are enlarged before the picture is taken.
    zrt.window.resize(760, 1400);
    zrt.paper->setGeometry(zrt.window.rect());
    zrt.Shot(u"founding-zrt-shareholder"_s);
    zrt.messages.queueAnswer(idNo);
    QTest::mouseClick(rows[0]->DeleteButton(), Qt::LeftButton);
    flush();
    ASSERT_EQ(zrt.messages.shown.size(), 1);
    EXPECT_EQ(zrt.messages.last().text,
              u"Figyelem!\r\n\r\nA részvényes adatai törlésre kerülnek.\r\n"
              u"Biztosan tovább szeretne lépni?"_s);
    // Counted again after No: the number is unchanged, so the rows fetched earlier are still the
    // ones on the stripe and the last index is valid for the next click.
    const int count = holders->kyLORSCZRTTagok->RepeatStripes().size();
    EXPECT_EQ(count, rows.size());
    QTest::mouseClick(rows[count - 1]->DeleteButton(), Qt::LeftButton);
    flush();
    // Still the one message from the first row: the empty holder went without asking, and the
    // count below drops by one.
    EXPECT_EQ(zrt.messages.shown.size(), 1);
    EXPECT_EQ(holders->kyLORSCZRTTagok->RepeatStripes().size(), count - 1);
}

// The management part of a Kkt member is optional. Left alone it must not be marked even with
// errors displayed, but a single value turns the remaining empty fields into errors.
TEST(TkyLOVezetesKKTUgyvezetes, AnUntouchedManagementShowsNoMarksOneValueShowsThemAll)
{
    FoundingPaper fp(tlotKKTTársaságiSzerződés);
    fp.SetErrorsDisplayed(true);
    auto *row = static_cast<TkyLORSTagsagKKTTag *>(
        fp.AddStripe<TkyLOTagsagKKTTagok>(u"Tagok"_s)->kyLORSCTag->RepeatStripes()[0]);
    TkyLOVezetesKKTUgyvezetes *management = row->kyLOVezetesKKTUgyvezetes;
    TkyLOCommonMegbizatasIdeje *term = management->kyLOCommonMegbizatas->kyLOCommonMegbizatasIdeje;
    fp.Evaluate();
    // The hidden marks are expected because the part is not mandatory, so this is made certain
    // first.
    ASSERT_FALSE(management->Element()->Mandatory());
    EXPECT_FALSE(term->shpMegbizatasKezdeteHiba->isVisible());
    EXPECT_FALSE(term->shpMegbizatasIdejeHiba->isVisible());

    // One radio button is enough to write a value under the management element, which then counts
    // as begun; the start and the term are still empty and get their marks.
    click(management->kyLOCommonMegbizatas->kyrbMunkaviszony);
    fp.Evaluate();
    EXPECT_EQ(management->Element()->Megbízatás->MegbízatásTípusa->NodeText(), u"Munkaviszony"_s);
    EXPECT_TRUE(management->Element()->StatusDisplayEnabled());
    EXPECT_TRUE(term->shpMegbizatasKezdeteHiba->isVisible());
    EXPECT_TRUE(term->shpMegbizatasIdejeHiba->isVisible());

    // The Kkt's management stripe takes no Bt's management.
    FoundingPaper bt(tlotBtTársaságiSzerződés);
    auto *other = bt.AddStripe<TkyLOVezetesKKTUgyvezetes>(u"Beltagok/Tag/Ügyvezetés"_s);
    // The path exists in a Bt document but leads to an element of another class. The stripe must
    // end up without an element instead of binding to the wrong one.
    EXPECT_EQ(other->Element(), nullptr);
}

// Three values typed on one stripe belong to two levels of the document, so the parents of the
// nodes are checked besides their text.
TEST(TkyLOTagsagECTag, TheMothersNameAndTheNumberGoUnderThePersonData)
{
    FoundingPaper fp(tlotEgyéniCégAlapítóOkirat);
    auto *s = fp.AddStripe<TkyLOTagsagECTag>(u"Tag"_s);
    typeText(s->kymemAnyjaNeve, u"Nagy Éva"_s);
    typeText(s->kyedtNyilvantartasiSzam, u"12345678"_s);
    typeText(s->kyLOCommonTermeszetesSzemely->kymemNev, u"Kiss Anna"_s);
    TSzemélyAdatok *data = s->Element()->SzemélyAdatok;
    EXPECT_EQ(data->AnyjaNeve->NodeText(), u"Nagy Éva"_s);
    // The mother's name must be a direct child of the person data. Placed one level deeper it
    // would still read back correctly through the handler.
    EXPECT_EQ(data->AnyjaNeve->XMLNode().parent().localName(), u"SzemélyAdatok"_s);
    EXPECT_EQ(data->NyilvántartásiSzám->NodeText(), u"12345678"_s);
    EXPECT_EQ(data->NyilvántartásiSzám->XMLNode().parent().localName(), u"SzemélyAdatok"_s);
    EXPECT_EQ(data->TermészetesSzemély->Név->NodeText(), u"Kiss Anna"_s);
    // The name lies one level lower, inside the natural person, so it takes two steps up to reach
    // the same parent.
    EXPECT_EQ(data->TermészetesSzemély->Név->XMLNode().parent().parent().localName(),
              u"SzemélyAdatok"_s);
}

// Loads a member that is a firm and checks that the row chooses the firm by itself and makes room
// for it.
TEST(TkyLORSTagsagKFTTag, AKftMemberRowWithAFirm)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés, [](FoundingPaper &f) {
        auto *firm = f.As<TKFTTag>(u"Tagok/Tag"_s)->SzemélyAdatok->Cégmutató;
        WriteText(firm->Elnevezés, u"Béta Kft."_s);
        WriteText(firm->Cégjegyzékszám, u"08-09-001234"_s);
        chapterchecks::fillAddress(firm->Székhely->TagoltCím, u"9021"_s, u"Győr"_s);
        // The firm's representative is a natural person as well, so the same helper fills it.
        FillPerson(firm->KépviseletreJogosult, u"Kovács Péter"_s);
    });
    // Sized before the stripe is added, so the row is laid out at the final width and the
    // positions below are measured in it.
    fp.window.resize(760, 1500);
    fp.paper->setGeometry(fp.window.rect());
    auto *row = static_cast<TkyLORSTagsagKFTTag *>(
        fp.AddStripe<TkyLOTagsagKFTTagok>(u"Tagok"_s)->kyLORSCTag->RepeatStripes()[0]);
    TkyLOCommonCegmutato *firm = row->kyLOCommonSzemely->CegmutatoStripe();
    ASSERT_NE(firm, nullptr);
    EXPECT_EQ(firm->kymemElnevezes->toPlainText(), u"Béta Kft."_s);
    // The callback wrote only the firm's data and never set the kind of person, so the checked
    // button has to follow from the data.
    EXPECT_TRUE(row->kyLOCommonSzemely->kyrbCeg()->Checked());
    // The parts below the person block moved down with it.
    EXPECT_GE(row->kystTorzsbetet->y(),
              row->kyLOCommonSzemely->y() + row->kyLOCommonSzemely->height());
    // The row itself has to grow as well: it must reach at least to the bottom of the voting part,
    // or that part would be cut off.
    EXPECT_GE(row->height(), row->kyLOGyulesSzavazat->y() + row->kyLOGyulesSzavazat->height());
    fp.Shot(u"founding-kft-member-firm"_s);
}

} // namespace founding_ui_stripes_tagsag_test
} // namespace
