/*
 * Drives the contract chapters on directors and on management and representation as a user would,
 * and reads the outcome back from the template's XML nodes. A test builds a ChapterBench for one
 * company form, where needed with a callback that fills the template, and then calls Bind with a
 * function that selects the element to be edited. Rows and options are looked up after Bind. Where
 * a button opens a picker, a ScriptedModal has to stand before the click, because the dialog is
 * answered from its callback.
 */
#include "contract/ui/sections/ugyvezetes.h"

#include "contract/ui/namepickers.h"
#include "contract/ui/nameselector.h"
#include "contract/ui/szmnev.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"

#include "contract/ui/contractuitesting.h"
#include "support/gui/chapterbench.h"
#include "support/gui/pickertesting.h"

#include <gtest/gtest.h>

namespace {
namespace contract_ui_sections_ugyvezetes_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

// The Kft and the sole trader tests bind to this same list, so both frames are tried on one part
// of the model.
IkyXMLHandlerComponent *Directors(TSzerződésminta *m)
{
    return m->CégformátólFüggőAdatok->TársaságÜgyvezetője;
}

// The result is null both when there is no row at the index, since value() then yields a null
// pointer, and when the row is of another type. The callers' ASSERT_NE covers the two cases at
// once.
template<class Row>
Row *RowOf(TkyRepeatStripeContainer *container, int index)
{
    return dynamic_cast<Row *>(container->RepeatStripes().value(index));
}

void Click(TkyCheckText *option)
{
    // The point is given because QTest would otherwise click the centre of the widget.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(30, 6));
}

// The options of a group, in their order.
QList<TkyCheckText *> OptionsOf(QWidget *frame, TkyCheckTextGroup *group)
{
    // Callers pick options by position, so the order in which findChildren meets them matters:
    // index 0 has to be a), index 4 e). The search goes through nested widgets too, and the group
    // pointer keeps out the options of the frame's other groups.
    QList<TkyCheckText *> options;
    for (TkyCheckText *option : frame->findChildren<TkyCheckText *>())
        if (option->CheckTextGroup() == group)
            options << option;
    return options;
}

} // namespace

TEST(TkySZM_ugyvezeto_kft, DirectorsAreNumbered)
{
    ChapterBench<TkySZM_ugyvezeto_kft> bench(kySZMKft, [](TSzerződésminta *m) {
        // The two items get no text, just the keep mark, and the loop below expects a row for
        // both.
        ItemAt(m->CégformátólFüggőAdatok->TársaságÜgyvezetője, 0)->SetMustKeep(true);
        ItemAt(m->CégformátólFüggőAdatok->TársaságÜgyvezetője, 1)->SetMustKeep(true);
    });
    bench.Bind(Directors);
    for (int i = 0; i < 2; ++i) {
        auto *row = RowOf<TkySZMRS_ugyvezeto_kft>(bench.frame->kyRepeatStripeContainer1, i);
        ASSERT_NE(row, nullptr);
        // The index counts from 0 and the caption from 1, so row 0 has to read "1. A társaság".
        // The trailing space belongs to the caption.
        EXPECT_EQ(
            row->kyLabel1->text(),
            u"%1. A társaság ügyvezetésére és képviseletére jogosult ügyvezető "_s.arg(i + 1));
        // QRect::right() is the last column inside the label, so + 4 leaves three free columns. A
        // label at x 10 with width 100 ends at 109, and the info mark then starts at 113.
        EXPECT_EQ(row->kyInfo1->x(), row->kyLabel1->geometry().right() + 4);
    }
}

