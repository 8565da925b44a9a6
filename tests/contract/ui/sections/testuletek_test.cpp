/*
 * Drives the chapters on the supervisory board and on the directors or chief executive as real
 * widgets and checks what reaches the template's XML. The tests open a ChapterBench for one
 * company form, let OneOfEach enter a member and a director, and bind the frame to the matching
 * model element; rows and controls are looked at after that. Clicks go to options found by object
 * name, and results are read from the model's nodes, from the controls or from the saved text. The
 * forms differ in row count, buttons and stored wording, so each is checked by its own bench.
 */
#include "contract/ui/sections/testuletek.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/docutils.h"
#include "framework/xml/dom.h"
#include "framework/xmlreading.h"

#include "contract/ui/contractuitesting.h"
#include "support/gui/chapterbench.h"
#include "support/gui/pickertesting.h"

#include <QToolButton>

#include <algorithm>

#include <gtest/gtest.h>

namespace {
namespace contract_ui_sections_testuletek_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

// Finds the option at any depth below frame, so frame should be the narrowest widget that holds
// it. The click lands at (30, 6) from the option's corner instead of its centre, the default of
// mouseClick. A missing option ends this helper but not the calling test, because ASSERT returns
// only from the function it stands in.
void Click(QWidget *frame, const char *name)
{
    auto *option = frame->findChild<TkyCheckText *>(QString::fromLatin1(name));
    ASSERT_NE(option, nullptr) << name;
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(30, 6));
}

// Parses the saved text anew, so the count is of what a file would hold, not of the live model.
// The path starts below the document element, whose own name is left out.
int SavedItems(const QString &saved, const QStringList &path)
{
    auto dom = xml::Document::parse(saved.toUtf8(), DocumentReadOptions());
    xml::Node node = dom->documentElement();
    for (const QString &name : path)
        node = FindChildElement(node, name);
    // Text nodes, such as indentation between items, are siblings too and must not be counted.
    int items = 0;
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        items += child.isElement() ? 1 : 0;
    return items;
}

// One supervisory-board member and one director, as a file that holds one of each.
void OneOfEach(TSzerződésminta *m)
{
    // ItemAt's result has to be cast to reach Személymutató. The cast is unchecked, so the type
    // named here must match the list.
    auto *member = static_cast<TAlrovat_FelügyelőBizottságiTag *>(
        ItemAt(m->CégformátólFüggőAdatok->FelügyelőBizottság->Tagok, 0));
    Enter(member->Személymutató->Név, u"Felügyelő Ferenc"_s);
    auto *director = static_cast<TAlrovat_IgazgatóságTagok *>(
        ItemAt(m->CégformátólFüggőAdatok->IgazgatóságVezérigazgató->Igazgatóság->Tagok, 0));
    Enter(director->Személymutató->Név, u"Igazgató Ida"_s);
}

// Judges by the first row alone, so there must be one. isVisibleTo(row) tells whether a button
// would show together with its row, whatever the state of the window around it. One of the two
// buttons is enough for true.
bool ButtonsShown(TkyRepeatStripeContainer *container)
{
    TkyRepeatStripe *row = container->RepeatStripes().at(0);
    return row->AddButton()->isVisibleTo(row) || row->DeleteButton()->isVisibleTo(row);
}

} // namespace

TEST(TkySZM_felugyelobizottsag_zrt, AFileOfOneMemberShowsAndSavesThree)
{
    // One member is entered, yet the screen and the saved list must both come to three: the rows
    // added to fill the board are items of the file as well.
    ChapterBench<TkySZM_felugyelobizottsag_zrt> board(kySZMZrt, OneOfEach);
    board.Bind([](TSzerződésminta *m) { return m->CégformátólFüggőAdatok->FelügyelőBizottság; });
    EXPECT_EQ(board.frame->kyRepeatStripeContainer1->RepeatStripes().size(), 3);
    auto *first = static_cast<TkySZMRS_felugyelobizottsag_tagja *>(
        board.frame->kyRepeatStripeContainer1->RepeatStripes().at(0));
    EXPECT_EQ(first->kySZM_nev_cim1->kyEdit1->text(), u"Felügyelő Ferenc"_s);
    EXPECT_EQ(SavedItems(board.SavedXml(),
                         {u"CégformátólFüggőAdatok"_s, u"FelügyelőBizottság"_s, u"Tagok"_s}),
              3);
    Click(first, "kyCheckBoxMandate1");
    EXPECT_EQ(first->Element()->MegbízásIdeje->Érték->XMLNode().text(), u"határozott időre,"_s);
}

