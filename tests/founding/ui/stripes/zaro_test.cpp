/*
 * Checks the last chapters of the founding deed (place of announcements, date, countersignature)
 * and the chapters of managers and joint signatories through their stripes. A test builds a
 * FoundingPaper of one document type, adds the stripe on its chapter element, acts on the controls
 * and reads the document back, or fills the document first and reads the controls. CheckChapter
 * repeats the second direction over the document types that carry the chapter. Questions asked on
 * deletion are answered through fp.messages, where the answer is queued before the click. The
 * modal picker is served by a ScriptedModal, which must likewise stand before the button is
 * clicked.
 */
#include "founding/ui/stripes/kepviselet.h"
#include "founding/ui/stripes/vezeto.h"
#include "founding/ui/stripes/zaro.h"

#include "founding/model/namedsequence.h"
#include "founding/ui/loaddressinput.h"
#include "founding/ui/lopickers.h"

#include "framework/controls/kydatesimple.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyshape.h"
#include "framework/usermessages.h"

#include "../chapterchecks.h"
#include "support/gui/typing.h"

#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {
namespace founding_ui_stripes_zaro_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;
using chapterchecks::click;

namespace {

// Looks the button up by object name. A wrong name is only recorded as a failure and null is still
// returned, so a caller that dereferences the result goes no further than that line.
TkyRadioButton *radio(QWidget *stripe, const char *name)
{
    // The search is recursive, so the button may sit in a nested container of the stripe.
    auto *r = stripe->findChild<TkyRadioButton *>(QString::fromLatin1(name));
    EXPECT_NE(r, nullptr) << name;
    return r;
}

// Gives the row at index i as it stands now. The tests call it again after an add or delete
// instead of keeping the row. The index must exist and the cast is unchecked, so this fits only
// the repeater of managers.
TkyLORSVezetoCegvezeto *manager(TkyLOVezetoCegvezetok *s, int i)
{
    return static_cast<TkyLORSVezetoCegvezeto *>(s->kyLORSCCegvezeto->RepeatStripes().at(i));
}

// The outer level of the joint signature chapter: one row is one group of persons who sign
// together.
TkyLORSKepviseletEgyuttes *group(TkyLOKepviseletKepviselet *s, int i)
{
    return static_cast<TkyLORSKepviseletEgyuttes *>(s->kyLORSCEgyuttes->RepeatStripes().at(i));
}

// The inner level: one row is one person within group g, counted from 0 inside that group.
TkyLORSKepviseletEgyuttesNev *signer(TkyLORSKepviseletEgyuttes *g, int i)
{
    return static_cast<TkyLORSKepviseletEgyuttesNev *>(
        g->kyLORSCCegjegyzoEgyuttes->RepeatStripes().at(i));
}

// Scripts the person picker: puts the first line of the client base into the search box and
// presses OK. It needs a MemoryClientBase with at least one line in place. If some other dialog
// opens, the cast to a reference throws std::bad_cast instead of going on with the wrong window.
ScriptedModal pickNagyBela()
{
    return ScriptedModal([](QDialog &dialog) {
        auto &picker = dynamic_cast<TkyLOTSzemelyPicker &>(dialog);
        picker.kyewlAdatbazis->SetText(picker.ClientBaseLines()[0]);
        QTest::mouseClick(picker.btnOK, Qt::LeftButton);
        return dialog.result();
    });
}

} // namespace

TEST(TkyLOCommonKozlemenyHelye, CaptionsWriteTheirValuesAndLoadBack)
{
    // Pairs a button's object name with the exact text the document stores for it. The stored text
    // is not the caption: SajátHonlap is written as one word.
    struct Case
    {
        const char *radio;
        QString value;
    };
    const Case cases[] = {{"kyrbCegkozlony", u"Cégközlöny"_s},
                          {"kyrbSajatHonlap", u"SajátHonlap"_s}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.radio);
        FoundingPaper fp(tlotKftTársaságiSzerződés);
        auto *s = fp.AddStripe<TkyLOCommonKozlemenyHelye>(u"KözleményHelye"_s);
        // First direction: a click on the paper writes the value into the chapter element itself,
        // not into a child of it.
        click(radio(s, c.radio));
        EXPECT_EQ(s->Element()->NodeText(), c.value);
        // Second direction, on the six types that have this chapter. The sole proprietor's firm
        // and the two bailiff's office types have none, as ClosingChaptersFollowTheType in
        // visuallodoc_test.cpp also expects.
        for (TLOType type :
             {tlotBtTársaságiSzerződés, tlotKftTársaságiSzerződés, tlotEgyszemélyesKftAlapítóOkirat,
              tlotZrtAlapszabály, tlotEgyszemélyesZrtAlapszabály, tlotKKTTársaságiSzerződés}) {
            chapterchecks::CheckChapter<TkyLOCommonKozlemenyHelye>(
                type, u"KözleményHelye"_s,
                [&c](FoundingPaper &f) { WriteText(f.At(u"KözleményHelye"_s), c.value); },
                [&c](TkyLOCommonKozlemenyHelye *st) { EXPECT_TRUE(radio(st, c.radio)->Checked()); },
                {});
        }
    }
}