TEST(TkySZM_ugyvezeto_kft, TheFirmPickerFillsTheFirmAndLeavesThePerson)
{
    // Declared first and so destroyed last, the client base outlives both the bench and the modal
    // script.
    MemoryClientBase clients(
        FirmXml(u"Alfa Kft."_s, AddressXml(u"HU"_s, u"6720"_s, u"Szeged"_s, u"Kárász"_s, u"5"_s)));
    ChapterBench<TkySZM_ugyvezeto_kft> bench(kySZMKft);
    bench.Bind(Directors);
    auto *row = RowOf<TkySZMRS_ugyvezeto_kft>(bench.frame->kyRepeatStripeContainer1, 0);
    ASSERT_NE(row, nullptr);
    row->kySZM_nev_cim1->kyEdit1->setFocus();
    // The person is entered before the firm is picked, so a picker that also overwrote the
    // person's name would fail the last two expectations.
    typeText(row->kySZM_nev_cim1->kyEdit1, u"Kiss Péter"_s);

    // The dialog is answered while mouseClick is still running, which is why the run count can be
    // checked straight after the click.
    ScriptedModal modal([](QDialog &dialog) { return PickFirm(dialog, 1, u"Alfa Kft."_s); });
    QTest::mouseClick(row->Button1, Qt::LeftButton);
    ASSERT_EQ(modal.runs, 1);
    TAlrovat_TársaságÜgyvezetője *director = row->Element();
    EXPECT_EQ(director->CégAzonosító->Név->XMLNode().text(), u"Alfa Kft."_s);
    EXPECT_EQ(director->CégAzonosító->Cégjegyzékszám->XMLNode().text(), u"0109123456"_s);
    EXPECT_EQ(director->CégAzonosító->TagoltCím->Hely->XMLNode().peekText(), u"Szeged"_s);
    EXPECT_EQ(director->SzemélyMutató->Név->XMLNode().text(), u"Kiss Péter"_s);
    EXPECT_EQ(row->kySZM_nev_cim1->kyEdit1->text(), u"Kiss Péter"_s);
}

TEST(TkySZM_ugyvezeto_ec, TheSoleTradersDirectorIsANaturalPersonOnly)
{
    ChapterBench<TkySZM_ugyvezeto_ec> bench(kySZMEc);
    bench.Bind(Directors);
    auto *row = RowOf<TkySZMRS_ugyvezeto_ec>(bench.frame->kyRepeatStripeContainer1, 0);
    ASSERT_NE(row, nullptr);
    // The search includes nested widgets, so a second address field for a firm anywhere in the row
    // would raise the count to 2.
    EXPECT_EQ(row->findChildren<TkySZM_Address_field *>().size(), 1); // the person's residence
    // Looked up by object name, since the absence of the field is the point: null is the passing
    // result.
    EXPECT_EQ(row->findChild<TkyEdit *>(u"kyEdit3"_s), nullptr);
    row->kySZM_nev_cim1->kyEdit1->setFocus();
    typeText(row->kySZM_nev_cim1->kyEdit1, u"Egyéni Elek"_s);
    Click(row->findChild<TkyCheckText *>(u"kyCheckTextMb"_s));
    EXPECT_EQ(row->Element()->SzemélyMutató->Név->XMLNode().text(), u"Egyéni Elek"_s);
    EXPECT_EQ(row->Element()->MegbízásMódja->XMLNode().text(), u"megbízási jogviszonyban"_s);
}