TEST(TkySZMRS_felugyelobizottsag_tagja, TheFirmPickerLeavesThePersonAlone)
{
    // Declared before the bench, so it is destroyed after it and the firm stays available as long
    // as the chapter exists.
    MemoryClientBase clients(
        FirmXml(u"Alfa Kft."_s, AddressXml(u"HU"_s, u"6720"_s, u"Szeged"_s, u"Kárász"_s, u"5"_s)));
    ChapterBench<TkySZM_felugyelobizottsag_kft> board(kySZMKft, OneOfEach);
    board.Bind([](TSzerződésminta *m) { return m->CégformátólFüggőAdatok->FelügyelőBizottság; });
    auto *row = static_cast<TkySZMRS_felugyelobizottsag_tagja *>(
        board.frame->kyRepeatStripeContainer1->RepeatStripes().at(0));
    // The Kft row's caption keeps its spelling.
    EXPECT_EQ(row->kyLabel15->text(), u"3.1. A fel ügyelőbizottsági tag adatai "_s);
    // Must be in place before the click, since the dialog has already run when mouseClick returns.
    // The check on runs makes sure that a dialog really opened.
    ScriptedModal modal([](QDialog &dialog) { return PickFirm(dialog, 1, u"Alfa Kft."_s); });
    QTest::mouseClick(row->Button1, Qt::LeftButton);
    ASSERT_EQ(modal.runs, 1);
    EXPECT_EQ(row->Element()->CégAzonosító->Név->XMLNode().text(), u"Alfa Kft."_s);
    EXPECT_EQ(row->kyEdit4->text(), u"0109123456"_s);
    EXPECT_EQ(row->Element()->CégAzonosító->TagoltCím->Hely->XMLNode().peekText(), u"Szeged"_s);
    // The firm has a name field of its own; the person's name is checked in the model and on
    // screen to show that neither was overwritten.
    EXPECT_EQ(row->Element()->Személymutató->Név->XMLNode().text(), u"Felügyelő Ferenc"_s);
    EXPECT_EQ(row->kySZM_nev_cim1->kyEdit1->text(), u"Felügyelő Ferenc"_s);
}

// A Kft member's row tells which of its parts to fill in, on the lines they speak of, in top-down
// order, in both Kft forms.
TEST(TkySZMRS_felugyelobizottsag_tagja, KftRowsCarryTheirFourHints)
{
    // One entry for each icon, itself a list of the hint's lines: the first hint has two lines,
    // the other three have one.
    const QList<QStringList> expected = {
        {u"A felügyelőbizottsági tag személyétől függően az a) "_s,
         u"vagy a b) pontot kell kitölteni "_s},
        {u"Valamelyik pont jelölendő "_s},
        {u"Kitöltése kötelező "_s},
        {u"A XV. pont 3. alpont 3.1. pont c) alpont ca) pontja jelölése esetén kitöltendő. "_s},
    };
    // Takes direct children only, so an icon inside a nested control of the row is not counted.
    const auto hintsOf = [](TkyRepeatStripeContainer *members) {
        auto *row = members->RepeatStripes().at(0);
        QList<TkyInfo *> icons = row->findChildren<TkyInfo *>(Qt::FindDirectChildrenOnly);
        // findChildren follows the order of the child list, which need not be the order on screen.
        std::sort(icons.begin(), icons.end(),
                  [](const TkyInfo *a, const TkyInfo *b) { return a->y() < b->y(); });
        QList<QStringList> hints;
        for (const TkyInfo *icon : icons) {
            // EXPECT works here where ASSERT would not compile, as the lambda returns a value.
            EXPECT_TRUE(icon->isVisibleTo(row));
            hints << icon->FormattedHint();
        }
        return hints;
    };
    const auto board = [](TSzerződésminta *m) {
        return m->CégformátólFüggőAdatok->FelügyelőBizottság;
    };
    {
        SCOPED_TRACE("Kft");
        ChapterBench<TkySZM_felugyelobizottsag_kft> bench(kySZMKft, OneOfEach);
        bench.Bind(board);
        EXPECT_EQ(hintsOf(bench.frame->kyRepeatStripeContainer1), expected);
        bench.Shot(u"felugyelobizottsag-kft-hints"_s);
    }
    {
        SCOPED_TRACE("one-member Kft");
        ChapterBench<TkySZM_felugyelobizottsag_egysz_kft> bench(kySZM1szKft, OneOfEach);
        bench.Bind(board);
        EXPECT_EQ(hintsOf(bench.frame->kyRepeatStripeContainer1), expected);
    }
}

