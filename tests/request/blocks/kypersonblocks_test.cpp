/*
 * Puts the person blocks of the plain and the X family, and two firm blocks, through typing,
 * picking, saving, rebinding and a narrower layout. Most of the person tests go through
 * PersonFixture, which makes a block, builds the handler its family needs, applies settings and
 * binds last; ControlsOf then finds the controls, so one test body can serve both families.
 * Expected texts are read from the person's XML node, which is the same place for both families.
 * The picker tests feed persons in through the request, the client base or a companion document,
 * and drive the modal dialog with a script that must be in place before the launch.
 */
#include "request/blocks/kyaddress.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kypersonpicker.h"
#include "request/blocks/kytermszemely.h"
#include "request/blocks/kytermszemelyx.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyzipnohandler.h"
#include "framework/docutils.h"
#include "framework/xmlreading.h"
#include "request/model/handlerrules.h"
#include "request/model/kezbesitesimegbizott.h"
#include "request/model/requestnodes.h"
#include "request/model/szemelymutato.h"
#include "request/model/tagoltcim.h"
#include "request/model/termeszetesszemely.h"

#include "blockstesting.h"
#include "support/gui/geometryfaults.h"
#include "support/gui/typing.h"
#include "support/recordingmessages.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace request_blocks_kypersonblocks_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

// The controls a person block of either family shows, found by the family.
struct PersonControls
{
    // A null pointer means that the variant has no such control, and the tests branch on it. The
    // tax field can be there without foreignTax and country. The members without a default are
    // nulled by the braces in ControlsOf.
    TkyEdit *name, *mother, *tax = nullptr, *foreignTax = nullptr;
    TkyEditWithList *country = nullptr;
    TkyAddress *residence, *foreignResidence = nullptr;
};

// Tries the X family first, then takes the block for one of the plain family without a check, so a
// block of neither kind must not be passed in. Within a family the common controls are filled in
// first and the tax controls added if the block's class has them.
PersonControls ControlsOf(TkyStripe *block)
{
    PersonControls c{};
    if (auto *x = dynamic_cast<TkyTermSzemelyX *>(block)) {
        // The values follow the order of the fields in PersonControls: the three nulls stand for
        // tax, foreignTax and country, which the casts below may replace. A new field in the
        // struct has to be fitted in here as well.
        c = {x->kyEdit1, x->kyEdit2, nullptr, nullptr, nullptr, x->kyAddress1, x->kyAddress2};
        if (auto *ado = dynamic_cast<TkyTermSzemelyXAdo *>(block))
            std::tie(c.tax, c.foreignTax, c.country) =
                std::tuple(ado->kyEdit3, ado->kyEdit4, ado->kyEditWithList1);
        if (auto *szül = dynamic_cast<TkyTermSzemelyXSzuletesiIdoAdo *>(block))
            std::tie(c.tax, c.foreignTax, c.country) =
                std::tuple(szül->kyEdit3, szül->kyEdit4, szül->kyEditWithList1);
        return c;
    }
    auto *p = dynamic_cast<TkyTermSzemely *>(block);
    c = {p->kyEdit1, p->kyEdit2, nullptr, nullptr, nullptr, p->kyAddress1, nullptr};
    if (auto *ado = dynamic_cast<TkyTermSzemelyAdo *>(block))
        std::tie(c.tax, c.foreignTax, c.country) =
            std::tuple(ado->kyEdit3, ado->kyEdit4, ado->kyEditWithList1);
    // This variant offers the tax identifier alone, so foreignTax and country stay null and the
    // tests skip their checks.
    if (auto *csak = dynamic_cast<TkyTermSzemelyAdoCsakMagyarAzonosito *>(block))
        c.tax = csak->kyEdit3;
    return c;
}

// A request holding the bound person (under "Személymutató" for the plain family, under
// "TermészetesSzemély" for the X family) and further persons the picker offers.
struct PersonFixture : BlockFixture
{
    // The handler given to the block. Its node is személymutató itself in the plain family, but
    // the parent of it in the X family.
    TkyNodeHandler *bound;
    xml::Node személymutató;
    QWidget window;
    // Declared after the window because members are initialised in the order of declaration, and
    // the block is made as a child of that window.
    TkyStripe *block;

