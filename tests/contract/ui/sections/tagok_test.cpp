/*
 * Checks the member rows of the company forms and the signature lines that repeat the members'
 * names. ExpectRows binds a new template and compares its rows with the saved XML, while Signed
 * puts a members' chapter and a signature frame on one paper and passes on changes through
 * SetTagChange. From there, tests type, add, delete and undo in the rows and read the outcome from
 * Names(). Smaller tests cover the firm picker, the focus a row hands on and a wrapping caption.
 */
#include "contract/ui/sections/tagok.h"

#include "contract/model/tagok.h"
#include "contract/ui/sections/alairo.h"
#include "contract/ui/szmnevcim.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/docutils.h"
#include "framework/usermessages.h"
#include "framework/xml/dom.h"
#include "framework/xmlreading.h"

#include "contract/ui/contractuitesting.h"
#include "support/gui/chapterbench.h"
#include "support/gui/pickertesting.h"
#include "support/gui/widgettesting.h"

#include <QApplication>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {
namespace contract_ui_sections_tagok_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

using TSection = TSZMRovat *(*)(TSzerződésminta *);

// This accessor and the four after it share the TSection signature, so helpers can take a section
// as a plain function pointer. The Kft and shareholder ones serve the one-member forms as well.
TSZMRovat *KftMembers(TSzerződésminta *m)
{
    return m->CégformátólFüggőAdatok->KftTagokAdatai;
}
TSZMRovat *KktMembers(TSzerződésminta *m)
{
    return m->CégformátólFüggőAdatok->KözkeresetiTársaságTagjai;
}
TSZMRovat *Shareholders(TSzerződésminta *m)
{
    return m->CégformátólFüggőAdatok->RészvényesekAdatai;
}
TSZMRovat *GeneralPartners(TSzerződésminta *m)
{
    return m->CégformátólFüggőAdatok->BetétiTársaságBeltagja;
}
TSZMRovat *LimitedPartners(TSzerződésminta *m)
{
    return m->CégformátólFüggőAdatok->BetétiTársaságKültagja;
}

// Counts what really reached the saved text, not what the model holds. Children that aren't
// elements, such as whitespace between items, are skipped.
int SavedItems(const QString &saved, const QString &section)
{
    auto dom = xml::Document::parse(saved.toUtf8(), DocumentReadOptions());
    const xml::Node node = FindChildElement(
        FindChildElement(dom->documentElement(), u"CégformátólFüggőAdatok"_s), section);
    int items = 0;
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        items += child.isElement() ? 1 : 0;
    return items;
}

// What a new template of one form should show, with name labelling the failures.
struct RowsCase
{
    const char *name;
    int rows;
    // Whether the add button is visible, expected alike for every row.
    bool buttons;
    // Compared in row order, spaces included: the Kft captions end in one.
    QStringList captions;
    // Kept apart from the texts, because a hidden caption still has one: the one-member Zrt row
    // holds "2.1." without showing it.
    bool captionShown;
    int saved; // items in the saved file: a one-member form's empty row is not written
};

// Needs the frame type as a parameter, since the frames are told apart at compile time; the
// section and the element name must denote the same part of the template, one for the model and
// one for the saved file.
template<class Frame>
void ExpectRows(TkySZMType form, TSection section, const char *element, const RowsCase &c)
{
    SCOPED_TRACE(c.name);
    ChapterBench<Frame> bench(form);
    bench.Bind([section](TSzerződésminta *m) { return section(m); });
    TkyRepeatStripeContainer *rows = bench.frame->kyRepeatStripeContainer1;
    // Stops here on a wrong count, as the comparisons below would merely repeat the failure.
    ASSERT_EQ(rows->RepeatStripes().size(), c.rows);
    QStringList captions;
    for (TkyRepeatStripe *row : rows->RepeatStripes()) {
        // Unchecked cast: it relies on the rows of every form passed in deriving from
        // TkySZMRS_tag_base.
        auto *member = static_cast<TkySZMRS_tag_base *>(row);
        captions << member->kyLabel1->text();
        EXPECT_EQ(member->kyLabel1->isVisibleTo(member), c.captionShown);
        EXPECT_EQ(row->AddButton()->isVisibleTo(row), c.buttons);
    }
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(SavedItems(bench.SavedXml(), QString::fromUtf8(element)), c.saved);
}

} // namespace