// The required place of the announcements is framed red like the other required choices while
// the document shows its errors, until one is chosen.
TEST(TkyLOCommonKozlemenyHelye, TheMissingChoiceIsFramed)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *s = fp.AddStripe<TkyLOCommonKozlemenyHelye>(u"KözleményHelye"_s);
    auto *mark = s->findChild<kyShape *>(u"shpKozlemenyHelyeHiba"_s);
    ASSERT_NE(mark, nullptr);
    // The frame depends on the document showing its errors, so this is switched on before the mark
    // is looked at.
    fp.SetErrorsDisplayed(true);
    EXPECT_EQ(s->Element()->State(), kysError);
    ASSERT_TRUE(mark->isVisible());
    // Widget geometry is relative to the parent, so this comparison holds only while the frame and
    // both buttons share one parent.
    for (const char *name : {"kyrbCegkozlony", "kyrbSajatHonlap"})
        EXPECT_TRUE(mark->geometry().contains(radio(s, name)->geometry())) << name;
    click(radio(s, "kyrbSajatHonlap"));
    // The click changes the value; the mark is read only after the states have been evaluated
    // again.
    fp.Evaluate();
    EXPECT_FALSE(mark->isVisible());
}

TEST(TkyLOCommonKelt, PlaceAndDateBindOnEveryType)
{
    // Walks the enumerators by number, so the types must stay contiguous and in this order of
    // first and last. A type added outside the range would go untested here.
    for (int t = tlotBtTársaságiSzerződés; t <= tlotEszVégrehajtóiIrodaAlapítóOkirat; ++t) {
        SCOPED_TRACE(t);
        chapterchecks::CheckChapter<TkyLOCommonKelt>(
            TLOType(t), u"Kelt"_s,
            [](FoundingPaper &f) {
                WriteText(f.At(u"Kelt/Hely"_s), u"Budapest"_s);
                WriteText(f.At(u"Kelt/Dátum"_s), u"2026-03-15"_s);
            },
            [](TkyLOCommonKelt *s) {
                EXPECT_EQ(s->kyedtHely->text(), u"Budapest"_s);
                // GetXMLValue gives the date in the form the document stores, year first with
                // hyphens, whatever the box displays.
                EXPECT_EQ(s->kydsDatum->GetXMLValue(), u"2026-03-15"_s);
            },
            {});
    }
    // The typing direction is tried on one type and for the place alone.
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *s = fp.AddStripe<TkyLOCommonKelt>(u"Kelt"_s);
    typeText(s->kyedtHely, u"Győr"_s);
    EXPECT_EQ(s->Element()->Hely->NodeText(), u"Győr"_s);
}