TEST(TkySZM_igazgatosag_vezerigazgato, BoardOfThreeAndTheChiefExecutivesValues)
{
    // Serves both to bind the frame and to fetch the element again, so the checks read the very
    // element that the controls write to.
    const auto board = [](TSzerződésminta *m) {
        return m->CégformátólFüggőAdatok->IgazgatóságVezérigazgató;
    };
    {
        SCOPED_TRACE("Zrt");
        ChapterBench<TkySZM_igazgatosag_vezerigazgato_zrt> bench(kySZMZrt, OneOfEach);
        bench.Bind(board);
        TkyRepeatStripeContainer *rows = bench.frame->kyRepeatStripeContainer1;
        EXPECT_EQ(rows->RepeatStripes().size(), 3);
        EXPECT_FALSE(ButtonsShown(rows));
        EXPECT_EQ(SavedItems(bench.SavedXml(),
                             {u"CégformátólFüggőAdatok"_s, u"IgazgatóságVezérigazgató"_s,
                              u"Igazgatóság"_s, u"Tagok"_s}),
                  3);
        TVezérigazgató *chief = board(bench.Model())->Vezérigazgató;
        // Click searches by name at any depth; starting at the parent of the chief's name block
        // keeps it within that part of the chapter.
        QWidget *chiefControls = bench.frame->kySZM_nev_cimChief->parentWidget();
        Click(chiefControls, "kyCheckBoxMandate1");
        EXPECT_EQ(chief->MegbízásIdeje->Érték->XMLNode().text(), u"határozott időre,"_s);
        Click(chiefControls, "kyCheckBoxEngagement1");
        EXPECT_EQ(chief->MegbízásMódja->XMLNode().text(), u"megbízási jogviszonyban"_s);
        // This option belongs to the chapter as a whole: its value goes to the chapter's own
        // Érték, not to the chief executive's element.
        Click(bench.frame, "kyCheckBox1");
        EXPECT_EQ(board(bench.Model())->Érték->XMLNode().text(), u"igazgatóság"_s);
    }
    {
        SCOPED_TRACE("one-member Zrt");
        ChapterBench<TkySZM_igazgatosag_vezerigazgato_egysz_zrt> bench(kySZM1szZrt, OneOfEach);
        bench.Bind(board);
        // Unlike the board of three above, whose rows show neither button, a row here can be added
        // or deleted.
        EXPECT_TRUE(ButtonsShown(bench.frame->kyRepeatStripeContainer1));
        // The member exists in this form's frame too but stays null, so code that uses it for
        // several forms has to check it.
        EXPECT_EQ(bench.frame->kyCheckTextGroup3, nullptr);
        TVezérigazgató *chief = board(bench.Model())->Vezérigazgató;
        Click(bench.frame->kySZM_nev_cimChief->parentWidget(), "kyCheckBoxMandate1");
        // Stored without the comma that the Zrt form writes, so the two wordings cannot share one
        // constant.
        EXPECT_EQ(chief->MegbízásIdeje->Érték->XMLNode().text(), u"határozott időre"_s);
        // The element is in the model, but no control is attached to it in this form.
        EXPECT_EQ(chief->MegbízásMódja->XMLInputControl(), nullptr);
    }
}

} // namespace contract_ui_sections_testuletek_test
} // namespace