TEST(TkySZM_tagok_adatai, NewTemplatesShowTheirMemberRows)
{
    ExpectRows<TkySZM_tagok_adatai_kft>(
        kySZMKft, KftMembers, "KftTagokAdatai",
        {"Kft", 2, true, {u"1.  A tag adatai "_s, u"2.  A tag adatai "_s}, true, 2});
    ExpectRows<TkySZM_tagok_adatai_kkt>(kySZMKkt, KktMembers, "KözkeresetiTársaságTagjai",
                                        {"Kkt", 2, true, {u"2.1."_s, u"2.2."_s}, true, 2});
    ExpectRows<TkySZM_tagok_adatai_zrt>(kySZMZrt, Shareholders, "RészvényesekAdatai",
                                        {"Zrt", 2, true, {u"2.1."_s, u"2.2."_s}, true, 2});
    ExpectRows<TkySZM_tarsasag_beltagja_bt>(
        kySZMBt, GeneralPartners, "BetétiTársaságBeltagja",
        {"Bt general", 2, true, {u"2.1."_s, u"2.2."_s}, true, 2});
    // Numbering depends on the chapter: limited partners start at 3.1, where the general partners
    // of the same form start at 2.1.
    ExpectRows<TkySZM_tarsasag_kultagja_bt>(
        kySZMBt, LimitedPartners, "BetétiTársaságKültagja",
        {"Bt limited", 2, true, {u"3.1."_s, u"3.2."_s}, true, 2});
    // With one member there is a single row without an add button, and the untouched row leaves 0
    // items in the file.
    ExpectRows<TkySZM_tagok_adatai_egysz_kft>(
        kySZM1szKft, KftMembers, "KftTagokAdatai",
        {"one-member Kft", 1, false, {u"A tag adatai "_s}, true, 0});
    ExpectRows<TkySZM_tagok_adatai_egysz_zrt>(kySZM1szZrt, Shareholders, "RészvényesekAdatai",
                                              {"one-member Zrt", 1, false, {u"2.1."_s}, false, 0});
}

TEST(TkySZMRS_tag, TheFirmPickerFillsItsOwnRowAndLeavesTheRepresentative)
{
    // Supplies the one firm the picker can offer; its address gives the town looked for below.
    MemoryClientBase clients(
        FirmXml(u"Alfa Kft."_s, AddressXml(u"HU"_s, u"6720"_s, u"Szeged"_s, u"Kárász"_s, u"5"_s)));
    ChapterBench<TkySZM_tagok_adatai_kkt> bench(kySZMKkt);
    bench.Bind([](TSzerződésminta *m) { return KktMembers(m); });
    auto *first = static_cast<TkySZMRS_tag_kkt *>(
        bench.frame->kyRepeatStripeContainer1->RepeatStripes().at(0));
    auto *second = static_cast<TkySZMRS_tag_kkt *>(
        bench.frame->kyRepeatStripeContainer1->RepeatStripes().at(1));
    // The representative is typed before the picking, so that the picker has something it could
    // wrongly overwrite.
    second->kySZM_nev_cim2->kyEdit1->setFocus();
    second->kySZM_nev_cim2->kyEdit1->end(false);
    typeText(second->kySZM_nev_cim2->kyEdit1, u"Nagy Ödön"_s);

    // Has to be in place before the click, because the click opens a modal dialog that the script
    // must answer.
    ScriptedModal modal([](QDialog &dialog) { return PickFirm(dialog, 1, u"Alfa Kft."_s); });
    QTest::mouseClick(second->Button1, Qt::LeftButton);
    ASSERT_EQ(modal.runs, 1);
    TCégAzonosító *firm = second->Element()->Cégmutató->CégAzonosító;
    EXPECT_EQ(firm->Név->XMLNode().text(), u"Alfa Kft."_s);
    EXPECT_EQ(firm->Cégjegyzékszám->XMLNode().text(), u"0109123456"_s);
    EXPECT_EQ(firm->TagoltCím->Hely->XMLNode().peekText(), u"Szeged"_s);
    // The address has to arrive on screen too, not just in the model, so the memo is read as well
    // as the XML.
    EXPECT_TRUE(second->kySZM_Address_field1->kyMemo1->toPlainText().contains(u"Szeged"_s));
    EXPECT_EQ(firm->KépviseletreJogosultak->GetAlrovat(0)->Név->XMLNode().text(), u"Nagy Ödön"_s);
    // The first row stays empty in both edit and model, which shows that the picker wrote to the
    // row whose button was pressed.
    EXPECT_EQ(first->kyEdit1->text(), QString());
    EXPECT_EQ(first->Element()->Cégmutató->CégAzonosító->Név->XMLNode().peekText(), QString());
}