TEST(TkyLOEllenjegyzes, TheTextKeepsItsLinesAndBlanksThroughSaveAndReopen)
{
    // Leading blanks, an empty line, trailing blanks and a final line break are what trimming or
    // whitespace normalising would lose, so the comparisons below are exact.
    const QString typed = u"  Ellenjegyzem Budapesten\n\n dr. Példa Ügyvéd  \n"_s;
    QString saved;
    {
        FoundingPaper fp(tlotKftTársaságiSzerződés);
        auto *s = fp.AddStripe<TkyLOEllenjegyzes>(u"Ellenjegyzés"_s);
        s->kymemEllenjegyzes->SetText(typed);
        EXPECT_EQ(s->Element()->NodeText(), typed);
        saved = fp.SavedXml();
    }
    // Opened again from the saved file.
    FoundingPaper fp(tlotKftTársaságiSzerződés,
                     [&typed](FoundingPaper &f) { WriteText(f.At(u"Ellenjegyzés"_s), typed); });
    EXPECT_EQ(fp.At(u"Ellenjegyzés"_s)->NodeText(), typed);
    // Taken before the stripe is added, so that the difference further down shows what binding
    // alone changed in the document.
    const QString before = fp.Xml();
    auto *s = fp.AddStripe<TkyLOEllenjegyzes>(u"Ellenjegyzés"_s);
    EXPECT_EQ(s->kymemEllenjegyzes->toPlainText(), typed);
    EXPECT_EQ(chapterchecks::Difference(fp.Xml(), before), "");
    EXPECT_FALSE(fp.Doc()->IsDocumentModified());
    // Enter starts a new line in this memo.
    s->kymemEllenjegyzes->moveCursor(QTextCursor::End);
    // The cursor stands behind the final line break of the text, so Return adds a second break and
    // the x follows it: the end becomes two breaks and x.
    QTest::keyClick(s->kymemEllenjegyzes, Qt::Key_Return);
    typeText(s->kymemEllenjegyzes, u"x"_s);
    EXPECT_EQ(s->Element()->NodeText(), typed + u"\nx"_s);
    // Any element of the document binds.
    chapterchecks::CheckChapter<TkyLOEllenjegyzes>(
        tlotZrtAlapszabály, u"Ellenjegyzés"_s,
        [&typed](FoundingPaper &f) { WriteText(f.At(u"Ellenjegyzés"_s), typed); }, {}, {});
}

