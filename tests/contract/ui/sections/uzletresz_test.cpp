/*
 * Tests the chapters on the business shares of a Kft and on their transfer, along with the name
 * field whose button opens the pickers. The shared helper Members fills a template with two
 * persons and a firm, and the picker tests compare the names offered with these and with a client
 * who is no member. Printing is tested by rendering the frame to an image and measuring the ink
 * inside a label's area. Pickers are answered by a ScriptedModal created before the dialog is
 * opened.
 */
#include "contract/ui/sections/uzletresz.h"

#include "contract/ui/namepickers.h"
#include "contract/ui/nameselector.h"
#include "contract/ui/szmnev.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kynumedit.h"

#include "contract/ui/chapterprinting.h"
#include "contract/ui/contractuitesting.h"
#include "support/gui/chapterbench.h"
#include "support/gui/pickertesting.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {
namespace contract_ui_sections_uzletresz_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

IkyXMLHandlerComponent *Shares(TSzerződésminta *m)
{
    return m->CégformátólFüggőAdatok->KftÜzletrész;
}

// Two natural persons and a firm as members of the Kft.
void Members(TSzerződésminta *m)
{
    // The firm is added last, at index 2, and its name goes into the company branch of the item,
    // not through AddMember as for the persons. Tests that list the members rely on these three
    // names.
    auto *members = m->CégformátólFüggőAdatok->KftTagokAdatai;
    AddMember<TAlrovat_KftTagokAdatai>(members, 0, u"Tag Egy"_s);
    AddMember<TAlrovat_KftTagokAdatai>(members, 1, u"Tag Kettő"_s);
    auto *firm = static_cast<TAlrovat_KftTagokAdatai *>(ItemAt(members, 2));
    Enter(firm->Cégmutató->CégAzonosító->Név, u"Alfa Kft."_s);
}

// Gives null for an index without a row as well as for a row of another type.
TkySZMRS_uzletreszek_kft *ShareRow(TkySZM_uzletresz_kft *frame, int index)
{
    return dynamic_cast<TkySZMRS_uzletreszek_kft *>(
        frame->kyRepeatStripeContainer1->RepeatStripes().value(index));
}

void Click(TkyCheckText *option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(30, 6));
}

} // namespace

TEST(TkySZM_uzletresz_kft, RowsCaptionThemselvesAndPrintOnlyFilledPercents)
{
    // The first share has a percentage of its own and the second has no data, so one page shows a
    // filled and an empty case side by side.
    ChapterBench<TkySZM_uzletresz_kft> bench(kySZMKft, [](TSzerződésminta *m) {
        auto *list = m->CégformátólFüggőAdatok->KftÜzletrész->Üzletrészek;
        auto *first = static_cast<TAlrovat_KftÜzletrészek *>(ItemAt(list, 0));
        Enter(first->Százalék, u"60"_s);
        ItemAt(list, 1)->SetMustKeep(true);
    });
    bench.Bind(Shares);
    TkySZMRS_uzletreszek_kft *first = ShareRow(bench.frame, 0);
    TkySZMRS_uzletreszek_kft *second = ShareRow(bench.frame, 1);
    ASSERT_TRUE(first && second);
    // The caption joins the chapter's 3 with the row's position counted from 1: index 0 gives 3.1
    // and index 1 gives 3.2.
    EXPECT_EQ(first->kyLabel1->text(), u"3.1. A tag üzletrésze "_s);
    EXPECT_EQ(second->kyLabel1->text(), u"3.2. A tag üzletrésze "_s);

    // The image is a snapshot of this moment; text typed later does not show in it.
    const QImage page = PrintedAlone(bench.frame);
    EXPECT_GT(InkOf(page, bench.frame, first->kyLabel2), 0); // the own share, filled
    EXPECT_EQ(InkOf(page, bench.frame, first->kyLabel3), 0); // the joint share, empty
    EXPECT_EQ(InkOf(page, bench.frame, second->kyLabel2), 0);

    second->kyEdit2->setFocus();
    typeText(second->kyEdit2, u"40"_s);
    // The frame is printed anew, since the earlier page was drawn before the 40 was typed. The
    // joint share's label, blank in the first row, now has to leave ink in the second.
    EXPECT_GT(InkOf(PrintedAlone(bench.frame), bench.frame, second->kyLabel3), 0);
    EXPECT_EQ(second->Element()->KözösÜzletrész->Százalék->XMLNode().text(), u"40"_s);
}