// ---- the signature lines ------------------------------------------------------------------------

namespace {

// A members' chapter and the signature lines on one paper, wired as the view wires them.
template<class Members, class Lines>
struct Signed
{
    // Declared before lines, and so constructed first: the initializer of lines already uses the
    // bench's window.
    ChapterBench<Members> bench;
    Lines *lines;

    // The prepare function goes to the bench, which holds the model; minimum is the least number
    // of lines shown, so a single member still gets two by default.
    Signed(TkySZMType form, TSection section,
           const std::function<void(TSzerződésminta *)> &prepare = {}, int minimum = 2)
        : bench(form, prepare)
        , lines(new Lines(&bench.window))
    {
        // The lines are set up completely before the members are bound, so nothing can report a
        // change to a half-made frame.
        bench.paper->AddStripe(lines);
        lines->SetMinimumCount(minimum);
        lines->SetNodeHandler(bench.Model()->CégformátólFüggőAdatok);
        lines->AssignControls();
        bench.Bind([section](TSzerződésminta *m) { return section(m); });
        // Captures this, so a Signed must stay where it was constructed; a copy or a move would
        // leave the callback pointing at the old object.
        bench.frame->SetTagChange([this](QObject *sender) { lines->UpdateChildren(sender); });
        // Fills the lines from the members already in the model; the callback above looks after
        // later changes.
        lines->UpdateChildren();
    }
    // Looks the row up at each call, so an index means the current order: after row 0 is deleted,
    // Row(0) is the former second row. Fetch again instead of keeping a pointer to a row that may
    // go.
    TkySZMRS_tag_base *Row(int i) const
    {
        return static_cast<TkySZMRS_tag_base *>(
            bench.frame->kyRepeatStripeContainer1->RepeatStripes().at(i));
    }
};

// Names the natural person of a member item, of either item family.
void Person(IAlrovatList *section, int index, const QString &name)
{
    // The index may lie past the end of the list: ThreeMembers asks for index 2, though a new Kft
    // starts with two rows.
    TAlrovat *item = ItemAt(section, index);
    // The two item families have no common way to the person's name, hence the casts. An item of
    // neither family is left unnamed without a failure.
    if (auto *member = dynamic_cast<TAlrovat_Tag *>(item))
        Enter(member->TermészetesSzemély->Személymutató->Név, name);
    else if (auto *voting = dynamic_cast<TAlrovat_SzavazóTag *>(item))
        Enter(voting->TermészetesSzemély->Személymutató->Név, name);
}

// A Kft of three members: a person, a firm with its representative, a person.
void ThreeMembers(TSzerződésminta *m)
{
    // The firm sits in the middle on purpose: its line is built from two names, and the persons
    // around it show whether neighbours move.
    Person(KftMembers(m), 0, u"Kiss Péter"_s);
    auto *firm = static_cast<TAlrovat_KftTagokAdatai *>(ItemAt(KftMembers(m), 1));
    Enter(firm->Cégmutató->CégAzonosító->Név, u"Beta Kft."_s);
    // The representative is an item of a list inside the firm, so it needs a lookup of its own.
    Enter(static_cast<TKépviselőAdatai *>(
              ItemAt(firm->Cégmutató->CégAzonosító->KépviseletreJogosultak, 0))
              ->Név,
          u"Nagy Ödön"_s);
    Person(KftMembers(m), 2, u"Szabó Éva"_s);
}

} // namespace