TEST(TkySZM_uzletvezetes_kepviselet_bt, OptionEChangesNothingElse)
{
    ChapterBench<TkySZM_uzletvezetes_kepviselet_bt> bench(kySZMBt, [](TSzerződésminta *m) {
        auto *management = m->CégformátólFüggőAdatok->BetétiTársaságÜzletvezetésKépviselet;
        // The first item stays without a name so that "Bel Tag" stands second. With the one
        // fixed-term item below, this gives the 2 and 1 rows counted after the click.
        ItemAt(management->IdőbeliKorlátozásNélkülJogosultak, 0)->SetMustKeep(true);
        auto *b = static_cast<TAlrovat_IdőbeliKorlátozásNélkülJogosultak *>(
            ItemAt(management->IdőbeliKorlátozásNélkülJogosultak, 1));
        Enter(b->Név, u"Bel Tag"_s);
        auto *d = static_cast<TAlrovat_HatározottIdeigJogosultak *>(
            ItemAt(management->HatározottIdeigJogosultak, 0));
        Enter(d->Név, u"Kül Tag"_s);
    });
    bench.Bind([](TSzerződésminta *m) {
        return m->CégformátólFüggőAdatok->BetétiTársaságÜzletvezetésKépviselet;
    });
    TkySZM_uzletvezetes_kepviselet_bt *f = bench.frame;
    TBetétiTársaságÜzletvezetésKépviselet *m =
        bench.Model()->CégformátólFüggőAdatok->BetétiTársaságÜzletvezetésKépviselet;
    const QList<TkyCheckText *> options = OptionsOf(f, f->kyCheckTextGroup1);
    ASSERT_EQ(options.size(), 5);
    // The fifth option is e); the size check above keeps the index in range.
    Click(options[4]);
    EXPECT_EQ(m->Érték->XMLNode().text(),
              u"az alábbi, egyetlen üzletvezetésre és képviseletre jogosult tag időbeli "
              u"korlátozás nélkül jogosult:"_s);
    // The lists keep their rows and items, the other parts their emptiness.
    EXPECT_EQ(f->kyRepeatStripeContainer1->RepeatStripes().size(), 2);
    EXPECT_EQ(f->kyRepeatStripeContainer2->RepeatStripes().size(), 1);
    EXPECT_EQ(m->IdőbeliKorlátozásNélkülJogosultak->AlrovatCount(), 2);
    EXPECT_EQ(m->HatározottIdeigJogosultak->GetAlrovat(0)->Név->XMLNode().text(), u"Kül Tag"_s);
    EXPECT_EQ(m->IdőbeliKorlátozásNélkülJogosultak->GetAlrovat(1)->Név->XMLNode().text(),
              u"Bel Tag"_s);
    // The parts have different types, so they are cast to a common base to share one initializer
    // list. Comparing with QString() accepts both a null and an empty text, as Qt treats the two
    // as equal.
    for (TkyParentedNodeHandler *part :
         {static_cast<TkyParentedNodeHandler *>(
              m->MindenTagKorlátozásNélkülJogosult->MegbízásMódja),
          static_cast<TkyParentedNodeHandler *>(m->IdőbeliKorlátozásNélkülJogosultSzemély->Név),
          static_cast<TkyParentedNodeHandler *>(
              m->MindenBeltagHatározottIdeigJogosult->JogviszonyKezdete)})
        EXPECT_EQ(part->XMLNode().peekText(), QString());
    for (TkyCheckTextGroup *group :
         {f->kyCheckTextGroup2, f->kyCheckTextGroup3, f->kyCheckTextGroup4})
        for (TkyCheckText *option : OptionsOf(f, group))
            EXPECT_FALSE(option->Checked());
    bench.Shot(u"bt-management"_s);
}