TEST(TkySZM_uzletresz_kft, TheMemberPickerOffersTheTemplatesMembersOnly)
{
    // A client outside the company, there to show up in the list if the picker took its names from
    // the client base.
    MemoryClientBase clients(PersonXml(u"Ügyfél Ödön"_s, u"Anya"_s, {}, {}));
    ChapterBench<TkySZM_uzletresz_kft> bench(kySZMKft, Members);
    bench.Bind(Shares);
    TkySZMRS_uzletreszek_kft *row = ShareRow(bench.frame, 0);
    ASSERT_NE(row, nullptr);
    QStringList offered;
    // The list is copied out while the dialog is open and checked after the click. The same script
    // answers the second dialog further down, and then overwrites the list.
    ScriptedModal modal([&offered](QDialog &dialog) {
        auto &picker = dynamic_cast<TkySimpleNamePicker &>(dialog);
        offered = picker.fmeMixedNameSelector->ListedNames();
        Search(picker.fmeMixedNameSelector, u"Tag Kettő"_s);
        QTest::mouseClick(picker.btnOK, Qt::LeftButton);
        return dialog.result();
    });
    QTest::mouseClick(row->kySZM_nev1->Button1, Qt::LeftButton);
    EXPECT_EQ(modal.runs, 1);
    // The names are expected in alphabetical order, not in the order of entry: "Alfa Kft." was
    // added last and comes first.
    EXPECT_EQ(offered, (QStringList{u"Alfa Kft."_s, u"Tag Egy"_s, u"Tag Kettő"_s}));
    EXPECT_EQ(row->Element()->Név->XMLNode().text(), u"Tag Kettő"_s);

    // The joint holders' rows pick from the members too.
    auto *holder = dynamic_cast<TkySZMRS_uzletresz_tulajdonos *>(
        row->kyRepeatStripeContainer1->RepeatStripes().value(0));
    ASSERT_NE(holder, nullptr);
    // isVisibleTo asks whether the label would be seen if the row were shown, so the answer does
    // not depend on the state of the window.
    EXPECT_FALSE(holder->kySZM_nev1->kyLabel1->isVisibleTo(holder));
    EXPECT_EQ(holder->kySZM_nev1->Button1->text(), u"Név"_s);
    QTest::mouseClick(holder->kySZM_nev1->Button1, Qt::LeftButton);
    // The counter goes on from the first dialog, hence 2.
    EXPECT_EQ(modal.runs, 2);
    EXPECT_FALSE(offered.contains(u"Ügyfél Ödön"_s));
    EXPECT_EQ(holder->Element()->Név->XMLNode().text(), u"Tag Kettő"_s);
}