TEST(TkySZM_alairo_kft, FollowsTheMembersAtOnce)
{
    Signed<TkySZM_tagok_adatai_kft, TkySZM_alairo_kft> s(kySZMKft, KftMembers, ThreeMembers);
    EXPECT_EQ(
        s.lines->Names(),
        (QStringList{u"Kiss Péter"_s, u"Beta Kft. képviseletében Nagy Ödön"_s, u"Szabó Éva"_s}));
    s.bench.Shot(u"members-with-signature-lines"_s);
    s.bench.paper->ScrollControlInView(s.lines);
    s.bench.Shot(u"members-signature-lines-below"_s);

    // Every keystroke in any of the three name edits of any row.
    TkySZMRS_tag_base *third = s.Row(2);
    // Moves the cursor to the end without selecting, so the typed letters are appended: "Szabó
    // Éva" becomes "Szabó Évané" instead of being replaced.
    third->kySZM_nev_cim1->kyEdit1->setFocus();
    third->kySZM_nev_cim1->kyEdit1->end(false);
    typeText(third->kySZM_nev_cim1->kyEdit1, u"né"_s);
    EXPECT_EQ(s.lines->Names().at(2), u"Szabó Évané"_s);
    TkySZMRS_tag_base *second = s.Row(1);
    second->kySZM_nev_cim2->kyEdit1->setFocus();
    second->kySZM_nev_cim2->kyEdit1->end(false);
    typeText(second->kySZM_nev_cim2->kyEdit1, u"!"_s);
    EXPECT_EQ(s.lines->Names().at(1), u"Beta Kft. képviseletében Nagy Ödön!"_s);

    // Rows added and deleted.
    QTest::mouseClick(third->AddButton(), Qt::LeftButton);
    // The new member has no name yet but counts already, as a fourth, empty line.
    EXPECT_EQ(s.lines->Names().size(), 4);
    s.Row(3)->kyEdit1->setFocus();
    typeText(s.Row(3)->kyEdit1, u"Gamma Bt."_s);
    // Without a representative the line ends after "képviseletében" and its space, ready for a
    // name.
    EXPECT_EQ(s.lines->Names().at(3), u"Gamma Bt. képviseletében "_s);
    // Queued ahead of the click, since the question is asked while the click is being handled.
    s.bench.messages.queueAnswer(idYes); // the row holds a name
    QTest::mouseClick(s.Row(0)->DeleteButton(), Qt::LeftButton);
    // Lets pending events run, so that the lines are read after the deletion is finished.
    QCoreApplication::processEvents();
    // The remaining members move up one place and keep the edits made above.
    EXPECT_EQ(s.lines->Names(), (QStringList{u"Beta Kft. képviseletében Nagy Ödön!"_s,
                                             u"Szabó Évané"_s, u"Gamma Bt. képviseletében "_s}));
}