TEST(TkySZM_uzletvezetes_kepviselet, OptionsAndTheirValues)
{
    struct Case
    {
        const char *letter;
        QString value;
    };
    {
        // The block ends this bench before the one for the Kkt is built.
        ChapterBench<TkySZM_uzletvezetes_kepviselet_bt> bench(kySZMBt);
        bench.Bind([](TSzerződésminta *m) {
            return m->CégformátólFüggőAdatok->BetétiTársaságÜzletvezetésKépviselet;
        });
        const QList<TkyCheckText *> options =
            OptionsOf(bench.frame, bench.frame->kyCheckTextGroup1);
        ASSERT_EQ(options.size(), 5);
        // Both cases run on the same bench, so the second also shows that the value written by the
        // first is replaced.
        const Case cases[] = {
            {"a)", u"minden beltag időbeli korlátozás nélkül jogosult,"_s},
            {"e)", u"az alábbi, egyetlen üzletvezetésre és képviseletre jogosult tag időbeli "
                   u"korlátozás nélkül jogosult:"_s},
        };
        for (const Case &c : cases) {
            // The letter gives the position: 'a' - 'a' is 0 and 'e' - 'a' is 4. The numbering
            // check then confirms that the option found really carries that letter.
            TkyCheckText *option = options[c.letter[0] - 'a'];
            EXPECT_EQ(option->NumberingValue(), QString::fromLatin1(c.letter));
            Click(option);
            EXPECT_EQ(
                bench.Model()
                    ->CégformátólFüggőAdatok->BetétiTársaságÜzletvezetésKépviselet->Érték->XMLNode()
                    .text(),
                c.value);
        }
        // Caption and stored value differ on purpose of the check: the screen shows a full stop at
        // the end, the XML gets a comma.
        EXPECT_EQ(options[0]->Caption(), u"minden beltag időbeli korlátozás nélkül jogosult."_s);
    }
    {
        ChapterBench<TkySZM_uzletvezetes_kepviselet_kkt> bench(kySZMKkt);
        bench.Bind([](TSzerződésminta *m) {
            return m->CégformátólFüggőAdatok->KözkeresetiTársaságÜzletvezetésKépviselet;
        });
        const QList<TkyCheckText *> options =
            OptionsOf(bench.frame, bench.frame->kyCheckTextGroup1);
        QStringList letters;
        for (TkyCheckText *option : options)
            letters << option->NumberingValue();
        // The parentheses are needed because the preprocessor would split the macro's arguments at
        // the commas inside the braces.
        EXPECT_EQ(letters, (QStringList{u"a)"_s, u"b)"_s, u"c)"_s, u"d)"_s}));
        Click(options[0]);
        EXPECT_EQ(bench.Model()
                      ->CégformátólFüggőAdatok->KözkeresetiTársaságÜzletvezetésKépviselet->Érték
                      ->XMLNode()
                      .text(),
                  u"minden tag időbeli korlátozás nélkül jogosult,"_s);
    }
}

TEST(TkySZMRS_uzletvezetes, PartnerRowsPickFromTheMembers)
{
    // This client is not a member of the company, so finding him in the list would mean that the
    // row offers the wrong names.
    MemoryClientBase clients(PersonXml(u"Ügyfél Ödön"_s, u"Anya"_s, {}, {}));
    ChapterBench<TkySZM_uzletvezetes_kepviselet_kkt> bench(kySZMKkt, [](TSzerződésminta *m) {
        AddMember<TAlrovat_KözkeresetiTársaságTagjai>(
            m->CégformátólFüggőAdatok->KözkeresetiTársaságTagjai, 0, u"Kkt Tag"_s);
    });
    bench.Bind([](TSzerződésminta *m) {
        return m->CégformátólFüggőAdatok->KözkeresetiTársaságÜzletvezetésKépviselet;
    });
    auto *row =
        RowOf<TkySZMRS_uzletvezetes_hatarozott_ideig>(bench.frame->kyRepeatStripeContainer2, 0);
    ASSERT_NE(row, nullptr);
    QStringList offered;
    ScriptedModal modal([&offered](QDialog &dialog) {
        // The cast to a reference throws std::bad_cast if the button opens another kind of dialog.
        auto &picker = dynamic_cast<TkySimpleNamePicker &>(dialog);
        offered = picker.fmeMixedNameSelector->ListedNames();
        Search(picker.fmeMixedNameSelector, u"Kkt Tag"_s);
        QTest::mouseClick(picker.btnOK, Qt::LeftButton);
        return dialog.result();
    });
    QTest::mouseClick(row->kySZM_nev1->Button1, Qt::LeftButton);
    // Comparing the whole list shows two things at once: the member is offered and the client is
    // not.
    EXPECT_EQ(offered, QStringList{u"Kkt Tag"_s});
    EXPECT_EQ(row->Jogosultak()->Név->XMLNode().text(), u"Kkt Tag"_s);
}

} // namespace contract_ui_sections_ugyvezetes_test
} // namespace