TEST(TkySZM_nev, TheThreeLaunchers)
{
    MemoryClientBase clients(PersonXml(u"Ügyfél Ödön"_s, u"Anya"_s, {}, {}));
    ChapterBench<TkySZM_uzletresz_kft> bench(kySZMKft, Members);
    bench.Bind(Shares);
    TkySZM_nev *name = ShareRow(bench.frame, 0)->kySZM_nev1;
    struct Case
    {
        const char *name;
        // A pointer to a member function lets one loop run the three launchers on the same name
        // field.
        void (TkySZM_nev::*launch)();
        QString firm;   // chosen in the first list
        QString person; // chosen as the representative; empty: none
        bool clientBaseOffered;
        QString result; // "%role%" stands for the role chosen
    };
    const Case cases[] = {
        {"member names",
         &TkySZM_nev::LaunchSimpleNameMemberPicker,
         u"Tag Egy"_s,
         {},
         false,
         u"Tag Egy"_s},
        {"any names",
         &TkySZM_nev::LaunchSimpleAnyNamePicker,
         u"Ügyfél Ödön"_s,
         {},
         true,
         u"Ügyfél Ödön"_s},
        {"complex, a firm", &TkySZM_nev::LaunchComplexNamePicker, u"Alfa Kft."_s, u"Tag Egy"_s,
         false, u"Alfa Kft. %role% képviseletében Tag Egy"_s},
        {"complex, a natural person",
         &TkySZM_nev::LaunchComplexNamePicker,
         u"Tag Kettő"_s,
         {},
         false,
         u"Tag Kettő"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList offered;
        QString role;
        // Made anew for each case, so the run count starts from zero and has to be 1 after the
        // launch.
        ScriptedModal modal([&](QDialog &dialog) {
            // The simple and the complex picker are both reached through this base; another kind
            // of dialog would throw std::bad_cast.
            auto &picker = dynamic_cast<TkyNamePickerBase &>(dialog);
            offered = picker.fmeMixedNameSelector->ListedNames();
            Search(picker.fmeMixedNameSelector, c.firm);
            // For a simple picker the pointer cast yields null, and the steps for role and
            // representative are skipped.
            if (auto *complex = dynamic_cast<TkyComplexNamePicker *>(&dialog)) {
                // The test chooses no role but notes the one preselected in the box, so the
                // expected text does not depend on the wording of the roles.
                role = complex->cbxDelegatesRole->currentText();
                if (!c.person.isEmpty())
                    Search(complex->fmePersonNameSelector, c.person);
            }
            QTest::mouseClick(picker.btnOK, Qt::LeftButton);
            return dialog.result();
        });
        (name->*c.launch)();
        EXPECT_EQ(modal.runs, 1);
        EXPECT_EQ(offered.contains(u"Ügyfél Ödön"_s), c.clientBaseOffered);
        // The case is const and replace() changes its string in place, so a copy is taken. With a
        // role "R" the firm's case becomes "Alfa Kft. R képviseletében Tag Egy"; the others have
        // no placeholder and stay as they are.
        EXPECT_EQ(name->kyEdit1->text(), QString(c.result).replace(u"%role%"_s, role));
    }
}

TEST(TkySZM_uzletresz_atruhazas_kft, OptionValues)
{
    ChapterBench<TkySZM_uzletresz_atruhazas_kft> bench(kySZMKft);
    bench.Bind([](TSzerződésminta *m) { return m->CégformátólFüggőAdatok->ÜzletrészÁtruházás; });
    TÜzletrészÁtruházás *t = bench.Model()->CégformátólFüggőAdatok->ÜzletrészÁtruházás;
    struct Case
    {
        const char *option;
        TkyParentedInputNH *element;
        QString caption, value;
    };
    // The first two options write to the same element, so the second click has to replace the
    // first value. Captions end in a space that is not stored. The full stop is stored for three
    // of the options, but not for "az üzletrész átruházható", so the values cannot be derived from
    // the captions by one rule.
    const Case cases[] = {
        {"kyCheckText5", t->AdásvételKívüliJogcím->Érték, u"az üzletrész átruházható. "_s,
         u"az üzletrész átruházható"_s},
        {"kyCheckText6", t->AdásvételKívüliJogcím->Érték, u"az üzletrész nem ruházható át. "_s,
         u"az üzletrész nem ruházható át."_s},
        {"kyCheckText2", t->ElővásárlásiJog->Érték, u"jogosultság nem illeti meg. "_s,
         u"jogosultság nem illeti meg."_s},
        {"kyCheckText3", t->SzemélyreÁtruházás->Érték,
         u"a taggyűlés (a társaság) beleegyezése szükséges. "_s,
         u"a taggyűlés (a társaság) beleegyezése szükséges."_s},
    };
    for (const Case &c : cases) {
        auto *option = bench.frame->findChild<TkyCheckText *>(QString::fromLatin1(c.option));
        ASSERT_NE(option, nullptr) << c.option;
        EXPECT_EQ(option->Caption(), c.caption) << c.option;
        Click(option);
        EXPECT_EQ(c.element->XMLNode().text(), c.value) << c.option;
    }
}

} // namespace contract_ui_sections_uzletresz_test
} // namespace