// "+", a name typed into the new row and its "×": the row holds data, so it goes only once the
// user agrees (No keeps it). Afterwards Ctrl+Z, where the focus
// landed, takes back nothing typed long ago in another member's name.
TEST(TkySZM_tagok_adatai, AFilledRowGoesOnlyOnceTheUserAgreesAndUndoStaysInItsRow)
{
    Signed<TkySZM_tagok_adatai_kft, TkySZM_alairo_kft> s(kySZMKft, KftMembers, ThreeMembers);
    RecordingMessages &messages = s.bench.messages;
    // Keyboard focus needs an active window; without one, focusWidget() below could return null.
    showActive(s.bench.window);
    TkyRepeatStripeContainer *rows = s.bench.frame->kyRepeatStripeContainer1;
    TkyEdit *thirdName = s.Row(2)->kySZM_nev_cim1->kyEdit1;
    thirdName->setFocus();
    thirdName->end(false);
    typeText(thirdName, u"né"_s);
    const QString typed = thirdName->text();
    // Guards the point of the test: with nothing to undo in the third name, Ctrl+Z at the end
    // would prove nothing.
    ASSERT_TRUE(thirdName->isUndoAvailable());

    QTest::mouseClick(s.Row(2)->AddButton(), Qt::LeftButton);
    ASSERT_EQ(rows->RepeatStripes().size(), 4);
    TkyEdit *name = s.Row(3)->kySZM_nev_cim1->kyEdit1;
    name->setFocus();
    typeText(name, u"Törlendő Tag"_s);
    // No comes first, so the same row is still there for the second round: 4 rows remain after
    // idNo and 3 after idYes.
    for (const int answer : {idNo, idYes}) {
        SCOPED_TRACE(answer);
        messages.queueAnswer(answer);
        QTest::mouseClick(s.Row(3)->DeleteButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_FALSE(messages.shown.isEmpty());
        EXPECT_EQ(messages.last().text, u"Figyelem!\r\n\r\nA tag adatai törlésre kerülnek.\r\n"
                                        u"Biztosan tovább szeretne lépni?"_s);
        EXPECT_EQ(rows->RepeatStripes().size(), answer == idYes ? 3 : 4);
    }
    // One question per click, neither skipped nor repeated.
    EXPECT_EQ(messages.texts().filter(u"A tag adatai törlésre kerülnek."_s).size(), 2);
    EXPECT_EQ(s.lines->Names(),
              (QStringList{u"Kiss Péter"_s, u"Beta Kft. képviseletében Nagy Ödön"_s, typed}));

    // Takes the focus wherever the deletion left it, because the test is about what a user would
    // hit by pressing Ctrl+Z at once.
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // Had the undo reached the third name's history, "né" would be gone here and from the
    // signature line.
    EXPECT_EQ(thirdName->text(), typed);
    EXPECT_EQ(s.lines->Names().value(2), typed);
}

// The same with the program's own box, shown for real: the field the focus lands on in the row
// above once the box is answered has nothing of long ago to undo either.
TEST(TkySZM_tagok_adatai, UndoAfterADeleteConfirmedInARealBoxStaysInItsRow)
{
    // Needs the signature lines as well as the rows, since the last check reads the third member's
    // line.
    Signed<TkySZM_tagok_adatai_kft, TkySZM_alairo_kft> s(kySZMKft, KftMembers, ThreeMembers);
    ExpectUndoStaysInItsRowAfterADeleteConfirmedInABox(
        s.bench.window, s.bench.frame->kyRepeatStripeContainer1, 2,
        [](TkyRepeatStripe *row) {
            // Tells the shared helper which edit of a row to work with, as it knows rows merely as
            // TkyRepeatStripe.
            return static_cast<TkySZMRS_tag_base *>(row)->kySZM_nev_cim1->kyEdit1;
        },
        u"A tag"_s);
    // ThreeMembers entered "Szabó Éva"; the Q comes from the helper's own typing and has to
    // survive its undo check.
    EXPECT_EQ(s.lines->Names().value(2), u"Szabó ÉvaQ"_s);
}

// A name typed changes its member's line alone; a member who loses or gains a name moves the lines
// after it. Whatever is typed, the lines read as a rebuild from the members reads them.
TEST(TkySZM_alairo_kft, ALineFollowsItsMemberWhenNamesComeAndGo)
{
    Signed<TkySZM_tagok_adatai_kft, TkySZM_alairo_kft> s(kySZMKft, KftMembers, ThreeMembers);
    enum TEdit { PersonName, FirmName, RepresentativeName };
    // Finds the edit anew from row and kind for each step, so the table below can stay plain data.
    const auto edit = [&s](int row, TEdit which) {
        TkySZMRS_tag_base *r = s.Row(row);
        return which == PersonName ? r->kySZM_nev_cim1->kyEdit1
               : which == FirmName ? r->kyEdit1
                                   : r->kySZM_nev_cim2->kyEdit1;
    };
    const QString beta = u"Beta Kft. képviseletében Nagy Ödön"_s;
    // One edit and the lines expected after it. Steps build on each other, so inserting or
    // reordering one changes the expectations of those that follow.
    struct TStep
    {
        int Row;
        TEdit Edit;
        QString Typed; // empty: the edit is emptied key by key
        QStringList Lines;
    };
    // Named members come first and empty lines last, three in all. Emptying the firm's name in row
    // 1 removes its line although the representative remains; the K typed next shows nowhere until
    // the firm is called "B", and then the line reads "B képviseletében Nagy ÖdönK".
    const TStep steps[] = {
        {0, PersonName, {}, {beta, u"Szabó Éva"_s, {}}},
        {0, PersonName, u"Új"_s, {u"Új"_s, beta, u"Szabó Éva"_s}},
        {2, PersonName, u"x"_s, {u"Új"_s, beta, u"Szabó Évax"_s}},
        {1, FirmName, {}, {u"Új"_s, u"Szabó Évax"_s, {}}},
        {1, RepresentativeName, u"K"_s, {u"Új"_s, u"Szabó Évax"_s, {}}},
        {1, FirmName, u"B"_s, {u"Új"_s, u"B képviseletében Nagy ÖdönK"_s, u"Szabó Évax"_s}},
        {2, PersonName, u"y"_s, {u"Új"_s, u"B képviseletében Nagy ÖdönK"_s, u"Szabó Évaxy"_s}},
    };
    for (const TStep &step : steps) {
        SCOPED_TRACE(QString(u"row %1, edit %2, typed „%3”"_s)
                         .arg(step.Row)
                         .arg(int(step.Edit))
                         .arg(step.Typed)
                         .toStdString());
        TkyEdit *target = edit(step.Row, step.Edit);
        target->setFocus();
        target->end(false);
        // Deletes one character at a time, so the lines go through every shorter name before the
        // member loses its line.
        if (step.Typed.isEmpty())
            while (!target->text().isEmpty())
                QTest::keyClick(target, Qt::Key_Backspace);
        else
            typeText(target, step.Typed);
        // Taken before the full update below, so it holds what the single changes produced;
        // reading it afterwards would compare the rebuild with itself.
        const QStringList shown = s.lines->Names();
        EXPECT_EQ(shown, step.Lines);
        s.lines->UpdateChildren();
        EXPECT_EQ(shown, s.lines->Names());
    }
}

TEST(TkySZM_alairo_kft, PadsToTheMinimum)
{
    // Used by both halves, so the minimum is the one thing that differs between them.
    const auto oneMember = [](TSzerződésminta *m) { Person(KftMembers(m), 0, u"Egyedül Ede"_s); };
    {
        Signed<TkySZM_tagok_adatai_egysz_kft, TkySZM_alairo_kft> s(kySZM1szKft, KftMembers,
                                                                   oneMember);
        // One member against the default minimum of 2 gives one named and one empty line.
        EXPECT_EQ(s.lines->Names(), (QStringList{u"Egyedül Ede"_s, QString()}));
    }
    Signed<TkySZM_tagok_adatai_egysz_kft, TkySZM_alairo_kft> s(kySZM1szKft, KftMembers, oneMember,
                                                               1);
    // With a minimum of 1, nothing is padded.
    EXPECT_EQ(s.lines->Names(), QStringList{u"Egyedül Ede"_s});
}

TEST(TkySZM_Alairo, ListsEverySectionsNames)
{
    {
        SCOPED_TRACE("Kkt: three rows, two named");
        const auto prepare = [](TSzerződésminta *m) {
            Person(KktMembers(m), 0, u"Első"_s);
            Person(KktMembers(m), 1, u"Második"_s);
            auto *both =
                static_cast<TAlrovat_KözkeresetiTársaságTagjai *>(ItemAt(KktMembers(m), 1));
            Enter(both->Cégmutató->CégAzonosító->Név, u"Cég Kft."_s); // the person wins
            // Marks the unnamed third item as one to keep, so that it counts as a row and gives
            // the empty last line.
            ItemAt(KktMembers(m), 2)->SetMustKeep(true);
        };
        Signed<TkySZM_tagok_adatai_kkt, TkySZM_Alairo> s(kySZMKkt, KktMembers, prepare);
        EXPECT_EQ(s.lines->Names(), (QStringList{u"Első"_s, u"Második"_s, QString()}));
    }
    {
        SCOPED_TRACE("new Bt");
        Signed<TkySZM_tarsasag_beltagja_bt, TkySZM_Alairo> s(kySZMBt, GeneralPartners);
        // No one is named yet, so both lines are padding.
        EXPECT_EQ(s.lines->Names(), (QStringList{QString(), QString()}));
        s.Row(1)->kySZM_nev_cim1->kyEdit1->setFocus();
        // Typed into the second general partner while the first stays empty; the name still goes
        // to the first line.
        typeText(s.Row(1)->kySZM_nev_cim1->kyEdit1, u"Bel Béla"_s);
        Person(LimitedPartners(s.bench.Model()), 0, u"Kül Kata"_s);
        // The limited partner was entered straight into the model, outside the bound chapter, so
        // the lines have to be told to read it.
        s.lines->UpdateChildren();
        EXPECT_EQ(s.lines->Names(), (QStringList{u"Bel Béla"_s, u"Kül Kata"_s}));
    }
}

// Focus is given to the row itself, not to a field inside it, and the test asks whether it ends up
// in the person's name. Kft and Bt rows pass it on; the Kkt row is the counterexample.
TEST(TkySZMRS_tag, OnlyTheKftAndBtRowsHandTheirFocusToTheName)
{
    const auto focusedAfterEntering = [](auto &bench) {
        showActive(bench.window);
        TkyRepeatStripe *row = bench.frame->kyRepeatStripeContainer1->RepeatStripes().at(1);
        row->setFocus(Qt::TabFocusReason);
        // Gives a focus change that is only posted the chance to happen before it is read.
        QCoreApplication::processEvents();
        return QApplication::focusWidget() ==
               static_cast<TkySZMRS_tag_base *>(row)->kySZM_nev_cim1->kyEdit1;
    };
    ChapterBench<TkySZM_tagok_adatai_kft> kft(kySZMKft);
    kft.Bind([](TSzerződésminta *m) { return KftMembers(m); });
    EXPECT_TRUE(focusedAfterEntering(kft));
    ChapterBench<TkySZM_tarsasag_kultagja_bt> bt(kySZMBt);
    bt.Bind([](TSzerződésminta *m) { return LimitedPartners(m); });
    EXPECT_TRUE(focusedAfterEntering(bt));
    ChapterBench<TkySZM_tagok_adatai_kkt> kkt(kySZMKkt);
    kkt.Bind([](TSzerződésminta *m) { return KktMembers(m); });
    EXPECT_FALSE(focusedAfterEntering(kkt));
}

// The sole trader's registry number caption is longer than its column: it wraps, and the frame
// holds both of its lines.
TEST(TkySZM_tag_adatai_ec, TheRegistryNumbersCaptionIsShownWhole)
{
    ChapterBench<TkySZM_tag_adatai_ec> bench(kySZMEc);
    TkyLabel *caption = nullptr;
    // Searched by its text; a changed caption ends at the null check below, not in a crash.
    for (TkyLabel *label : bench.frame->findChildren<TkyLabel *>())
        if (label->text() == u"Egyéni vállalkozói nyilvántartási száma:"_s)
            caption = label;
    ASSERT_NE(caption, nullptr);
    // Compares the actual height with the height the wrapped text needs at this width.
    EXPECT_GE(caption->height(), caption->heightForWidth(caption->width()));
    // In Qt a rectangle's bottom is its last pixel row, so a frame 100 high can hold a bottom of
    // at most 99.
    EXPECT_LE(caption->geometry().bottom(), bench.frame->height() - 1);
    // The caption must end before the edit begins, or wrapping would have been avoided by running
    // underneath it.
    EXPECT_LT(caption->geometry().right(), bench.frame->kyEdit1->x());
    bench.Shot(u"member-ec"_s);
}

} // namespace contract_ui_sections_tagok_test
} // namespace