    // The request text holds only the other persons; the bound one is made through Construct
    // below. The optional function runs between making the block and binding it, for settings that
    // have to be in force when the handler arrives.
    PersonFixture(TkyStripe *(*make)(QWidget *), const QString &others = {},
                  const std::function<void(TkyStripe *)> &before = {})
        : BlockFixture(u"<R>%1</R>"_s.arg(others))
        , block(make(&window))
    {
        // The class of the block decides which handler it can be bound to. Either way
        // személymutató ends up as the node that holds name, mother and residence, so Text takes
        // the same paths for both families.
        const bool x = dynamic_cast<TkyTermSzemelyX *>(block) != nullptr;
        int position = 0;
        if (x) {
            auto *person = TkyNodeHandler::Construct<TTermészetesSzemély>(
                doc->DocumentElementHandler(), u"TermészetesSzemély"_s, position);
            bound = person;
            személymutató = person->Személymutató->XMLNode();
        } else {
            auto *person = TkyNodeHandler::Construct<TSzemélymutató>(doc->DocumentElementHandler(),
                                                                     u"Személymutató"_s, position);
            bound = person;
            személymutató = person->XMLNode();
        }
        if (before)
            before(block);
        block->SetNodeHandler(bound);
    }
    QString Text(const QStringList &path) const { return TextAt(személymutató, path); }
};

// Turns a block type into a plain function pointer, so that the tables can name a variant as
// Make<T>.
template<class T>
TkyStripe *Make(QWidget *parent)
{
    return new T(parent);
}

} // namespace