TEST(TkyLOVezetoCegvezetokKepviseletiJogMegadhato, TheFrameShowsForAManagerWithoutTheAnswer)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *s = fp.AddStripe<TkyLOVezetoCegvezetokKepviseletiJogMegadhato>(u"Cégvezetők"_s);
    fp.Evaluate();
    // The repeater already offers row 0, but a blank row does not count as a manager and the
    // question stays unframed.
    EXPECT_FALSE(s->shpKepviseletiJogHiba->isVisible()); // no manager
    typeText(manager(s, 0)->kymemNev, u"Kiss Anna"_s);
    fp.Evaluate();
    EXPECT_TRUE(s->shpKepviseletiJogHiba->isVisible());
    click(radio(s, "kyrbNemBiztosithato"));
    fp.Evaluate();
    // The answer is stored as the text true or false in an element beside the managers, not within
    // one of them.
    EXPECT_EQ(fp.At(u"Cégvezetők/ÁltalánosKépviseletiJogBiztosítható"_s)->NodeText(), u"false"_s);
    EXPECT_FALSE(s->shpKepviseletiJogHiba->isVisible());
    click(radio(s, "kyrbBiztosithato"));
    EXPECT_EQ(fp.At(u"Cégvezetők/ÁltalánosKépviseletiJogBiztosítható"_s)->NodeText(), u"true"_s);
    // Deleting the filled manager needs the answer to the question with its subject.
    QTest::mouseClick(manager(s, 0)->AddButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Queued beforehand because the question is asked and answered within the click on the delete
    // button.
    fp.messages.queueAnswer(idNo);
    QTest::mouseClick(manager(s, 0)->DeleteButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // One message in all also proves that adding a row asked nothing.
    ASSERT_EQ(fp.messages.shown.size(), 1);
    EXPECT_TRUE(fp.messages.last().text.contains(u"A cégvezető"_s));
    // The filled manager and the added blank one: answering No removed neither.
    EXPECT_EQ(s->Element()->Cégvezető->Count(), 2);
}

TEST(TkyLOVezetoCegvezetok, BindsOnEveryTypeAndThePickerFillsNameAndAddress)
{
    // Fills the first manager in the document without any control, so that the values in the
    // stripe can only come from loading.
    auto fill = [](FoundingPaper &f) {
        auto *e = f.As<TCégvezetők>(u"Cégvezetők"_s);
        auto *first = e->Cégvezető->ItemAs<TCégvezető>(0);
        WriteText(first->Név, u"Kiss Anna"_s);
        chapterchecks::fillAddress(first->Lakcím->TagoltCím, u"9021"_s, u"Győr"_s);
        WriteText(first->KinevezésIdőpontja, u"2026-01-02"_s);
    };
    auto shows = [](TkyLOVezetoCegvezetok *s) {
        EXPECT_EQ(manager(s, 0)->kymemNev->toPlainText(), u"Kiss Anna"_s);
        // The address memo shows the composed address in one text, so only the settlement is
        // looked for.
        EXPECT_TRUE(manager(s, 0)->kyLOAILakcim->kymemAddress->toPlainText().contains(u"Győr"_s));
        EXPECT_EQ(manager(s, 0)->kydsKinevezesIdopontja->GetXMLValue(), u"2026-01-02"_s);
    };
    // These five types use the plain stripe. Each is checked empty and then filled, as a chapter
    // without content must bind too.
    for (TLOType type :
         {tlotBtTársaságiSzerződés, tlotKKTTársaságiSzerződés, tlotEgyéniCégAlapítóOkirat,
          tlotVégrehajtóiIrodaAlapítóOkirat, tlotEszVégrehajtóiIrodaAlapítóOkirat}) {
        SCOPED_TRACE(int(type));
        chapterchecks::CheckChapter<TkyLOVezetoCegvezetok>(type, u"Cégvezetők"_s, {}, {}, {});
        chapterchecks::CheckChapter<TkyLOVezetoCegvezetok>(type, u"Cégvezetők"_s, fill, shows, {});
    }
    // These four use the stripe with the extra question about the right of representation. With
    // the five above they make up the nine types listed by partOrders in visuallodoc_test.cpp.
    for (TLOType type : {tlotKftTársaságiSzerződés, tlotEgyszemélyesKftAlapítóOkirat,
                         tlotZrtAlapszabály, tlotEgyszemélyesZrtAlapszabály}) {
        SCOPED_TRACE(int(type));
        chapterchecks::CheckChapter<TkyLOVezetoCegvezetokKepviseletiJogMegadhato>(
            type, u"Cégvezetők"_s, {}, {}, {});
        // The same shows function serves here because this stripe derives from
        // TkyLOVezetoCegvezetok.
        chapterchecks::CheckChapter<TkyLOVezetoCegvezetokKepviseletiJogMegadhato>(
            type, u"Cégvezetők"_s, fill, shows, {});
    }

    MemoryClientBase base(chapterchecks::clientBaseNagyBela());
    FoundingPaper fp(tlotBtTársaságiSzerződés);
    auto *s = fp.AddStripe<TkyLOVezetoCegvezetok>(u"Cégvezetők"_s);
    // Must exist before the click: the click does not return until the modal picker has closed.
    ScriptedModal modal = pickNagyBela();
    click(manager(s, 0)->btnNev);
    auto *e = manager(s, 0)->Element();
    EXPECT_EQ(e->Név->NodeText(), u"Nagy Béla"_s);
    // Szeged comes from the client's record, so the picker has copied the address along with the
    // name.
    EXPECT_EQ(e->Lakcím->TagoltCím->Hely->NodeText(), u"Szeged"_s);
    EXPECT_TRUE(manager(s, 0)->kyLOAILakcim->kymemAddress->toPlainText().contains(u"Szeged"_s));
}

TEST(TkyLOKepviseletKepviselet, TwoLevelsOfGroupsAndThePickerWritesTheNameOnly)
{
    MemoryClientBase base(chapterchecks::clientBaseNagyBela());
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *s = fp.AddStripe<TkyLOKepviseletKepviselet>(u"EgyüttesKépviselet"_s);
    TkyLORSKepviseletEgyuttes *g0 = group(s, 0);
    EXPECT_EQ(g0->AddButton()->toolTip(), u"Együtt jegyző csoport hozzáadása"_s);
    EXPECT_EQ(g0->DeleteButton()->toolTip(), u"Együtt jegyző csoport törlése"_s);
    EXPECT_EQ(signer(g0, 0)->AddButton()->toolTip(), u"Személy hozzáadása a csoporthoz"_s);
    EXPECT_EQ(signer(g0, 0)->DeleteButton()->toolTip(), u"Személy törlése a csoportból"_s);

    {
        // The block ends the scripted modal before the later clicks, which open no picker.
        ScriptedModal modal = pickNagyBela();
        click(signer(g0, 0)->btnNev);
    }
    EXPECT_EQ(signer(g0, 0)->Element()->NodeText(), u"Nagy Béla"_s);
    // Szeged is the settlement of the picked client. Its absence shows that a signatory takes the
    // name and leaves the address behind.
    EXPECT_FALSE(s->Element()->XMLNode().xml().contains(u"Szeged"_s)); // the name only
    // A group starts with as many names as joint signing needs.
    const int names = s->Element()->Együttes->ItemAs<TEgyüttes>(0)->Név->Count();
    // The number of rows is taken from the model rather than written as a constant, and names + 1
    // is expected below after one row is added.
    ASSERT_EQ(g0->kyLORSCCegjegyzoEgyuttes->RepeatStripes().size(), names);
    QTest::mouseClick(signer(g0, 0)->AddButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    typeText(signer(g0, 1)->kymemNev, u"Tóth Ede"_s);
    QTest::mouseClick(g0->AddButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    TkyLORSKepviseletEgyuttes *g1 = group(s, 1);
    typeText(signer(g1, 0)->kymemNev, u"Kovács Géza"_s);
    QTest::mouseClick(signer(g1, 0)->AddButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    typeText(signer(g1, 1)->kymemNev, u"Szabó Ida"_s);
    EXPECT_EQ(chapterchecks::Overlaps(s), "");
    fp.Shot(u"founding_egyuttes_kepviselet"_s);

    // Borrowed from the stripe's element, which keeps ownership; it stays usable through the
    // deletions below.
    TNamedSequence *groups = s->Element()->Együttes.get();
    ASSERT_EQ(groups->Count(), 2);
    EXPECT_EQ(groups->ItemAs<TEgyüttes>(0)->Név->Count(), names + 1);
    EXPECT_EQ(groups->ItemAs<TEgyüttes>(1)->Név->Item(1)->NodeText(), u"Szabó Ida"_s);

    // Deleting one person and deleting a whole group ask with different subjects, singular and
    // then plural. The No leaves the person in place, so the group is still filled when its own
    // deletion is asked about.
    fp.messages.queueAnswer(idNo);
    QTest::mouseClick(signer(g1, 1)->DeleteButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(fp.messages.shown.size(), 1);
    EXPECT_TRUE(fp.messages.last().text.contains(u"Az együttes cégjegyzésre jogosult"_s));
    fp.messages.queueAnswer(idYes);
    QTest::mouseClick(g1->DeleteButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(fp.messages.shown.size(), 2);
    EXPECT_TRUE(fp.messages.last().text.contains(u"Az együttesen cégjegyzésre jogosultak"_s));
    // Two groups less the one deleted. g1 belonged to the deleted group and is not touched after
    // this.
    EXPECT_EQ(groups->Count(), 1);
    const QString saved = fp.SavedXml();
    // Tóth Ede belongs to the group that stays and Szabó Ida to the deleted one, so the saved file
    // shows that the right group went.
    EXPECT_TRUE(saved.contains(u"Tóth Ede"_s));
    EXPECT_FALSE(saved.contains(u"Szabó Ida"_s));

    // The eight types that have joint signatures. The one left out is
    // tlotEszVégrehajtóiIrodaAlapítóOkirat, for which visuallodoc_test.cpp expects no such
    // chapter.
    for (TLOType type :
         {tlotBtTársaságiSzerződés, tlotKftTársaságiSzerződés, tlotEgyszemélyesKftAlapítóOkirat,
          tlotZrtAlapszabály, tlotEgyszemélyesZrtAlapszabály, tlotKKTTársaságiSzerződés,
          tlotEgyéniCégAlapítóOkirat, tlotVégrehajtóiIrodaAlapítóOkirat}) {
        SCOPED_TRACE(int(type));
        chapterchecks::CheckChapter<TkyLOKepviseletKepviselet>(
            type, u"EgyüttesKépviselet"_s,
            [](FoundingPaper &f) {
                auto *e = f.As<TKépviselet>(u"EgyüttesKépviselet"_s);
                WriteText(e->Együttes->ItemAs<TEgyüttes>(0)->Név->Item(0), u"Kiss Anna"_s);
            },
            [](TkyLOKepviseletKepviselet *st) {
                EXPECT_EQ(signer(group(st, 0), 0)->kymemNev->toPlainText(), u"Kiss Anna"_s);
            },
            {});
    }
}

} // namespace founding_ui_stripes_zaro_test
} // namespace