// Runs the same typing through every listed variant; the optional controls are tried only where
// ControlsOf found them.
TEST(PersonBlocks, TypingReachesThePerson)
{
    struct Case
    {
        const char *name;
        TkyStripe *(*make)(QWidget *);
        const char *taxTyped, *taxStored; // nullptr: the variant shows no tax identifier
    };
    // The two families treat "12 34-56 78-90" differently. TkyTermSzemelyAdo stores the first ten
    // characters as typed, spaces and dash included, which gives "12 34-56 7". The X variants
    // leave out what is not a digit and so store all ten digits, "1234567890". Eleven plain digits
    // are cut to ten in both.
    const Case cases[] = {
        {"TkyTermSzemely", Make<TkyTermSzemely>, nullptr, nullptr},
        {"TkyTermSzemelyAdo (10 characters)", Make<TkyTermSzemelyAdo>, "12 34-56 78-90",
         "12 34-56 7"},
        {"TkyTermSzemelyAdoNincsAdoazonosito", Make<TkyTermSzemelyAdoNincsAdoazonosito>,
         "12345678901", "1234567890"},
        {"member block", Make<TkyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito>, "8123456789",
         "8123456789"},
        {"TkyTermSzemelyAdoCsakMagyarAzonosito", Make<TkyTermSzemelyAdoCsakMagyarAzonosito>,
         "8123456789", "8123456789"},
        {"TkyTermSzemelyX", Make<TkyTermSzemelyX>, nullptr, nullptr},
        {"TkyTermSzemelyXAdo filtered", Make<TkyTermSzemelyXAdo>, "12 34-56 78-90", "1234567890"},
        {"TkyTermSzemelyXAdo eleventh digit", Make<TkyTermSzemelyXAdo>, "12345678901",
         "1234567890"},
        {"TkyTermSzemelyXAdoNincsKulfoldiAzonosito", Make<TkyTermSzemelyXAdoNincsKulfoldiAzonosito>,
         "12 34-56 78-90", "1234567890"},
        {"TkyTermSzemelyXSzuletesiIdoAdo", Make<TkyTermSzemelyXSzuletesiIdoAdo>, "12 34-56 78-90",
         "1234567890"},
        {"TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito",
         Make<TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito>, "12345678901", "1234567890"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PersonFixture f(c.make);
        const PersonControls controls = ControlsOf(f.block);
        typeText(controls.name, u"Kiss Éva"_s);
        typeText(controls.mother, u"Nagy Ilona"_s);
        typeText(controls.residence->kyEditWithList2, u"Győr"_s);
        EXPECT_EQ(f.Text({u"Név"_s}), u"Kiss Éva"_s);
        EXPECT_EQ(f.Text({u"AnyjaNeve"_s}), u"Nagy Ilona"_s);
        EXPECT_EQ(f.Text({u"Lakóhely"_s, u"TagoltCím"_s, u"Hely"_s}), u"Győr"_s);
        // Ties the table to the block: without this, a variant that lost its tax field would skip
        // the check below and still pass.
        ASSERT_EQ(controls.tax != nullptr, c.taxTyped != nullptr);
        if (controls.tax) {
            typeText(controls.tax, QString::fromUtf8(c.taxTyped));
            EXPECT_EQ(f.Text({u"AdóazonosítóJel"_s}), QString::fromUtf8(c.taxStored));
        }
        if (controls.foreignTax) {
            typeText(controls.foreignTax, u"X-1"_s);
            typeText(controls.country, u"at"_s);
            EXPECT_EQ(f.Text({u"KülföldiAdóazonosítóJel"_s}), u"X-1"_s);
            EXPECT_EQ(f.Text({u"Ország"_s}), u"AT"_s);
        }
        // Only X blocks have this second address. Its country is a field of the address itself,
        // stored under KülföldiLakóhely, and is separate from the person's own Ország typed above.
        if (controls.foreignResidence) {
            typeText(controls.foreignResidence->kyEditWithList1, u"DE"_s);
            typeText(controls.foreignResidence->kyEditWithList2, u"Bonn"_s);
            EXPECT_EQ(f.Text({u"KülföldiLakóhely"_s, u"TagoltCím"_s, u"Ország"_s}), u"DE"_s);
            EXPECT_EQ(f.Text({u"KülföldiLakóhely"_s, u"TagoltCím"_s, u"Hely"_s}), u"Bonn"_s);
        }
        f.block->UnassignControls();
        typeText(controls.name, u"x"_s); // unbound: the element stays
        EXPECT_EQ(f.Text({u"Név"_s}), u"Kiss Éva"_s);
    }
}

// A stored tax identifier is shown as it is, however long and whatever it holds, and kept so while
// nobody types in it; typed over, the field keeps to digits and grows no longer than it was.
TEST(PersonBlocks, AStoredTaxIdentifierIsShownAndKeptWhole)
{
    // In the first case Backspace leaves eleven digits and the 5 makes twelve again, more than the
    // ten that typing into an empty field allows. In the second "81-2345-6789" loses its 9, gets a
    // 5 and drops its dashes, which leaves the ten digits "8123456785".
    const struct
    {
        const char *name;
        TkyStripe *(*make)(QWidget *);
        QString stored;
        QString typedOver; // Backspace and 5 at its end
    } cases[] = {
        {"twelve digits", Make<TkyTermSzemelyXAdo>, u"123456789012"_s, u"123456789015"_s},
        {"dashes", Make<TkyTermSzemelyXSzuletesiIdoAdo>, u"81-2345-6789"_s, u"8123456785"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PersonFixture f(c.make);
        TkyEdit *tax = ControlsOf(f.block).tax;
        ASSERT_TRUE(tax);
        // Written through the document's handler while the block is bound, so the field gets the
        // text from the model and not from the keyboard, where it would be filtered and cut.
        WriteText(ChildHandler(f.doc->GetHandler(f.személymutató), u"AdóazonosítóJel"_s), c.stored);
        EXPECT_EQ(tax->text(), c.stored);
        EXPECT_EQ(f.Text({u"AdóazonosítóJel"_s}), c.stored);
        // Moves the cursor to the end without selecting, so that Backspace removes just the last
        // character.
        tax->end(false);
        QTest::keyClick(tax, Qt::Key_Backspace);
        typeText(tax, u"5"_s);
        EXPECT_EQ(f.Text({u"AdóazonosítóJel"_s}), c.typedOver);
        // Both fields are full here, the first at twelve digits and the second at ten: the twelve
        // characters of the dashed text do not leave room for two more digits.
        typeText(tax, u"9"_s); // no room for more
        EXPECT_EQ(f.Text({u"AdóazonosítóJel"_s}), c.typedOver);
    }
}

// Checks settings that change which addresses or headings a block shows. The first two are made
// before the binding, the last two belong to the variant itself.
TEST(PersonBlocks, LowerAddressAndHeading)
{
    PersonFixture deleted(Make<TkyTermSzemelyX>, {}, [](TkyStripe *block) {
        static_cast<TkyTermSzemelyX *>(block)->SetDeleteLowerAddress(true);
    });
    auto *x = static_cast<TkyTermSzemelyX *>(deleted.block);
    // The deleted address is hidden and also left unbound, so nothing can be written to it, while
    // the upper one keeps its boxes.
    EXPECT_TRUE(x->kyAddress2->isHidden());
    EXPECT_EQ(x->kyAddress2->TagoltCím(), nullptr);
    EXPECT_TRUE(x->kyAddress1->BoxesShown());

    PersonFixture upper(Make<TkyTermSzemelyX>, {}, [](TkyStripe *block) {
        static_cast<TkyTermSzemelyX *>(block)->SetUpperAddressForeign(true);
    });
    EXPECT_EQ(static_cast<TkyTermSzemelyX *>(upper.block)->kyAddress1->AddressType(),
              atHungarian | atForeign);

    // The member block accepts both kinds of address without any setting, unlike the X block
    // above, which has to be told.
    PersonFixture member(Make<TkyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito>);
    EXPECT_EQ(static_cast<TkyTermSzemely *>(member.block)->kyAddress1->AddressType(),
              atHungarian | atForeign);

    PersonFixture csak(Make<TkyTermSzemelyAdoCsakMagyarAzonosito>);
    auto *block = static_cast<TkyTermSzemelyAdoCsakMagyarAzonosito *>(csak.block);
    EXPECT_TRUE(block->kyLabelHeading->isHidden());
    EXPECT_TRUE(block->kyLabelHeading->text().isEmpty());
}

// One block is bound to two persons in turn, as when a frame is used again. What is typed for the
// second must not reach the first, whose identifier is checked last.
TEST(PersonBlocks, ARefilledFrameLeavesThePreviousPersonsTaxIdentifier)
{
    BlockFixture f(u"<R><A><Személymutató/></A><B><Személymutató/></B></R>"_s);
    int position = 0;
    auto *a = TkyNodeHandler::Construct<TkyParentedNodeHandler>(f.doc->DocumentElementHandler(),
                                                                u"A"_s, position);
    auto *b = TkyNodeHandler::Construct<TkyParentedNodeHandler>(f.doc->DocumentElementHandler(),
                                                                u"B"_s, position);
    int inA = 0, inB = 0;
    auto *first = TkyNodeHandler::Construct<TSzemélymutató>(a, u"Személymutató"_s, inA);
    auto *second = TkyNodeHandler::Construct<TSzemélymutató>(b, u"Személymutató"_s, inB);
    // Made without a parent and after the fixture, so it is destroyed before the document whose
    // handlers it was bound to.
    TkyTermSzemelyAdoCsakMagyarAzonosito block;
    block.SetNodeHandler(first);
    typeText(block.kyEdit3, u"8123456789"_s);
    // Lets go of the first person before the second is bound, so that the next typing has only one
    // element to go to.
    block.UnassignControls();
    block.SetNodeHandler(second);
    typeText(block.kyEdit3, u"8000000000"_s);
    EXPECT_EQ(TextAt(first->XMLNode(), {u"AdóazonosítóJel"_s}), u"8123456789"_s);
    EXPECT_EQ(TextAt(second->XMLNode(), {u"AdóazonosítóJel"_s}), u"8000000000"_s);
}

TEST(PersonBlocks, PickerCopiesTheColumnsOfTheVariant)
{
    const QString domestic = AddressXml({}, u"9021"_s, u"Győr"_s, u"Baross"_s);
    const QString foreign = AddressXml(u"DE"_s, u"10115"_s, u"Berlin"_s, u"Linden"_s);
    // Three persons with different addresses: Kiss Anna has a residence, a foreign residence and
    // tax data, Külső Kurt only a foreign residence, and Idegen Ida a foreign address in the place
    // of the residence. The third is put in by replacing the closing tag, so she ends up inside
    // the same parent.
    const QString others =
        u"<O>%1%2</O>"_s
            .arg(PersonXml(u"Kiss Anna"_s, u"Anya"_s, domestic, foreign,
                           u"<AdóazonosítóJel>8123456789</AdóazonosítóJel>"
                           u"<KülföldiAdóazonosítóJel>F-1</KülföldiAdóazonosítóJel>"
                           u"<Ország>DE</Ország>"_s),
                 PersonXml(u"Külső Kurt"_s, u"Mutter"_s, EmptyAddressXml(), foreign))
            .replace(u"</O>"_s,
                     PersonXml(u"Idegen Ida"_s, u"Mutter"_s,
                               AddressXml(u"AT"_s, u"1010"_s, u"Wien"_s), EmptyAddressXml()) +
                         u"</O>"_s);
    struct Case
    {
        const char *name;
        TkyStripe *(*make)(QWidget *);
        std::function<void(TkyStripe *)> before;
        const char *person;
        // What the bound person must hold after the pick; an empty string means that nothing may
        // be there. The tax identifier and the country are compared only if the variant has the
        // controls for them.
        QString residenceHely, residenceOrszág, residenceIrsz, foreignHely, tax, ország;
        QString ownCountry; // the block's country code before the pick
    };
    auto upperForeign = [](TkyStripe *block) {
        static_cast<TkyTermSzemelyX *>(block)->SetUpperAddressForeign(true);
    };
    auto deleteLower = [](TkyStripe *block) {
        static_cast<TkyTermSzemelyX *>(block)->SetDeleteLowerAddress(true);
    };
    const QString none;
    // The hardest cases are about foreign addresses. For Külső Kurt a mixed upper address takes
    // Berlin, DE and 10115 from the foreign residence, and the lower one gets Berlin as well. For
    // Idegen Ida a Hungarian upper address takes the settlement Wien but neither country nor
    // postal code, whereas a mixed one also keeps AT and 1010.
    const Case cases[] = {
        {"TkyTermSzemely: name, mother, residence",
         Make<TkyTermSzemely>,
         {},
         "Kiss Anna",
         u"Győr"_s,
         none,
         u"9021"_s,
         none,
         none,
         none,
         none},
        {"TkyTermSzemelyAdo: + tax data",
         Make<TkyTermSzemelyAdo>,
         {},
         "Kiss Anna",
         u"Győr"_s,
         none,
         u"9021"_s,
         none,
         u"8123456789"_s,
         u"DE"_s,
         none},
        {"member block keeps its country code",
         Make<TkyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito>,
         {},
         "Kiss Anna",
         u"Győr"_s,
         none,
         u"9021"_s,
         none,
         u"8123456789"_s,
         u"AT"_s,
         u"AT"_s},
        {"X: both residences",
         Make<TkyTermSzemelyXAdo>,
         {},
         "Kiss Anna",
         u"Győr"_s,
         none,
         u"9021"_s,
         u"Berlin"_s,
         u"8123456789"_s,
         u"DE"_s,
         none},
        {"X with a mixed residence, only a foreign one picked", Make<TkyTermSzemelyX>, upperForeign,
         "Külső Kurt", u"Berlin"_s, u"DE"_s, u"10115"_s, u"Berlin"_s, none, none, none},
        {"X without foreign residence", Make<TkyTermSzemelyX>, deleteLower, "Kiss Anna", u"Győr"_s,
         none, u"9021"_s, none, none, none, none},
        {"foreign residence into a Hungarian one: boxes emptied",
         Make<TkyTermSzemelyX>,
         {},
         "Idegen Ida",
         u"Wien"_s,
         none,
         none,
         none,
         none,
         none,
         none},
        {"X with a mixed residence, a foreign one keeps country and postal code",
         Make<TkyTermSzemelyX>, upperForeign, "Idegen Ida", u"Wien"_s, u"AT"_s, u"1010"_s, none,
         none, none, none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PersonFixture f(c.make, others, c.before);
        PersonControls controls = ControlsOf(f.block);
        // An older code that the pick has to replace or clear: with Kiss Anna it turns into 9021,
        // and with Idegen Ida in a Hungarian address it has to vanish, although no new code takes
        // its place.
        if (controls.residence->BoxesShown())
            controls.residence->kyZipNoHandler1->SetXMLValue(u"6720"_s); // an old postal code
        // Set before the pick so that a kept country can be told from a copied one: the member
        // block must still hold AT although the picked person has DE.
        if (!c.ownCountry.isEmpty())
            controls.country->SetText(c.ownCountry);
        ScriptedModal modal(
            [&](QDialog &dialog) { return PickPerson(dialog, 0, QString::fromUtf8(c.person)); });
        if (auto *x = dynamic_cast<TkyTermSzemelyX *>(f.block))
            x->LaunchPersonPicker();
        else
            static_cast<TkyTermSzemely *>(f.block)->LaunchPersonPicker();
        ASSERT_EQ(modal.runs, 1);
        const QStringList residence{u"Lakóhely"_s, u"TagoltCím"_s};
        EXPECT_EQ(f.Text({u"Név"_s}), QString::fromUtf8(c.person));
        EXPECT_EQ(f.Text(residence + QStringList{u"Hely"_s}), c.residenceHely);
        EXPECT_EQ(f.Text(residence + QStringList{u"Ország"_s}), c.residenceOrszág);
        EXPECT_EQ(f.Text(residence + QStringList{u"Irsz"_s}), c.residenceIrsz);
        EXPECT_EQ(f.Text({u"KülföldiLakóhely"_s, u"TagoltCím"_s, u"Hely"_s}), c.foreignHely);
        if (controls.tax) {
            EXPECT_EQ(f.Text({u"AdóazonosítóJel"_s}), c.tax);
        }
        if (controls.country) {
            EXPECT_EQ(f.Text({u"Ország"_s}), c.ország);
        }
    }
}

// The picker has three lists, filled from the client base, the request and the companion document.
// A choice in one must empty the list used before, and the preview must follow the latest choice.
TEST(PersonPicker, ChoosingInOneListEmptiesTheOthers)
{
    MemoryClientBase base(PersonXml(u"Bázis Béla"_s, u"Anya"_s,
                                    AddressXml({}, u"1011"_s, u"Budapest"_s), EmptyAddressXml()));
    // The addresses are the other way round than in the other persons: the residence is in Austria
    // and the foreign residence in Hungary. The picker has to swap them, as is checked in the
    // dialog.
    auto companion = xml::Document::parse(
        u"<SzerződésMinta>%1</SzerződésMinta>"_s.arg(
            PersonXml(u"Minta Mária"_s, u"Anya"_s, AddressXml(u"AT"_s, u"1010"_s, u"Wien"_s),
                      AddressXml({}, u"7621"_s, u"Pécs"_s))),
        DocumentReadOptions());
    PersonFixture f(
        Make<TkyTermSzemelyXSzuletesiIdoAdo>,
        u"<O>%1</O>"_s.arg(PersonXml(u"Kérelem Kata"_s, u"Anya"_s,
                                     AddressXml({}, u"9021"_s, u"Győr"_s), EmptyAddressXml())));
    // Runs while the dialog is open. The cast to a reference throws if another kind of dialog
    // appears, so the script cannot go on with the wrong one.
    ScriptedModal modal([&](QDialog &dialog) {
        auto &picker = dynamic_cast<TkyPersonDualPicker &>(dialog);
        EXPECT_FALSE(picker.Button1->isEnabled());
        // The picker's own preview block. The checks read from it because the bound block must not
        // change before the choice is accepted.
        const auto *shown = picker.kyTermSzemelyXSzuletesiIdoAdo1;
        // Setting the text to a line of the list stands for choosing that line. With an empty list
        // value(0) gives an empty text, so the name check below fails instead of the access going
        // out of range.
        picker.kyEDBPersons->SetText(picker.kyEDBPersons->Lines().value(0));
        EXPECT_EQ(shown->kyEdit1->text(), u"Bázis Béla"_s);
        picker.kyEditWithList1->SetText(picker.kyEditWithList1->Lines().value(0));
        EXPECT_TRUE(picker.kyEDBPersons->text().isEmpty());
        EXPECT_EQ(shown->kyEdit1->text(), u"Kérelem Kata"_s);
        // A contract-template person's foreign residence lands in the lower address.
        picker.kyEditWithList2->SetText(picker.kyEditWithList2->Lines().value(0));
        EXPECT_TRUE(picker.kyEditWithList1->text().isEmpty());
        EXPECT_EQ(shown->kyAddress2->Settlement(), u"Wien"_s);
        EXPECT_EQ(shown->kyAddress2->kyEdit1->text(), u"1010"_s);
        EXPECT_EQ(shown->kyAddress1->Settlement(), u"Pécs"_s);
        EXPECT_EQ(picker.OneAddressType(), atForeign);
        // The first list's event is still attached.
        picker.kyEditWithList1->SetText(picker.kyEditWithList1->Lines().value(0));
        EXPECT_EQ(shown->kyEdit1->text(), u"Kérelem Kata"_s);
        QTest::mouseClick(picker.Button2, Qt::LeftButton); // Cancel changes nothing
        return dialog.result();
    });
    // Handed over before the launch so that the picker finds the document. Only a raw pointer is
    // passed: companion stays the owner and has to live until the dialog is closed.
    ClientBaseHolder::Instance().SetDualPickerXML(companion.get());
    static_cast<TkyTermSzemelyX *>(f.block)->LaunchPersonPicker();
    ASSERT_EQ(modal.runs, 1);
    // Persons from all three lists were shown in the picker, but after Cancel the bound person
    // still has no name.
    EXPECT_EQ(f.Text({u"Név"_s}), QString());
}

// The X blocks have two addresses, and a settlement in either of them is enough for saving; the
// mother's name is still needed, and spaces do not count as one.
TEST(PersonBlocks, SavingToTheClientBase)
{
    struct Case
    {
        const char *name;
        const char16_t *mother, *hely, *foreignHely;
        bool enabled;
    };
    const Case cases[] = {
        {"complete", u"Anya", u"Győr", u"", true},
        {"blank mother's name", u"  ", u"Győr", u"", false},
        {"no settlement in either address", u"Anya", u"", u"", false},
        {"only the foreign settlement", u"Anya", u"", u"Wien", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MemoryClientBase base;
        PersonFixture f(Make<TkyTermSzemelyXAdo>);
        auto *block = static_cast<TkyTermSzemelyXAdo *>(f.block);
        block->kyEdit1->SetText(u"Kiss Éva"_s);
        block->kyEdit2->SetText(QString::fromUtf16(c.mother));
        block->kyAddress1->kyEditWithList2->SetText(QString::fromUtf16(c.hely));
        block->kyAddress2->kyEditWithList2->SetText(QString::fromUtf16(c.foreignHely));
        // The menu state is worked out after the texts are in place, so the check sees the
        // finished input.
        block->UpdateToolsMenu();
        EXPECT_EQ(block->miSave->isEnabled(), c.enabled);
        block->miSave->trigger();
        ASSERT_EQ(base.saved.size(), c.enabled ? 1 : 0);
        if (c.enabled) {
            EXPECT_EQ(base.savedNodes.first(), f.személymutató);
        }
    }
    // An unbound block's menu does nothing.
    MemoryClientBase base;
    // Counts the dialogs that open, which must be none. Should one open after all, the script
    // answers it at once and the test does not hang.
    ScriptedModal modal([](QDialog &) { return int(QDialog::Rejected); });
    TkyTermSzemely unbound;
    // Name, mother and settlement are filled in just as in the complete case above, so the missing
    // handler is the only reason left for the item to be disabled.
    unbound.kyEdit1->SetText(u"Kiss Éva"_s);
    unbound.kyEdit2->SetText(u"Anya"_s);
    unbound.kyAddress1->kyEditWithList2->SetText(u"Győr"_s);
    unbound.UpdateToolsMenu();
    EXPECT_FALSE(unbound.miSave->isEnabled());
    unbound.miSave->trigger();
    unbound.miChoose->trigger();
    EXPECT_TRUE(base.saved.isEmpty());
    EXPECT_EQ(modal.runs, 0);
}

// Ticking adds an agent without a question, while unticking has to be confirmed.
TEST(PersonBlocks, TheAgentBoxFollowsTheAgentsData)
{
    RecordingMessages messages;
    PersonFixture f(Make<TkyTermSzemelyX>);
    auto *block = static_cast<TkyTermSzemelyX *>(f.block);
    EXPECT_FALSE(block->kyCheckBox1->Checked());
    block->kyCheckBox1->SetChecked(true);
    ASSERT_TRUE(block->kyCheckBox1->Checked());
    messages.queueAnswer(idNo);
    block->kyCheckBox1->SetChecked(false);
    EXPECT_TRUE(block->kyCheckBox1->Checked()); // refused: the agent's data stay
    // One message in all: the ticking asked nothing and the refused unticking asked once.
    ASSERT_EQ(messages.shown.size(), 1u);
    messages.queueAnswer(idYes);
    block->kyCheckBox1->SetChecked(false);
    EXPECT_FALSE(block->kyCheckBox1->Checked());

    // A person whose agent is required shows the box ticked once bound.
    block->UnassignControls();
    // Changed while the block is unbound, so the box can learn of it only from the binding that
    // follows.
    static_cast<TTermészetesSzemély *>(f.bound)->KézbesítésiMegbízott()->SetMandatory(true);
    block->SetNodeHandler(f.bound);
    EXPECT_TRUE(block->kyCheckBox1->Checked());
    block->UnassignControls();
    // Unbinding unticks the box although no answer is queued for it: only the display is reset.
    EXPECT_FALSE(block->kyCheckBox1->Checked());
}

// A person or firm block laid out narrower, as a page that holds it right of its number frame
// lays it out, ends within that width: the tools button at its right edge, the fields and
// addresses of the controls' column ending as much further left, while the captions and the
// narrower controls (country code, date, boxes) keep their sizes and left edges, and every caption
// still reads whole. A firm's name memo takes the lines it needs to hold as much as before.
TEST(PersonBlocks, ABlockLaidOutNarrowerEndsWithinItsWidth)
{
    struct Case
    {
        const char *name;
        TkyPartyBlock *(*make)(QWidget *);
    };
    const Case cases[] = {
        {"member",
         [](QWidget *p) -> TkyPartyBlock * {
             return new TkyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito(p);
         }},
        {"partner",
         [](QWidget *p) -> TkyPartyBlock * {
             return new TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito(p);
         }},
        {"tax identifier only",
         [](QWidget *p) -> TkyPartyBlock * { return new TkyTermSzemelyAdoCsakMagyarAzonosito(p); }},
        {"firm", [](QWidget *p) -> TkyPartyBlock * { return new TkyNemTermSzemely(p); }},
        {"foreign firm",
         [](QWidget *p) -> TkyPartyBlock * {
             return new TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito(p);
         }},
    };
    constexpr int narrower = 92; // a block at x = 80 on a page of 680 pixels
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget page;
        TkyPartyBlock *block = c.make(&page);
        const int width = block->width();
        // The right edge of the controls' column, eight pixels left of the tools button. A control
        // that reached it has to shrink, and one that ended before it has to keep its size.
        const int columnRight = block->Button1->x() - 8;
        QHash<const QWidget *, QRect> before;
        // Geometry has to be saved before SetBlockWidth, as the checks compare each child with its
        // own former place.
        for (const QWidget *child : block->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            before.insert(child, child->geometry());
        QHash<const TkyMemo *, int> room; // what a memo's lines hold: their length in all
        // Whole lines times the width of a line. With a text area 40 high, lines of 16 and a width
        // of 300, the division gives 2 lines and the room is 600.
        for (const TkyMemo *memo : block->findChildren<TkyMemo *>(Qt::FindDirectChildrenOnly))
            room.insert(memo, memo->FormattingRect().height() / memo->RuleSpacing() *
                                  memo->FormattingRect().width());

        block->SetBlockWidth(width - narrower);

        EXPECT_EQ(block->width(), width - narrower);
        // QRect::right() is the last pixel inside, hence the added 1 here and below. The button
        // stays four pixels from the block's edge.
        EXPECT_EQ(block->Button1->geometry().right() + 1, block->width() - 4);
        int narrowed = 0;
        for (const QWidget *child : block->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // The button has been checked above and is meant to move. A child that is a window of
            // its own has no place in the block's layout.
            if (child == block->Button1 || child->isWindow())
                continue;
            const QRect was = before.value(child);
            const QRect now = child->geometry();
            EXPECT_EQ(now.x(), was.x()) << geometry::NameOf(child).toStdString();
            // Controls may move down but not up: a memo that becomes taller pushes down what lies
            // beneath it, while the left edge has to stay exactly where it was.
            EXPECT_GE(now.y(), was.y()) << geometry::NameOf(child).toStdString();
            if (was.right() + 1 < columnRight) {
                EXPECT_EQ(now.size(), was.size()) << geometry::NameOf(child).toStdString();
                continue;
            }
            ++narrowed;
            EXPECT_EQ(now.right() + 1, columnRight - narrower)
                << geometry::NameOf(child).toStdString();
            // An address that became narrower must also lay out its own fields again; their
            // positions are relative to the address, so they are compared with its width and not
            // with the block's column.
            if (const auto *address = qobject_cast<const TkyAddress *>(child)) {
                for (const QWidget *field :
                     {static_cast<const QWidget *>(address->kyEdit9),
                      static_cast<const QWidget *>(address->kyEditWithList2)})
                    EXPECT_EQ(field->geometry().right() + 1, address->width());
            }
        }
        EXPECT_GE(narrowed, 2); // the name and the seat or residence at least
        // A narrower memo needs more lines for the same text. In the example above 300 shrinks to
        // 208: two lines would hold 416, so a third is needed, and 624 is again at least 600.
        for (const TkyMemo *memo : block->findChildren<TkyMemo *>(Qt::FindDirectChildrenOnly))
            EXPECT_GE(memo->FormattingRect().height() / memo->RuleSpacing() *
                          memo->FormattingRect().width(),
                      room.value(memo));
        // Finds the child that ends lowest, to see that the block's height takes in what moved
        // down. It asks isHidden and not isVisible because the page is never shown, so no child
        // would count as visible.
        const QWidget *lowest = nullptr;
        for (const QWidget *child : block->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && !child->isHidden() &&
                (!lowest || child->geometry().bottom() > lowest->geometry().bottom()))
                lowest = child;
        EXPECT_LE(lowest->geometry().bottom() + 1, block->height());
        EXPECT_EQ(geometry::GeometryFaults(block), QStringList());
    }
}

} // namespace request_blocks_kypersonblocks_test
} // namespace
